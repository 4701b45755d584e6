#pragma once
// The text part of the printed report: one portrait document with the calculation title, the
// parameters and the soil table, and the results for the chosen pile lengths (capacities,
// norm-condition notes and, for a group, the replacement foundation). Its content is the
// text report's; only the layout, the table grids and a few wordings are print's own.

#include "graphics/druk.hpp"

namespace vireno {

// Draws the pages of the text part into the document open on `d` (portrait, first page
// blank). `porownanie`: the replacement-foundation sections (a group with PRINT_2 ticked).
// Throws BladDrukarki or BladKonwersji; wykonaj_zadanie reports them.
void drukuj_czesc_tekstowa(Drukarka& d, const DaneWydruku& dane, PrzedzialDlugosci zakres,
                           bool porownanie);

// Lines of the note Uwaga by its code Warunek, and of Uwaga2 by Warunek2.
int linie_uwagi(int warunek);
int linie_uwagi2(int warunek2);
// Height (cm) of a norm-condition row: by the larger of the two line counts.
double wysokosc_wiersza_uwag(int warunek, int warunek2);

// The heights of the text part's tables (cm).
constexpr double wysokosc_naglowka_gruntow = 1.0;
constexpr double wysokosc_naglowka_wynikow = 2.0;
constexpr double wysokosc_wiersza = 0.6;
constexpr double wysokosc_wiersza_grupy = 1.25;

} // namespace vireno
