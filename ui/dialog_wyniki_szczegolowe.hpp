#pragma once
// The window "Wyniki szczegółowe": every intermediate value of the last run, one row per
// calculation point of `Calc`, for the pile (upper table) and, for a group, for the
// replacement foundation (lower table).
//
// Use from the main window:
//   DialogWynikiSzczegolowe d(sep, this);          // once, kept while running
//   d.ustaw_obliczenia(run, grupa);                // after every calculation (nullptr: none)
//   d.pokaz(projekt.PILE_TYPE);                    // "Pokaż wyniki szczegółowe"
// The window reads the run's table and keeps no copy of the numbers.

#include "engine/obliczenia.hpp"
#include "model/liczby.hpp"

#include <QAbstractTableModel>
#include <QDialog>
#include <QSize>
#include <vector>

class QLabel;
class QTableView;

namespace vireno {

class KolumnySiatki;
class Ustawienia;

// One column of a detailed table: the Calc field, its heading, unit, hint and decimals.
struct KolumnaCalc {
    const char* pole; // column name in Calc
    const char* symbol;
    const char* jednostka;
    const char* podpowiedz;
    int miejsca;
};

const std::vector<KolumnaCalc>& kolumny_pala();
const std::vector<KolumnaCalc>& kolumny_fundamentu();

// The size the window opens at while it has no place of its own: wider for the open-ended
// pipe (kind 4), which shows the a1 and a2 columns; taller for a group, which shows both
// tables. The screen may make it smaller.
QSize rozmiar_wynikow(int rodzaj_pala, bool grupa);
// Smaller, the grids scroll; a few rows of both tables and their titles stay in view.
inline constexpr QSize minimalny_rozmiar_wynikow{640, 320};

class ModelCalc : public QAbstractTableModel {
  public:
    ModelCalc(const std::vector<KolumnaCalc>& kolumny, Separator sep, QObject* rodzic = nullptr);
    void pokaz(const Obliczenia* run);

    int rowCount(const QModelIndex& = {}) const override;
    int columnCount(const QModelIndex& = {}) const override;
    QVariant data(const QModelIndex& i, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation o, int rola) const override;

  private:
    const std::vector<KolumnaCalc>& kolumny_;
    Separator sep_;
    const Obliczenia* run_ = nullptr;
};

class DialogWynikiSzczegolowe : public QDialog {
  public:
    explicit DialogWynikiSzczegolowe(Separator sep, QWidget* rodzic = nullptr);

    // The run to show and the height it needs.
    void ustaw_obliczenia(const Obliczenia* run, bool grupa);
    // The a1/a2 columns for the pile kind; shows the window where it was last or, while it has
    // no place of its own, at rozmiar_wynikow; the upper grid focused.
    void pokaz(int rodzaj_pala);
    // Where the window's place is remembered; none: it opens at its default size each time.
    void pamietaj_w(const Ustawienia* u) { ustawienia_ = u; }

  protected:
    void hideEvent(QHideEvent* e) override;

  private:
    void dopasuj_kolumny(int rodzaj_pala);

    ModelCalc* model_pala_;
    ModelCalc* model_fundamentu_;
    QTableView* siatka_pala_;
    QTableView* siatka_fundamentu_;
    QLabel* tytul_fundamentu_;
    KolumnySiatki* kolumny_pala_;
    KolumnySiatki* kolumny_fundamentu_;
    bool grupa_ = false;
    const Ustawienia* ustawienia_ = nullptr;
};

} // namespace vireno
