#pragma once
// The grids over the layer table: the layer grid of "Dane" and the parameter grid of
// "Obliczenia". The key behaviour of both: the numeric filter in cells, "e", "E", "+"
// ignored, Insert cancelling an edit, Ctrl+C / Ctrl+V of one cell; the layer grid also
// wraps Left and Right across layers, appends a layer on Down from the last one and picks the
// soil name from a list; the parameter grid saves on Tab as on Enter and stays on the cell.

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
    void closeEditor(QWidget* edytor, QAbstractItemDelegate::EndEditHint wskazowka) override;

  private:
    bool kopiuj_lub_wklej(QKeyEvent* e);

    ModelWarstw* model_;
    Zachowanie z_;
    Separator sep_;
};

} // namespace vireno
