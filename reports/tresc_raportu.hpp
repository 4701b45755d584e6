#pragma once
// What every report of the results says (text, Word, Excel, print): the range of pile lengths
// and its check, the rows it selects, the phrases describing the ground and the pile, the
// pile-size lines, the formula lines and the group outline. Reports read the run, with the
// inputs it was computed from, and the settings; nothing here recomputes the engine's values
// or converts a typed text again.

#include "engine/etapy.hpp"
#include "engine/obliczenia.hpp"
#include "model/liczby.hpp"
#include "model/projekt.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vireno {

// Range of total pile lengths --------------------------------------------------------------

inline constexpr std::string_view komunikat_przedzialu = "Błędny przedział długości pala.";

// The values the range fields start with: Lc of the first and last visible Output row, in
// whole metres (halves to even). Nothing when no length was computed.
struct PrzedzialDlugosci {
    double od = 0;
    double do_ = 0;
};
std::optional<PrzedzialDlugosci> przedzial_wynikow(const Obliczenia& o);

// The range check of the fields "od" and "do" as typed: one message per failed test (so up
// to three), none when the range may be saved. Without computed lengths both bounds fail.
// A field that holds something other than a number throws BladKonwersji.
std::vector<std::string> sprawdz_przedzial(std::string_view od, std::string_view do_,
                                           const Obliczenia& o, Separator sep);

// The visible Output rows whose base depth lies in the range of total lengths turned into
// base depths with the run's PILE_HEAD_Z and PILE_HEAD_IN_FOUNDATION; a report numbers them
// 1, 2, 3, ….
std::span<const WierszOutput> wiersze_raportu(const Obliczenia& o, PrzedzialDlugosci zakres);

// Verdict colour ---------------------------------------------------------------------------

// A length the norm analysis judged incorrect: a condition that was checked and is at or below
// 0, or a length the analysis judged whose compression capacity is at or below 0 (the verdict
// says so too). The results grid, the charts and every report mark such a length red. A
// length the analysis did not judge (switched off: both conditions empty) is not marked; read
// literally, the rule would paint every length red.
inline bool dlugosc_niepoprawna(const WierszOutput& w) {
    const bool oceniona = w.Warunek.has_value() || w.Warunek2.has_value();
    return (w.Warunek && *w.Warunek <= 0) || (w.Warunek2 && *w.Warunek2 <= 0) ||
           (oceniona && nosnosc_niedodatnia(w));
}

// Soil values typed over the standard's -----------------------------------------------------

// The soil tables of the reports mark such a value (γ, γ', q, t, and tn under negative
// friction) with an asterisk and explain it below the table.
inline constexpr std::string_view przypis_przyjetych = "* Wartość przyjęta przez projektanta";
inline bool przyjeta(const std::optional<int>& zmiana) {
    return zmiana == 1;
}
bool sa_przyjete(const Projekt& p);

// Phrases ----------------------------------------------------------------------------------

// The number after "nr 1÷" is the field as typed; comparisons use its integer value, so a
// field that is not an integer throws BladKonwersji when the option is on.
std::string fraza_nasypu(const Projekt& p);
std::string fraza_tarcia_negatywnego(const Projekt& p);
// The water depth with two decimals and `sep` (a dot in the text report).
std::string fraza_wody(const WejscieObliczen& w, Separator sep = Separator::kropka);
// The coefficient m with two decimals and `separator_m` (a dot in the text report); empty for
// "m=1.0" or no choice.
std::string fraza_fundamentu(const Projekt& p, Separator separator_m);
std::string fraza_pojedynczy_grupa(const Projekt& p);
std::string fraza_rodzaju_pala(const Projekt& p);
std::string fraza_technologii(const Projekt& p);

// A label and its value text with the unit, e.g. "Średnica pala:" and "0.40 m".
struct LiniaParametru {
    std::string etykieta;
    std::string wartosc;
};

// One or two lines describing the pile's size.
std::vector<LiniaParametru> linie_wymiarow_pala(const Obliczenia& o);

// The formula line, and for a group the second one.
std::vector<std::string> linie_wzorow(const Projekt& p);

// The outline of the group (replacement foundation) of a group run.
struct ObrysGrupy {
    double A = 0, B = 0, d = 0;
    double L = 0; // 2·(B + d) + 2·(A + d)
    double P = 0; // (B + d)·(A + d)
    // "Średnica pala", "Szerokość boku pala" or "Średnica zastępcza trzonu pala"; nothing for
    // a user pile without a cross-section shape.
    std::optional<std::string> etykieta_d;
};
ObrysGrupy obrys_grupy(const Obliczenia& o);

// A number as the reports' parameter and group lines write it: two decimals and a dot.
inline std::string tekst_wartosci(double x) {
    return liczba_do_pliku(x);
}

// What the checker signs -----------------------------------------------------------------------

// "Obiekt:", "Nr projektu:", "Projektant:", "Sprawdzający:" with the inputs as typed (empty
// ones too: the place stays visible on the page that is signed).
std::vector<LiniaParametru> metryka_projektu(const Projekt& p);

// Where the layers' Sp, Ss, Sw come from: the table row's source text, or
// wpisane_przez_projektanta when the designer typed every one of them (the user pile's own
// coefficients too); a table row combined with typed values names both.
inline constexpr std::string_view wpisane_przez_projektanta = "wartości wpisane przez projektanta";
inline constexpr std::string_view etykieta_zrodla = "Źródło współczynników Sp, Ss, Sw:";
std::string zrodlo_wspolczynnikow(const WejscieObliczen& w);

// The level above datum of a depth: ground level − z, rounded to 0.01; nothing without a
// ground level.
std::optional<double> rzedna(const WejscieObliczen& w, double z);
// The depth with two decimals, " m ppt", and with a ground level " (" + its level + " m npm)".
std::string glebokosc_z_rzedna(const WejscieObliczen& w, double z, Separator sep);

// What the numbers depend on beyond the soil table and the pile: the ground level, the
// coefficients' source, m, the interpolation level, the norm analysis and the required
// capacities, as labels and values (two decimals, `sep`).
std::vector<LiniaParametru> linie_zalozen(const Obliczenia& o, Separator sep);
// The outline of the group as a value: "L = … m, P = … m2".
std::string tekst_obrysu(const ObrysGrupy& g, Separator sep);

// The share of the capacity the required capacity uses, for the length shown: one line per
// required capacity ("Wykorzystanie nośności: 800,00 kN / 802,33 kN = 99,7 % (Nt)"), none
// without a requirement or a positive capacity. The capacity compared is the one the scope
// compares (Ntgr and Nwgr, for a single pile equal to Nt and Nw).
std::vector<std::string> linie_wykorzystania(const WejscieObliczen& w, const WierszOutput& r,
                                             Separator sep);
// The same for the length a report shows: the last visible row.
std::vector<std::string> linie_wykorzystania(const Obliczenia& o, Separator sep);

// What red means in each results table. A table that can hold a red row prints its legend
// (whether a row is red or not, so that black reads as checked): the capacity and analysis
// tables when the norm analysis ran, the group's tables always.
enum class TabelaWynikow { nosnosc, analiza, fundament_zastepczy, analiza_grupy };
std::string znaczenie_czerwieni(TabelaWynikow t);
// "Kolor czerwony: " and the meaning.
std::string legenda_czerwieni(TabelaWynikow t);
bool z_legenda(TabelaWynikow t, const Projekt& p);

// Document control --------------------------------------------------------------------------

// The run's date as the reports print it, "dd.mm.rrrr"; empty when the run has none.
std::string tekst_daty_obliczen(const WejscieObliczen& w);
// "Data obliczeń: " and the date; empty when the run has none.
std::string linia_daty_obliczen(const WejscieObliczen& w);
// The program's name and its version with one decimal and a dot, "Vireno 1.0".
std::string nazwa_i_wersja_programu();
// "Strona X z Y".
std::string numer_strony(int strona, int stron);

} // namespace vireno
