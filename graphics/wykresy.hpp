#pragma once
// The capacity growth charts: compression (Nt) and tension (Nw) of a single pile against its
// base depth, drawn over the profile without labels, with a result marker per computed length.
// The selected length (pile body, base lines, base depth, result values) is a separate overlay
// so that moving the selection never redraws a chart.

#include "engine/obliczenia.hpp"
#include "engine/wiersze.hpp"
#include "graphics/geometria.hpp"
#include "model/liczby.hpp"
#include "model/projekt.hpp"

#include <QImage>
#include <cstddef>
#include <optional>
#include <span>

class QPainter;

namespace vireno {

// What the charts read. A view: the run and the project it was made from must outlive it.
struct DaneWykresu {
    std::span<const WierszGraph> Graph;
    std::span<const WierszOutput> Output; // the visible rows
    double k = 0;                         // skala_pionowa with the top margin
    double hz = 0;                        // PILE_HEAD_Z, cap underside
    double hf = 0;                        // PILE_HEAD_IN_FOUNDATION, pile length in the cap
    std::optional<double> poziom_wody;    // GROUND_WATER_Z when the project has water
    bool grupa = false;
    int dokladnosc = 2;
    Separator sep = Separator::przecinek;
};

// Reads the chart inputs of a computed project. Throws BladKonwersji.
DaneWykresu dane_wykresu(const Projekt& p, const Obliczenia& o, int dokladnosc, Separator sep);

// Draw a chart over the profile already in the picture (not cleared) and return its scale.
SkalaNt rysuj_wykres_Nt(QPainter& p, const DaneWykresu& d);
double rysuj_wykres_Nw(QPainter& p, const DaneWykresu& d);

// The overlay of the selected length L (its Output row `biezacy`) on a transparent picture.
void rysuj_nakladke_Nt(QPainter& p, const DaneWykresu& d, const SkalaNt& s, double L,
                       const WierszOutput& biezacy);
void rysuj_nakladke_Nw(QPainter& p, const DaneWykresu& d, double sw, double L,
                       const WierszOutput& biezacy);

// Both charts of one run with their selection. The current Output row is held here.
class Wykresy {
  public:
    // Draws the profile and both charts, then selects the last visible length.
    Wykresy(const TabelaInput& input, const DaneWykresu& dane);

    // Moves the selection of both charts to the visible Output row `wiersz`.
    void pokaz_dlugosc(std::size_t wiersz);
    // A mouse press at picture row y: selects the shortest length whose base lies no more
    // than 0.5 m above the pressed depth and returns its row.
    std::optional<std::size_t> wybierz_dlugosc(int y);

    std::optional<std::size_t> biezacy() const { return biezacy_; }
    const SkalaNt& skala_Nt() const { return skala_Nt_; }
    double skala_Nw() const { return skala_Nw_; }

    const QImage& wykres_Nt() const { return wykres_Nt_; }
    const QImage& wykres_Nw() const { return wykres_Nw_; }
    const QImage& nakladka_Nt() const { return nakladka_Nt_; }
    const QImage& nakladka_Nw() const { return nakladka_Nw_; }
    // A chart with its overlay, as the user sees it.
    QImage obraz_Nt() const;
    QImage obraz_Nw() const;

  private:
    DaneWykresu dane_;
    QImage wykres_Nt_, wykres_Nw_, nakladka_Nt_, nakladka_Nw_;
    SkalaNt skala_Nt_;
    double skala_Nw_ = 1;
    std::optional<std::size_t> biezacy_;
};

} // namespace vireno
