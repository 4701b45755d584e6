#pragma once
// The window "Analiza fundamentu zastępczego": a group's capacity per pile length against the
// replacement foundation, the group outline, and the two comparison notes of the current row
// in red when their condition failed.
//
// Use from the main window ("Szczegóły" of the comparison box, group only):
//   DialogFundamentZastepczy d(sep, this);                   // once, kept while running
//   d.po_zmianie_wiersza = [&](int w) { /* select row w of the results grid */ };
//   d.pokaz(projekt, run, dokladnosc, wiersz_wynikow);       // not modal
// The rows are the visible rows of `Output`, in the results grid's order.

#include "engine/obliczenia.hpp"
#include "model/liczby.hpp"
#include "model/projekt.hpp"

#include <QColor>
#include <QDialog>
#include <QSize>
#include <functional>

class QLabel;
class QTableView;

namespace vireno {

class ModelOutput;
class Ustawienia;

inline constexpr QSize rozmiar_fundamentu{564, 602};
// Smaller, the grid scrolls; the outline and both notes stay whole. It fits 1366 × 768 at
// 150 % too.
inline constexpr QSize minimalny_rozmiar_fundamentu{520, 460};

// The colour of a comparison note: red when its condition is not 0.
QColor kolor_uwagi(const std::optional<int>& warunek);

class DialogFundamentZastepczy : public QDialog {
  public:
    explicit DialogFundamentZastepczy(Separator sep, QWidget* rodzic = nullptr);

    // Fills the group outline from the run's inputs and `srednica`, selects the row and shows
    // the window.
    void pokaz(const Obliczenia& run, int dokladnosc, int wiersz);
    int wiersz() const;
    void wybierz_wiersz(int wiersz);

    std::function<void(int)> po_zmianie_wiersza;
    // Where the window's place is remembered; none: it opens at its default size each time.
    void pamietaj_w(const Ustawienia* u) { ustawienia_ = u; }

  protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void hideEvent(QHideEvent* e) override;

  private:
    QWidget* buduj_grupe();
    void wiersz_zmieniony();

    Separator sep_;
    ModelOutput* model_;
    QTableView* siatka_ = nullptr;
    QLabel *n_ = nullptr, *A_ = nullptr, *B_ = nullptr, *d_ = nullptr, *L_ = nullptr, *P_ = nullptr;
    QLabel *uwaga4_ = nullptr, *uwaga5_ = nullptr;
    const Ustawienia* ustawienia_ = nullptr;
};

} // namespace vireno
