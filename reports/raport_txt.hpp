#pragma once
// The text report of the results (`zapisz_do_TXT`): CR LF, fixed-width columns, in the system's
// code page unless the settings name another.

#include "engine/obliczenia.hpp"
#include "files/kodowanie.hpp"
#include "model/liczby.hpp"
#include "model/projekt.hpp"
#include "reports/tresc_raportu.hpp"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vireno {

// The second line of every text report.
inline constexpr std::string_view linia_autora = "Vireno - obliczenia nośności pali fundamentowych";

struct ParametryRaportu {
    PrzedzialDlugosci zakres;                   // total pile lengths that passed sprawdz_przedzial
    int dokladnosc = 2;                         // decimals of the capacities (setting PRECISION)
    Separator separator = Separator::przecinek; // of the numbers written
    std::string nazwa_firmy;                    // COMPANY_NAME, heading the first page
};

// The report's lines (UTF-8, without line ends), from the run and the inputs it was computed
// from.
std::vector<std::string> linie_TXT(const Obliczenia& o, const ParametryRaportu& r);

// Writes the report to `plik` as it is named, in `k` (setting TEXT_ENCODING, by default the
// system's code page). Throws BladPliku naming the file when it cannot be written (an existing
// file is then unchanged).
void zapisz_do_TXT(const std::filesystem::path& plik, const Obliczenia& o,
                   const ParametryRaportu& r, KodowanieTekstu k);

// The name chosen in the save dialog with ".txt" appended unless it ends in exactly ".txt".
std::filesystem::path nazwa_pliku_TXT(const std::filesystem::path& wybrana);

} // namespace vireno
