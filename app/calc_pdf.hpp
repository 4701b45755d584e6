#pragma once
// The PDF option of vireno-calc: the printed report of a computed project written headless
// into one PDF file, its parts chosen as the print window's options are.

#include "engine/obliczenia.hpp"
#include "model/liczby.hpp"
#include "model/projekt.hpp"
#include "reports/tresc_raportu.hpp"

#include <CLI/CLI.hpp>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace vireno {

struct OpcjePdf {
    std::string plik;                   // --pdf
    std::vector<int> czesci;            // --parts: numbers of PRINT_1 … PRINT_5; none: all
    std::optional<std::string> dlugosc; // --length: unset, the last computed length
    std::string nazwa_firmy;            // COMPANY_NAME of --settings
    std::optional<std::chrono::year_month_day> data; // --date, which the file's dates say too
};

void dodaj_opcje_pdf(CLI::App& app, OpcjePdf& o);

// The check of the graphic page's length, run before anything is written: its messages,
// empty when it passes.
std::vector<std::string> sprawdz_pdf(const OpcjePdf& o, const Obliczenia& run, Separator sep);

// Prints the chosen parts for the lengths `zakres` and the length sprawdz_pdf passed into the
// file. Throws BladPliku naming the file when the printing fails, and std::runtime_error naming
// the file, its folder and the system's reason when it cannot be written.
void zapisz_pdf(const OpcjePdf& o, const Obliczenia& run, PrzedzialDlugosci zakres, int dokladnosc,
                Separator sep);

} // namespace vireno
