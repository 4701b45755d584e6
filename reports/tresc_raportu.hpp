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
