#pragma once
// The printed graphic page: one landscape page with three panels over the same soil profile
// at one vertical scale — the cross-section with the pile of the chosen length and a box of
// the capacity formulas, the compression growth chart and the tension growth chart, each
// chart with a box of the chosen length's results. The panels are the screen's drawings with
// the page's geometry in device units.

#include "engine/obliczenia.hpp"
#include "graphics/przekroj.hpp"
#include "graphics/strona_wydruku.hpp"
#include "graphics/wykresy.hpp"
#include "model/liczby.hpp"
#include "model/projekt.hpp"

#include <string>
#include <vector>

namespace vireno {

// Left edges of the three panels (cm); each is 8.2 cm wide.
constexpr double x_przekroju = 1.5;
constexpr double x_wykresu_Nt = 10.7;
constexpr double x_wykresu_Nw = 19.9;

// The vertical geometry shared by the panels, in device units.
struct PionWykresu {
    double k = 0;   // per metre: 11.5 cm over the depth of the last layer bottom
    int y0 = 0;     // the ground surface, 6 cm
    int y_top = 0;  // pile top inside the cap, hz - hf
    int y_head = 0; // cap underside, hz
    int y_base = 0; // pile base of the chosen total length L, hz - hf + L
};
PionWykresu pion_wykresu(const Strona& s, const TabelaInput& input, double hz, double hf, double L);

// Pen widths scaled to the page height.
int pioro_cienkie(const Strona& s);
int pioro_pala(const Strona& s);
int pioro_znacznika(const Strona& s);

// The layouts of a panel whose left edge is x0 cm.
UkladPrzekroju uklad_przekroju(const Strona& s, const PionWykresu& v, double x0);
UkladWykresu uklad_wykresu(const Strona& s, const PionWykresu& v, double x0);

// The formula lines of the box: compression then tension, and for a group the group's two.
struct LiniaWzoru {
    std::string tekst;
    double x = 0, y = 0; // cm
};
std::vector<LiniaWzoru> wzory_wykresu(const Projekt& p);
// Verdana's size in the box: 8 points for a single pile; for a group 6 for an open-ended pipe
// and 7 for the others.
int punkty_wzorow(bool rura_otwarta, bool grupa);

// The Output row the charts mark for a total length L: the first with Z at or below the base
// depth L + hz - hf (rounded to 0.01); nothing when every computed base lies higher.
const WierszOutput* wiersz_dlugosci(std::span<const WierszOutput> output, double L, double hz,
                                    double hf);

// Draws the page on the open document `d` (the job begins and ends it): the chosen length L
// is a total pile length in metres; the run's own inputs describe the ground and the pile.
// The boxes of the drawings' texts go to `napisy` when given.
void drukuj_wykres(Drukarka& d, const Obliczenia& o, double L, int dokladnosc, Separator sep,
                   MapaNapisow* napisy = nullptr);

// The panels of the page, each of which can also be drawn alone (the Word report's pictures).
enum class PanelWykresu { przekroj, Nt, Nw };
double x_panelu(PanelWykresu panel); // its left edge (cm)

// Draws one panel as the page does, at its place on the landscape sheet `s`, without the frame:
// the cross-section with its labels, the pile of the total length L and the formula box, or a
// chart over its cross-section with its result box. False, drawing nothing, when the profile
// has no depth.
bool rysuj_panel_wykresu(QPainter& p, const Strona& s, const Obliczenia& o, double L,
                         int dokladnosc, Separator sep, PanelWykresu panel);

} // namespace vireno
