#pragma once
// The grids over the layer table: the layer grid of "Dane" and the parameter grid of
// "Obliczenia". The key behaviour of both: the numeric filter in cells, "e", "E", "+"
// ignored, Insert cancelling an edit, Ctrl+C / Ctrl+V of one cell; the layer grid also
// wraps Left and Right across layers, appends a layer on Down from the last one and picks the
// soil name from a list, opened by typing, F2, Alt+Down or a double click (never by a single
// click, which must not change a name by accident); the parameter grid saves on Tab as on
// Enter and stays on the cell. Tab leaves the layer grid after its last cell (Shift+Tab
// before its first) and the parameter grid when no edit is open.

#include "model/liczby.hpp"

#include <QTableView>
#include <functional>

namespace vireno {

class ModelWarstw;

class SiatkaWarstw : public QTableView {
  public:
    struct Zachowanie {
        bool siatka_danych = false; // the layer grid of "Dane"
    };
    SiatkaWarstw(ModelWarstw* model, Zachowanie z, Separator sep, QWidget* rodzic = nullptr);

    // Down on the last layer (layer grid).
    std::function<void()> na_koncu;
    // Every key press (the layer grid brings the profile page to the front).
    std::function<void()> po_klawiszu;

    // Saves an open edit, as a mouse release over the grid or a button does.
    void zatwierdz_edycje();

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    QModelIndex moveCursor(CursorAction akcja, Qt::KeyboardModifiers m) override;
    bool edit(const QModelIndex& i, EditTrigger wyzwalacz, QEvent* zdarzenie) override;
    void closeEditor(QWidget* edytor, QAbstractItemDelegate::EndEditHint wskazowka) override;

  private:
    bool kopiuj_lub_wklej(QKeyEvent* e);
    bool lista_nazw(const QModelIndex& i) const;
    void otworz_liste(const QModelIndex& i, QKeyEvent* znak);
    bool na_krancu(bool naprzod) const;
    bool wychodzi_tabulatorem(const QKeyEvent* e) const;

    ModelWarstw* model_;
    Zachowanie z_;
    Separator sep_;
};

} // namespace vireno
