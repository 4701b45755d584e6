/*
 * Implements a table view over the layer model whose keyboard and editing rules depend on
 * Zachowanie::siatka_danych. The private delegate EdytorKomorki builds each editor: for a name
 * column, a combo box filled from katalog_gruntow that ignores typed characters; for other
 * columns, a centred line edit with a character filter. SiatkaWarstw::keyPressEvent screens every
 * key before QTableView sees it. In the layer grid it sends typing in a name column through
 * otworz_liste and the overridden edit, which opens the popup. moveCursor and closeEditor change
 * where arrows and Tab lead. The owner may set the callbacks na_koncu and po_klawiszu, and each is
 * checked before it is called.
 */
#include "ui/siatka_warstw.hpp"

#include "model/grunty.hpp"
#include "ui/filtry_klawiszy.hpp"
#include "ui/model_warstw.hpp"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace vireno {

namespace {

using R = KolumnaWarstw::Rodzaj;

// Solid clays have IL below 0: the state value alone takes a sign.
RodzajFiltru filtr_kolumny(const KolumnaWarstw& k) {
    // The column is matched by member-pointer identity, so only the column bound to Warstwa::IDIL
    // gets the signed filter. Every other column gets the unsigned one.
    return k.pole == &Warstwa::IDIL ? RodzajFiltru::dziesietny_ze_znakiem
                                    : RodzajFiltru::dziesietny;
}

// Drops every typed character: the soil name comes from the pick list only.
class BezPisania : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        // Returning true swallows the event; all other event types pass through to the combo box.
        if (e->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        // Arrows, Enter and Escape carry empty or non-printable text, and shortcuts carry Ctrl, so
        // they still reach the list; only plain printable characters are dropped.
        return !k->text().isEmpty() && k->text()[0].isPrint() &&
               !(k->modifiers() & Qt::ControlModifier);
    }
};

// Editor factory for both grids; it holds the model only to look up each column's kind and never
// owns it.
class EdytorKomorki : public QStyledItemDelegate {
  public:
    EdytorKomorki(ModelWarstw* model, Separator sep, QObject* rodzic)
        : QStyledItemDelegate(rodzic), model_(model), sep_(sep) {}

    QWidget* createEditor(QWidget* rodzic, const QStyleOptionViewItem& o,
                          const QModelIndex& i) const override {
        if (model_->kolumna(i.column()).rodzaj == R::nazwa) {
            auto* lista = new QComboBox(rodzic);
            lista->setObjectName("lista_gruntow");
            for (const Grunt& g : katalog_gruntow)
                lista->addItem(QString::fromUtf8(g.nazwa.data(), static_cast<int>(g.nazwa.size())));
            // Asks the popup to show every catalogue entry at once rather than a scrolled part of
            // it.
            lista->setMaxVisibleItems(static_cast<int>(katalog_gruntow.size()));
            // The filter is parented to the combo box, so it is destroyed together with it.
            lista->installEventFilter(new BezPisania(lista));
            // activated fires only on a user choice (Enter or a click), not on the setCurrentIndex
            // in setEditorData, so opening the editor never writes anything. The commit comes
            // before the close so the value reaches the model while the editor still exists.
            connect(lista, &QComboBox::activated, this, [this, lista] {
                // createEditor is const but signals are not, hence the cast.
                auto* self = const_cast<EdytorKomorki*>(this);
                emit self->commitData(lista);
                emit self->closeEditor(lista, QAbstractItemDelegate::NoHint);
            });
            return lista;
        }
        // The base delegate's editor is used only when it is a QLineEdit; any other editor is
        // returned without alignment or filter.
        auto* pole = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(rodzic, o, i));
        if (pole) {
            pole->setAlignment(Qt::AlignCenter);
            ustaw_filtr(pole, filtr_kolumny(model_->kolumna(i.column())), sep_);
        }
        return pole;
    }

    void setEditorData(QWidget* edytor, const QModelIndex& i) const override {
        if (auto* lista = qobject_cast<QComboBox*>(edytor)) {
            // findText gives -1 for a name absent from the catalogue, leaving nothing selected.
            lista->setCurrentIndex(lista->findText(i.data(Qt::EditRole).toString()));
            return;
        }
        QStyledItemDelegate::setEditorData(edytor, i);
    }

    void setModelData(QWidget* edytor, QAbstractItemModel* m, const QModelIndex& i) const override {
        if (auto* lista = qobject_cast<QComboBox*>(edytor)) {
            // With nothing selected, nothing is written, so an unknown name stays as it was.
            if (lista->currentIndex() >= 0) m->setData(i, lista->currentText(), Qt::EditRole);
            return;
        }
        QStyledItemDelegate::setModelData(edytor, m, i);
    }

  protected:
    // Insert cancels the edit instead of adding a record.
    bool eventFilter(QObject* obiekt, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Insert) {
            // The key is swallowed even when the watched object is not a widget.
            if (auto* edytor = qobject_cast<QWidget*>(obiekt))
                emit closeEditor(edytor, QAbstractItemDelegate::RevertModelCache);
            return true;
        }
        return QStyledItemDelegate::eventFilter(obiekt, e);
    }

  private:
    ModelWarstw* model_;
    Separator sep_;
};

} // namespace

SiatkaWarstw::SiatkaWarstw(ModelWarstw* model, Zachowanie z, Separator sep, QWidget* rodzic)
    : QTableView(rodzic), model_(model), z_(z), sep_(sep) {
    // The delegate is parented to the view and lives as long as it.
    setModel(model);
    setItemDelegate(new EdytorKomorki(model, sep, this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // AnyKeyPressed lets typing start an edit, but keyPressEvent decides first which keys get that
    // far.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(18);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Headers are fixed and unclickable: clicks on them neither resize nor select columns.
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setFixedHeight(32);
    horizontalHeader()->setHighlightSections(false);
    setTabKeyNavigation(true);
}

void SiatkaWarstw::zatwierdz_edycje() {
    // Outside an edit there is nothing to save.
    if (state() != QAbstractItemView::EditingState) return;
    if (QWidget* edytor = indexWidget(currentIndex())) {
        // The value is committed first, then the editor is closed with NoHint, so the current cell
        // does not move. The QTableView version is called so the Tab handling of the override is
        // bypassed.
        commitData(edytor);
        QTableView::closeEditor(edytor, QAbstractItemDelegate::NoHint);
    }
}

// Returns true when the key was consumed. Ctrl with any key other than C or V returns false and
// goes on to normal handling.
bool SiatkaWarstw::kopiuj_lub_wklej(QKeyEvent* e) {
    if (!(e->modifiers() & Qt::ControlModifier)) return false;
    const QModelIndex i = currentIndex();
    if (!i.isValid()) return false;
    if (e->key() == Qt::Key_C) {
        // The displayed text is copied, not the edit value.
        QApplication::clipboard()->setText(i.data(Qt::DisplayRole).toString());
        return true;
    }
    if (e->key() == Qt::Key_V) {
        // Whitespace and line breaks copied along with a spreadsheet cell are trimmed. The text
        // goes straight to the model's setData, so the delegate's key filter never sees it.
        const QString tekst = QApplication::clipboard()->text().trimmed();
        // Paste into a read-only cell still returns true, so Ctrl+V does nothing there.
        if (model_->flags(i) & Qt::ItemIsEditable) model_->setData(i, tekst, Qt::EditRole);
        return true;
    }
    return false;
}

bool SiatkaWarstw::lista_nazw(const QModelIndex& i) const {
    // Only the layer grid treats name columns specially; the parameter grid edits them under the
    // plain QTableView rules.
    return z_.siatka_danych && i.isValid() && model_->kolumna(i.column()).rodzaj == R::nazwa;
}

// The typed letter goes on to the open list, which moves to the first name starting with it;
// nothing is chosen until Enter or a click in the list.
void SiatkaWarstw::otworz_liste(const QModelIndex& i, QKeyEvent* znak) {
    // Goes through the overridden edit, which also shows the popup.
    if (!edit(i, AnyKeyPressed, znak)) return;
    auto* lista = qobject_cast<QComboBox*>(indexWidget(i));
    // A null key (Alt+Down) only opens the list.
    if (!lista || !znak) return;
    // A fresh event is sent to the popup's item view, so its keyboard search jumps to the first
    // matching name. The grid's own event is not passed on to QTableView.
    QKeyEvent kopia(QEvent::KeyPress, znak->key(), znak->modifiers(), znak->text());
    QCoreApplication::sendEvent(lista->view(), &kopia);
}

bool SiatkaWarstw::edit(const QModelIndex& i, EditTrigger wyzwalacz, QEvent* zdarzenie) {
    if (!lista_nazw(i)) return QTableView::edit(i, wyzwalacz, zdarzenie);
    // A click on the selected cell or a move of the current cell never opens the list. Only
    // typing, F2, Alt+Down or a double click can change a name.
    if (wyzwalacz == SelectedClicked || wyzwalacz == CurrentChanged) return false;
    if (!QTableView::edit(i, wyzwalacz, zdarzenie)) return false;
    // showPopup is skipped when the list is already open, so a second trigger does not reopen it.
    if (auto* lista = qobject_cast<QComboBox*>(indexWidget(i));
        lista && !lista->view()->isVisible())
        lista->showPopup();
    return true;
}

// The last cell going forward, the first going back.
bool SiatkaWarstw::na_krancu(bool naprzod) const {
    const QModelIndex i = currentIndex();
    // With no current cell, either direction counts as an end, so Tab leaves the grid.
    if (!i.isValid()) return true;
    if (!naprzod) return i.row() == 0 && i.column() == 0;
    // With 3 rows and 10 columns, the forward end is row 2, column 9.
    return i.row() == model_->rowCount() - 1 && i.column() == model_->columnCount() - 1;
}

// Tab at the layer grid's last cell (Shift+Tab at its first) moves on to the next field; in
// the parameter grid, where Tab saves an edit, it moves on once no edit is open.
bool SiatkaWarstw::wychodzi_tabulatorem(const QKeyEvent* e) const {
    if (e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab) return false;
    const bool naprzod = e->key() == Qt::Key_Tab && !(e->modifiers() & Qt::ShiftModifier);
    // In the parameter grid every Tab reaching keyPressEvent leaves. During an edit, Tab is
    // handled by the delegate and arrives at closeEditor instead.
    return !z_.siatka_danych || na_krancu(naprzod);
}

void SiatkaWarstw::keyPressEvent(QKeyEvent* e) {
    // Checked before po_klawiszu, so a Tab that leaves the grid does not fire the callback.
    if (wychodzi_tabulatorem(e)) {
        e->ignore(); // the focus chain takes it
        return;
    }
    // Fires for every other key, including copy, paste and keys discarded below.
    if (po_klawiszu) po_klawiszu();
    if (kopiuj_lub_wklej(e)) return;
    if (e->key() == Qt::Key_Insert) return; // never a new record
    const QModelIndex i = currentIndex();
    const bool alt_w_dol = e->key() == Qt::Key_Down && (e->modifiers() & Qt::AltModifier);
    if (lista_nazw(i) && alt_w_dol) {
        otworz_liste(i, nullptr);
        return;
    }
    // Ctrl+Down is excluded and moves normally. The key is consumed even when na_koncu is not set.
    if (z_.siatka_danych && e->key() == Qt::Key_Down && i.isValid() &&
        i.row() == model_->rowCount() - 1 && !(e->modifiers() & Qt::ControlModifier)) {
        if (na_koncu) na_koncu();
        return;
    }
    const QString tekst = e->text();
    if (!tekst.isEmpty() && tekst[0].isPrint() && !(e->modifiers() & Qt::ControlModifier)) {
        if (lista_nazw(i)) {
            otworz_liste(i, e);
            return;
        }
        // Only the numeric columns take typing, and only what their filter accepts.
        if (!i.isValid() || model_->kolumna(i.column()).rodzaj != R::liczba) return;
        // A character the filter rejects is dropped here, so it does not start an edit either.
        if (!filtruj_znak(tekst[0], filtr_kolumny(model_->kolumna(i.column())), sep_)) return;
    }
    // What is left, including accepted characters that start an edit through AnyKeyPressed, gets
    // the default handling.
    QTableView::keyPressEvent(e);
}

QModelIndex SiatkaWarstw::moveCursor(CursorAction akcja, Qt::KeyboardModifiers m) {
    const QModelIndex i = currentIndex();
    if (z_.siatka_danych && i.isValid()) {
        const int ostatnia = model_->columnCount() - 1;
        if (akcja == MoveLeft && i.column() == 0)
            return i.row() > 0 ? model_->index(i.row() - 1, ostatnia) : i;
        if (akcja == MoveRight && i.column() == ostatnia)
            return i.row() + 1 < model_->rowCount() ? model_->index(i.row() + 1, 0) : i;
    }
    return QTableView::moveCursor(akcja, m);
}

void SiatkaWarstw::closeEditor(QWidget* edytor, QAbstractItemDelegate::EndEditHint wskazowka) {
    // Only Tab and Shift+Tab give these hints; Enter and Escape are passed on unchanged.
    const bool tabulator = wskazowka == QAbstractItemDelegate::EditNextItem ||
                           wskazowka == QAbstractItemDelegate::EditPreviousItem;
    // The parameter grid saves on Tab as on Enter and stays on the record.
    if (!z_.siatka_danych && tabulator) wskazowka = QAbstractItemDelegate::SubmitModelCache;
    // Tab from the layer grid's last cell saves and moves on instead of wrapping round.
    const bool naprzod = wskazowka == QAbstractItemDelegate::EditNextItem;
    // The hint was already rewritten for the parameter grid, so this branch applies only to the
    // layer grid. With 3 rows and 10 columns, Tab while editing row 2, column 9 saves and moves
    // focus on.
    if (z_.siatka_danych && tabulator && na_krancu(naprzod)) {
        QTableView::closeEditor(edytor, QAbstractItemDelegate::SubmitModelCache);
        // focusNextPrevChild(true) goes to the next widget in the focus chain and false to the
        // previous one.
        focusNextPrevChild(naprzod);
        return;
    }
    QTableView::closeEditor(edytor, wskazowka);
}

} // namespace vireno
