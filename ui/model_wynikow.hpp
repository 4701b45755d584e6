#pragma once
// Grids over the visible rows of `Output`: the results grid (Z, Lc, Lg and the capacities) and
// the replacement foundation's; capacities with the display precision `dokladnosc`.

#include "engine/obliczenia.hpp"
#include "model/liczby.hpp"

#include <QAbstractTableModel>
#include <span>

namespace vireno {

// Column order of the grid; Ntgr and Nwgr are hidden for a single pile.
enum KolumnaWynikow {
    kol_Z,
    kol_Lc,
    kol_L,
    kol_Np,
    kol_Ns,
    kol_Tn,
    kol_Nt,
    kol_Nw,
    kol_Ntgr,
    kol_Nwgr,
    liczba_kolumn_wynikow
};

// A column of a grid over Output.
struct KolumnaOutput {
    Real WierszOutput::*pole; // nullptr: Z
    int miejsca;              // -1: a capacity, shown with `dokladnosc`
    const char* naglowek;     // the symbol, its unit on a second line
    const char* podpowiedz;
};

// A read-only grid over the visible rows of a run's Output table; the window holds no copy of
// the numbers. With `kolory`, the rows of lengths the norm analysis judged incorrect are red.
class ModelOutput : public QAbstractTableModel {
  public:
    ModelOutput(std::span<const KolumnaOutput> kolumny, bool kolory, Separator sep,
                QObject* rodzic = nullptr);

    // Shows the visible rows of a run (nullptr: none), capacities with `dokladnosc` decimals.
    void pokaz(const Obliczenia* run, int dokladnosc);
    std::span<const WierszOutput> wiersze() const;

    int rowCount(const QModelIndex& = {}) const override;
    int columnCount(const QModelIndex& = {}) const override;
    QVariant data(const QModelIndex& i, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation o, int rola) const override;

  private:
    std::span<const KolumnaOutput> kolumny_;
    bool kolory_;
    const Obliczenia* run_ = nullptr;
    int dokladnosc_ = 2;
    Separator sep_;
};

// The results grid: the columns of KolumnaWynikow, red rows.
class ModelWynikow : public ModelOutput {
  public:
    explicit ModelWynikow(Separator sep, QObject* rodzic = nullptr);
};

} // namespace vireno
