#pragma once
// The printed report: up to four print jobs in a fixed order, each one printer document —
// the text part, the graphic page, the pile's and the replacement foundation's intermediate
// values. A failed job skips the jobs after it.

#include "engine/obliczenia.hpp"
#include "graphics/strona_wydruku.hpp"
#include "model/liczby.hpp"
#include "model/projekt.hpp"
#include "reports/tresc_raportu.hpp"

namespace vireno {

// What the jobs read: the run with the inputs it was computed from, the decimals of
// capacities (PRECISION) and the decimal separator of the numbers printed.
struct DaneWydruku {
    const Obliczenia& obliczenia;
    int dokladnosc = 2;
    Separator separator = Separator::przecinek;
    std::string nazwa_firmy; // COMPANY_NAME, heading the first page
};

// The ticks of the print window (PRINT_1 … PRINT_5) and its three number fields, already
// checked (sprawdz_wydruk).
struct OpcjeWydruku {
    bool tekst = false;                // PRINT_1: text part for lengths zakres.od … zakres.do_
    bool porownanie = false;           // PRINT_2: replacement-foundation sections (group only)
    bool parametry_pala = false;       // PRINT_3
    bool parametry_fundamentu = false; // PRINT_4 (group only)
    bool grafika = false;              // PRINT_5: graphic page with the total length `dlugosc`
    PrzedzialDlugosci zakres;          // whole metres of total pile length
    double dlugosc = 0;                // whole metres of total pile length
};

// The capacity formulas as print writes them (text part and graphic page): compression and
// tension of a single pile, and of a pile in a group.
struct WzoryWydruku {
    const char* Nt;
    const char* Nw;
    const char* Ntgr;
    const char* Nwgr;
};
WzoryWydruku wzory_wydruku(const Projekt& p);

// The range check of the print window: one message per failed test (the same message may come
// several times), none when printing may start. Fields as typed (whole metres); od and do are
// checked only with the text part ticked, the length only with the graphic part ticked.
std::vector<std::string> sprawdz_wydruk(bool tekst, std::string_view od, std::string_view do_,
                                        bool grafika, std::string_view dlugosc,
                                        const Obliczenia& o);

inline constexpr std::string_view komunikat_przedzialu_wydruku =
    "Błędny przedział długości pala dla wydruku części tekstowej.";
inline constexpr std::string_view komunikat_dlugosci_wydruku =
    "Błędna długość pala dla wydruku części graficznej.";

// Runs the ticked jobs on the printer in order. A failure of the printer is reported through
// `zglos` (caption: the printer's name) and ends the printing; returns whether every job ran.
bool drukuj_raport(Drukarka& d, const DaneWydruku& dane, const OpcjeWydruku& o,
                   const ZglaszanieBledu& zglos);

} // namespace vireno
