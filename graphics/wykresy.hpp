#pragma once
// The capacity growth charts: compression (Nt) and tension (Nw) of a single pile against its
// base depth, drawn over the profile without labels, with a result marker per computed length.
// The selected length (pile body, base lines, base depth, result values) is a separate overlay
// so that moving the selection never redraws a chart.

#include "engine/obliczenia.hpp"
#include "engine/wiersze.hpp"
#include "graphics/geometria.hpp"
#include "graphics/napisy.hpp"
#include "model/liczby.hpp"
#include "model/projekt.hpp"

#include <QColor>
#include <QImage>
#include <QString>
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
    double spag = 0;                      // depth of the last layer bottom
    double hz = 0;                        // PILE_HEAD_Z, cap underside
    double hf = 0;                        // PILE_HEAD_IN_FOUNDATION, pile length in the cap
    std::optional<double> poziom_wody;    // GROUND_WATER_Z when the project has water
    std::optional<double> rzedna_terenu;  // GROUND_LEVEL when given: levels beside depths
    bool grupa = false;
    int dokladnosc = 2;
    Separator sep = Separator::przecinek;
};

// Where the parts of a chart lie on their device: the screen picture in pixels, or a printed
// panel in printer device units. Forces run along x from the chart's origin, depths along y.
struct UkladWykresu {
    double k = 0;                                   // device units per metre
    int y0 = 0;                                     // the ground surface
    int cienkie = 1, kropkowane = 1, znacznika = 2; // pen widths
    // The water line spans the panel; its triangle's tip rests on the line.
    int x_lewy = 0, x_prawy = 0;
    int x_trojkata = 0, pol_podstawy_trojkata = 0, wysokosc_trojkata = 0;
    int x_opisu_wody = 0, uniesienie_opisu_wody = 0;
    // Axes: the depth axis from the cap underside down to y_konca_osi_z, the force axis from
    // x_poczatku_osi_sil to x_konca_osi_sil; arrowhead strokes `grot` long, `pol_grotu` aside.
    int y_konca_osi_z = 0, x_poczatku_osi_sil = 0, x_konca_osi_sil = 0;
    int grot = 0, pol_grotu = 0;
    // Tick strokes and depth-axis marks reach this far each side of their axis.
    int kreska_pionowa = 0, kreska_pozioma = 0;
    int uniesienie_podzialki = 0;
    // Curve values: right of the point; the first above its depth, the second (Nt2) below.
    int odsuniecie_wartosci = 0, uniesienie_wartosci = 0, opuszczenie_wartosci2 = 0;
    int x_konca_wartosci = 0; // where the chart's room for them ends on the right
    // A marker is the outline of this square around its point.
    double znacznik_od = 0, znacznik_bok = 0;
    // Axis captions: "z [m]" beside the depth axis, the force caption at a fixed x above the
    // force axis (a negative lift puts it below).
    int x_opisu_z_od_osi = 0, y_opisu_z = 0, x_opisu_sily = 0, uniesienie_opisu_sily = 0;
    // Depth grid labels start this far right of the depth axis, just above their lines.
    int odsuniecie_siatki = 0;
};

// The parts of a chart, drawn in the painter's font with its layout; the printed page
// composes them with its own headings, legend and boxes. Every text goes through the map: the
// fixed ones are registered, the others take a free place or are left out.
// The water line with its triangle and depth; a depth that has to move off the line gets a
// short leader back to it. Later texts keep off the triangle.
void rysuj_wode(QPainter& p, const UkladWykresu& u, double poziom, Separator sep, MapaNapisow& m);
// The box of the water triangle, for texts drawn before it to keep off.
QRect trojkat_wody(const UkladWykresu& u, double poziom);
void rysuj_osie(QPainter& p, const UkladWykresu& u, int x0, int y_head);
// Force ticks at a round step wide enough for their labels never to touch.
void rysuj_podzialki(QPainter& p, const UkladWykresu& u, double m, int x0, double s, int y_head,
                     MapaNapisow& napisy);
// A grid line across the chart at every whole step of depth below the cap underside, the step
// (1, 2, 5, 10 m, ...) by the scale, labelled beside the depth axis; with a ground level also
// with its level in brackets, a second scale.
void rysuj_siatke(QPainter& p, const UkladWykresu& u, double hz, double spag, int x0,
                  MapaNapisow& m, std::optional<double> rzedna_terenu = std::nullopt,
                  Separator sep = Separator::przecinek);
// The dotted growth curve and its values; `sciskanie` adds the step to Nt2 at P = 2. A value
// that would end past x_konca_wartosci goes below its point on the left, or beside it; a
// value with no free room is left out.
void rysuj_krzywa(QPainter& p, const UkladWykresu& u, std::span<const WierszGraph> graph,
                  bool sciskanie, int x0, double s, int dokladnosc, Separator sep, MapaNapisow& m);
// Keeps texts placed later off the result markers.
void zarezerwuj_znaczniki(MapaNapisow& m, const UkladWykresu& u,
                          std::span<const WierszOutput> output, bool sciskanie, int x0, double s);
// Result markers, red for an incorrect length when `kolory_werdyktu`, each with its mark on
// the depth axis.
void rysuj_znaczniki(QPainter& p, const UkladWykresu& u, std::span<const WierszOutput> output,
                     bool sciskanie, bool kolory_werdyktu, int x0, double s);
// `rzedne`: the depth axis carries levels too, and its caption says so.
void rysuj_opisy_osi(QPainter& p, const UkladWykresu& u, const QString& opis_sily, int x0,
                     int y_head, MapaNapisow& m, bool rzedne = false);
// The square outline of a result marker around (x, y).
void rysuj_kwadrat(QPainter& p, const UkladWykresu& u, int x, int y, const QColor& kolor);
// A depth at a level line (a pile head or base): on its place above the line, else below it,
// else further up or down; written in any case, as no other text says it.
QRect pisz_glebokosc_poziomu(QPainter& p, MapaNapisow& m, int x, int y, int y_linii,
                             const QString& tekst, int pioro_odnosnika = 1);

// The chart inputs of a computed run, from the inputs it was computed with.
DaneWykresu dane_wykresu(const Obliczenia& o, int dokladnosc, Separator sep);

// The map of a chart picture: its texts stay inside it and out of the legend and result rows.
MapaNapisow mapa_wykresu();

// Draw a chart over the profile already in the picture (not cleared) and return its scale;
// the map holds the profile's texts.
SkalaNt rysuj_wykres_Nt(QPainter& p, const DaneWykresu& d, MapaNapisow& m);
double rysuj_wykres_Nw(QPainter& p, const DaneWykresu& d, MapaNapisow& m);

// The overlay of the selected length L (its Output row `biezacy`) on a transparent picture;
// the map holds the chart's texts.
void rysuj_nakladke_Nt(QPainter& p, const DaneWykresu& d, const SkalaNt& s, double L,
                       const WierszOutput& biezacy, MapaNapisow& m);
void rysuj_nakladke_Nw(QPainter& p, const DaneWykresu& d, double sw, double L,
                       const WierszOutput& biezacy, MapaNapisow& m);

// Both charts of one run with their selection. The current Output row is held here.
class Wykresy {
  public:
    // Draws the profile and both charts, then selects the last visible length. The pictures
    // have `skala_ekranu` device pixels per picture pixel, so that they stay sharp on a scaled
    // screen; every position is in picture pixels whatever the scale.
    Wykresy(const TabelaInput& input, const DaneWykresu& dane, double skala_ekranu = 1);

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
    // The boxes of every text on a chart as the user sees it, the overlay's included.
    const MapaNapisow& napisy_Nt() const { return napisy_nakladki_Nt_; }
    const MapaNapisow& napisy_Nw() const { return napisy_nakladki_Nw_; }

  private:
    DaneWykresu dane_;
    QImage wykres_Nt_, wykres_Nw_, nakladka_Nt_, nakladka_Nw_;
    MapaNapisow napisy_Nt_, napisy_Nw_, napisy_nakladki_Nt_, napisy_nakladki_Nw_;
    SkalaNt skala_Nt_;
    double skala_Nw_ = 1;
    std::optional<std::size_t> biezacy_;
};

} // namespace vireno
