#pragma once
// The arithmetic of the soil profile and the capacity charts: scales, pixel positions, tick
// steps and the mouse pick. Pure functions, testable without painting. Pixel coordinates
// computed from reals are rounded halves to even, as every engine value is.

#include "engine/wiersze.hpp"
#include "model/projekt.hpp"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace vireno {

// The three pictures (profile, compression chart, tension chart) share this size.
constexpr int szerokosc_obrazu = 420;
constexpr int wysokosc_obrazu = 540;
// y of the ground surface; every drawing asks skala_pionowa for this margin.
constexpr int margines_gorny = 15;
// Distance of the force origin from the left edge; also the source of the 270-pixel span.
constexpr int przesuniecie_sil = 100;

// A real rounded to the nearest pixel, halves to even; clamped to a million pixels either
// way (infinities included), a NaN gives 0.
int piksel(double x);

// Pixels per metre: (540 - 4 * margines) / D, D = H of the last layer; 0 when D <= 0 or
// there is no layer.
double skala_pionowa(const TabelaInput& input, int margines);

// y(z) = round(z * k) + 15; on a printed panel the surface lies at y0 instead.
int y_glebokosci(double z, double k);
int y_glebokosci(double z, double k, int y0);

// One band of the profile, in picture rows.
struct PasWarstwy {
    int y_gora = 0;
    int y_dol = 0;
    int y_srodek = 0; // top of the number and name texts
};
// The bands in table order, each from the previous bottom (15 for the first).
std::vector<PasWarstwy> pasy_przekroju(const TabelaInput& input, double k);
// The same with the surface at y0 and the texts' top `uniesienie` above each band's middle
// (the middle rounded first).
std::vector<PasWarstwy> pasy_przekroju(const TabelaInput& input, double k, int y0, int uniesienie);

// The compression chart's horizontal scale and its force origin.
struct SkalaNt {
    double sx = 1;
    double n_min = 0;
    int x0 = przesuniecie_sil;
};
// Over every Nt and Nt2 of Graph, both extremes taken with 0.
SkalaNt skala_Nt(std::span<const WierszGraph> graph, int przesuniecie);
// 270 / the largest of 0 and every Nw; 1 when no Nw is positive.
double skala_Nw(std::span<const WierszGraph> graph, int przesuniecie);
// The same for a chart of any width: the forces from n_min to n_max span `rozpietosc`
// device units and n_min lies at x `poczatek`.
SkalaNt skala_Nt_na_szerokosci(std::span<const WierszGraph> graph, double rozpietosc, int poczatek);
double skala_Nw_na_szerokosci(std::span<const WierszGraph> graph, double rozpietosc);

// x of a force on a chart: x0 + round(N * s).
int x_sily(double N, int x0, double s);

// The steps an axis may take: 1, 2 and 5 times a power of ten, from `od` up, in order.
std::vector<long long> kroki_okragle(long long od);
// At most this many ticks: an axis with more would be unreadable and a runaway force
// must not make the drawing run away with it.
constexpr double najwiecej_podzialek = 100;
// A largest force above this (or not finite) gets no ticks at all.
constexpr double najwieksza_sila_podzialek = 1e15;
// The force-axis tick step (kN) for the largest force m at s device units per kN: the
// smallest round step whose ticks lie at least `najmniejszy_odstep` apart (the widest label
// and a gap, so that labels never touch) and number at most najwiecej_podzialek; 0 (no
// ticks) for m not positive, above najwieksza_sila_podzialek or not finite.
long long krok_podzialki(double m, double s, double najmniejszy_odstep);
// The count of digits of the widest tick label below m.
int cyfry_podzialki(double m);
// The tick forces step, 2 step, ... below m.
std::vector<long long> podzialki(double m, long long krok);
// Left edge of a tick's text `szerokosc` wide, centred on its tick.
int x_opisu_podzialki(long long v, int x0, double s, int szerokosc);

// The depth grid step (m) at k device units per metre: the first of 1, 2, 5, 10, 20, ...
// whose lines lie at least `najmniejszy_odstep` apart; 0 when k is not positive.
int krok_siatki(double k, double najmniejszy_odstep);
// The grid depths: whole steps below `od` (the cap underside) down to D, the profile bottom.
std::vector<int> glebokosci_siatki(double od, double D, int krok);

// The largest force the ticks run to: over the first row's value and every listed column.
double najwieksza_sila_Nt(std::span<const WierszGraph> graph);
double najwieksza_sila_Nw(std::span<const WierszGraph> graph);

// Where the selected length is drawn on one chart.
struct PolozenieDlugosci {
    int wysokosc_pala = 0; // pile body height below y_head, 0 when L <= hf
    int y_podstawy = 0;    // base line
    int x_konca = 0;       // right end of the base line and x of the vertical line
    int y_konca = 0;       // lower end of the vertical line: y(Z)
};
// L total length, hz cap underside, hf length in the cap, Z base depth of the current row,
// N its force on this chart, x0 and s the chart's origin and scale.
PolozenieDlugosci polozenie_dlugosci(double L, double hz, double hf, double k, double Z, double N,
                                     int x0, double s);

// The depth (m) picked by a press at picture row y: half a metre above the row's depth, so
// that a press up to 0.5 m above a marker selects that marker.
double glebokosc_klikniecia(int y, double k);
// The first row with Z not less than z; the last row when every Z is less; nothing when there
// are no rows.
std::optional<std::size_t> wiersz_klikniecia(std::span<const WierszOutput> output, double z);

} // namespace vireno
