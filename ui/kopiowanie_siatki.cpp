/*
 * Turns a grid's selection into tab-separated text and binds it to the copy and select-all
 * shortcuts. tekst_zaznaczenia groups the selected cells by row and takes the union of their
 * columns, so every line has the same number of fields. wlacz_kopiowanie adds both actions to the
 * grid, where they serve as its shortcuts and its context menu.
 */
#include "ui/kopiowanie_siatki.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <map>
#include <set>

namespace vireno {

namespace {

// A heading split over two lines ("Np" over "[kN]") and any tab would break the columns.
QString jedna_komorka(QString t) {
    // Tabs and newlines become spaces; simplified then trims the ends and collapses runs of
    // whitespace into one space.
    t.replace(QLatin1Char('\t'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t.simplified();
}

} // namespace

QString tekst_zaznaczenia(const QTableView& siatka) {
    const QAbstractItemModel* model = siatka.model();
    if (!model || !siatka.selectionModel()) return {};
    // Sorted containers put rows and columns in model order, whatever order they were selected in.
    std::map<int, std::set<int>> wiersze; // row -> its selected columns
    std::set<int> kolumny;
    for (const QModelIndex& i : siatka.selectionModel()->selectedIndexes()) {
        if (siatka.isColumnHidden(i.column())) continue;
        wiersze[i.row()].insert(i.column());
        kolumny.insert(i.column());
    }
    if (wiersze.empty()) return {};

    QStringList linie;
    QStringList naglowki;
    for (int k : kolumny)
        naglowki << jedna_komorka(model->headerData(k, Qt::Horizontal).toString());
    linie << naglowki.join(QLatin1Char('\t'));
    for (const auto& [w, zaznaczone] : wiersze) {
        QStringList komorki;
        // A row selected in only some columns gets empty fields in the others: cells (0,1) and
        // (2,3) give columns 1 and 3, and the lines "a\t" and "\tb".
        for (int k : kolumny)
            komorki << (zaznaczone.count(k) ? jedna_komorka(model->index(w, k).data().toString())
                                            : QString());
        linie << komorki.join(QLatin1Char('\t'));
    }
    // The text ends with a newline after the last row.
    return linie.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void wlacz_kopiowanie(QTableView* siatka) {
    siatka->setSelectionMode(QAbstractItemView::ExtendedSelection);

    auto* kopiuj = new QAction(QString::fromUtf8("Kopiuj"), siatka);
    kopiuj->setShortcut(QKeySequence::Copy);
    // WidgetShortcut makes the keys act only while this grid has the focus, so several grids in
    // one window do not compete for them.
    kopiuj->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(kopiuj, &QAction::triggered, siatka, [siatka] {
        const QString tekst = tekst_zaznaczenia(*siatka);
        if (!tekst.isEmpty()) QApplication::clipboard()->setText(tekst);
    });

    auto* wszystko = new QAction(QString::fromUtf8("Zaznacz wszystko"), siatka);
    wszystko->setShortcut(QKeySequence::SelectAll);
    wszystko->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(wszystko, &QAction::triggered, siatka, &QTableView::selectAll);

    siatka->addAction(kopiuj);
    siatka->addAction(wszystko);
    // The right-click menu lists the actions added to the grid, here Kopiuj and Zaznacz wszystko.
    siatka->setContextMenuPolicy(Qt::ActionsContextMenu);
}

} // namespace vireno
