#pragma once
// The printed tables of intermediate values: for every calculation point from the pile cap
// down, the terms of the standard's formulas for the pile (23 columns, 25 for an open-ended
// pipe with a1 and a2) or for the replacement foundation of a group (19 columns), followed by
// the legend "OZNACZENIA:" that names each column's clause. Landscape pages; a page that runs
// out repeats the column headings, a legend that runs out continues under the frame alone.

#include "engine/obliczenia.hpp"
#include "graphics/strona_wydruku.hpp"
#include "model/liczby.hpp"
#include "model/projekt.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace vireno {

enum class TabelaParametrow { pal, fundament };

// A column: heading symbol and unit. The column γm is headed by the Greek letter with a small
// "m" after it.
struct KolumnaParametrow {
    std::string symbol;
    std::string jednostka;
    bool gamma_m = false;
};

// The columns in print order; a1 and a2 close the pile table of an open-ended pipe only.
std::vector<KolumnaParametrow> kolumny_parametrow(TabelaParametrow t, bool rura_otwarta);

// Width of every column (cm): they fill the page from 1.5 cm on.
double szerokosc_kolumny(TabelaParametrow t, bool rura_otwarta);

// The total pile length of a calculation point, written only where it is a whole number of
// metres: Z - hz + hf, each rounded to 0.01; "-" elsewhere.
std::string tekst_dlugosci(double Z, double hz, double hf, Separator sep);

// The cells of one Calc row, in column order. At a layer boundary whose lower layer bears
// more (P = 2 and Qrmax2 > Qrmax) the base columns show the second base's values.
std::vector<std::string> komorki_parametrow(TabelaParametrow t, bool rura_otwarta,
                                            const WierszCalc& w, double hz, double hf,
                                            Separator sep);

// One legend line: the column's symbol and what it means.
struct LiniaLegendy {
    std::string symbol;
    std::string opis;
    bool gamma_m = false;
};
std::vector<LiniaLegendy> legenda_parametrow(TabelaParametrow t, bool rura_otwarta, Separator sep);

// Where the rows and legend lines of a document fall: page (0 = first) and y (cm) of each.
struct Polozenie {
    int strona = 0;
    double y = 0;
};
struct RozkladTabeli {
    std::vector<Polozenie> wiersze;
    Polozenie oznaczenia; // the word "OZNACZENIA:"
    std::vector<Polozenie> legenda;
    int strony = 1;
};
// Rows 0.6 cm high from 6.5 cm under the headings at 5.5; a page holds rows while the next
// position does not pass 18 cm. The legend starts 1 cm below the last row, its lines 0.5 then
// 0.4 apart, and continues on a new page at 5.5 cm.
RozkladTabeli rozklad_tabeli(const Strona& s, std::size_t wiersze, std::size_t linie_legendy);

// The first Calc row at or below the cap underside (PILE_HEAD_Z rounded to 0.01).
std::size_t pierwszy_wiersz_parametrow(const Obliczenia& o, double hz);

// Draws the document's pages on the open document `d` (the job begins and ends it).
// Throws BladDrukarki for a page the printer refuses.
void drukuj_parametry(Drukarka& d, TabelaParametrow t, const Obliczenia& o, Separator sep);

} // namespace vireno
