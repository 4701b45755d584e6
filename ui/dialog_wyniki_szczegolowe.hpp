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
#include <vector>

class QLabel;
class QTableView;

namespace vireno {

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

// Window and grid sizes: the open-ended pipe (kind 4) shows the a1 and a2 columns.
struct WymiaryWynikow {
    int szerokosc_okna;
    int szerokosc_siatki;
};
WymiaryWynikow wymiary_wynikow(int rodzaj_pala);
// Both tables for a group, the upper one alone for a single pile.
int wysokosc_wynikow(bool grupa);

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
    // Width and the a1/a2 columns for the pile kind; shows the window, the upper grid focused.
    void pokaz(int rodzaj_pala);

  private:
    void dopasuj_kolumny(int rodzaj_pala);

    ModelCalc* model_pala_;
    ModelCalc* model_fundamentu_;
    QTableView* siatka_pala_;
    QTableView* siatka_fundamentu_;
    QLabel* tytul_fundamentu_;
};

} // namespace vireno
