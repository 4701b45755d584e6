#pragma once
// The results grid over the visible rows of `Output`: Z, Lc, Lg and the capacities, the
// capacities with the display precision `dokladnosc`. A row whose norm condition failed is red.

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

class ModelWynikow : public QAbstractTableModel {
  public:
    ModelWynikow(Separator sep, QObject* rodzic = nullptr);

    // Shows the visible rows of a run (nullptr: none), capacities with `dokladnosc` decimals.
    void pokaz(const Obliczenia* run, int dokladnosc);
    std::span<const WierszOutput> wiersze() const;

    int rowCount(const QModelIndex& = {}) const override;
    int columnCount(const QModelIndex& = {}) const override;
    QVariant data(const QModelIndex& i, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation o, int rola) const override;

  private:
    const Obliczenia* run_ = nullptr;
    int dokladnosc_ = 2;
    Separator sep_;
};

} // namespace vireno
