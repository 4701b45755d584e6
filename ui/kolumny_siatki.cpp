/*
 * Sizes the columns of a table view from what they show. The constructor fixes the header resize
 * modes and the row height, watches the viewport's resizes and the model's reset, then measures at
 * once. zmierz stores in potrzebne_, for each visible column, the wider of its heading and its
 * widest value; hidden columns keep 0. rozloz turns those needs into widths and shares any
 * viewport width beyond their sum among the visible columns. A resize re-runs only rozloz, so the
 * contents are measured again only on a reset or an explicit zmierz.
 */
#include "ui/kolumny_siatki.hpp"

#include <QAbstractItemModel>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>
#include <numeric>

namespace vireno {

KolumnySiatki::KolumnySiatki(QTableView* siatka)
    : QObject(siatka), siatka_(siatka), viewport_(siatka->viewport()) {
    // Widths come only from setColumnWidth in rozloz: Fixed sections cannot be dragged or
    // stretched, and no text is shortened with an ellipsis.
    siatka_->setTextElideMode(Qt::ElideNone);
    siatka_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A minimum of 1 keeps the header from raising a measured width to its own default minimum.
    siatka_->horizontalHeader()->setMinimumSectionSize(1);
    QHeaderView* wiersze = siatka_->verticalHeader();
    wiersze->setSectionResizeMode(QHeaderView::Fixed);
    wiersze->setMinimumSectionSize(1);
    // Row height is the font's line height plus 4 pixels of padding.
    wiersze->setDefaultSectionSize(QFontMetrics(siatka_->font()).height() + 4);
    viewport_->installEventFilter(this);
    // Only a model reset re-measures; rows changed through dataChanged, or columns hidden later,
    // need an explicit zmierz.
    connect(siatka_->model(), &QAbstractItemModel::modelReset, this, &KolumnySiatki::zmierz);
    zmierz();
}

int KolumnySiatki::potrzebna_szerokosc(int kolumna) const {
    const QAbstractItemModel* m = siatka_->model();
    const QFontMetrics fm(siatka_->font());
    // The widest text is found with font metrics alone, then the full size hint (with the
    // delegate's padding) is asked for that one cell, once per column rather than once per row.
    int najszerszy = -1, szerokosc = -1;
    for (int w = 0; w < m->rowCount(); ++w) {
        const int s = fm.horizontalAdvance(m->index(w, kolumna).data().toString());
        if (s > szerokosc) {
            szerokosc = s;
            najszerszy = w;
        }
    }
    // With no rows najszerszy stays -1 and the column needs only its heading.
    const int wartosci =
        najszerszy < 0 ? 0 : siatka_->sizeHintForIndex(m->index(najszerszy, kolumna)).width();
    return std::max(wartosci, siatka_->horizontalHeader()->sectionSizeHint(kolumna));
}

void KolumnySiatki::zmierz() {
    const int kolumny = siatka_->model()->columnCount();
    potrzebne_.assign(static_cast<std::size_t>(kolumny), 0);
    for (int k = 0; k < kolumny; ++k)
        if (!siatka_->isColumnHidden(k))
            potrzebne_[static_cast<std::size_t>(k)] = potrzebna_szerokosc(k);
    rozloz();
}

// A column whose need is 0 is treated as hidden and left as it is.
void KolumnySiatki::rozloz() {
    const int widoczne = static_cast<int>(
        std::count_if(potrzebne_.begin(), potrzebne_.end(), [](int s) { return s > 0; }));
    if (widoczne == 0) return;
    const int razem = std::accumulate(potrzebne_.begin(), potrzebne_.end(), 0);
    // Example: viewport 500, needs 100, 150, 200 give razem 450 and reszta 50; the first two get
    // 50/3 = 16 each, the last 50 - 32 = 18. Columns wider than the viewport get reszta 0 and keep
    // their needs, and the view scrolls.
    const int reszta = std::max(0, siatka_->viewport()->width() - razem);
    int rozdane = 0, ktora = 0;
    for (std::size_t k = 0; k < potrzebne_.size(); ++k) {
        if (potrzebne_[k] == 0) continue;
        // The last visible column takes what integer division left over.
        const int dodatek = ++ktora == widoczne ? reszta - rozdane : reszta / widoczne;
        rozdane += dodatek;
        siatka_->setColumnWidth(static_cast<int>(k), potrzebne_[k] + dodatek);
    }
}

bool KolumnySiatki::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    // The stored viewport, not siatka_->viewport(): events still arrive while the grid is
    // being destroyed.
    if (obiekt == viewport_ && zdarzenie->type() == QEvent::Resize) rozloz();
    // The event is always passed on; the filter only watches.
    return QObject::eventFilter(obiekt, zdarzenie);
}

} // namespace vireno
