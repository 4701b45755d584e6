#pragma once
// The PDF option of vireno-calc: the printed report of a computed project written headless
// into one PDF file, its parts chosen as the print window's options are.

#include "engine/obliczenia.hpp"
#include "model/liczby.hpp"
#include "model/projekt.hpp"
#include "reports/tresc_raportu.hpp"

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

namespace vireno {

struct OpcjePdf {
    std::string plik;                   // --pdf
    std::vector<int> czesci;            // --parts: numbers of PRINT_1 … PRINT_5; none: all
    std::optional<std::string> dlugosc; // --length: unset, the last computed length
};

void dodaj_opcje_pdf(CLI::App& app, OpcjePdf& o);

// Prints the chosen parts for the lengths `zakres` (already checked) into the file. Returns
// the check's messages of the length (nothing is written then); empty when the file was
// written. Throws BladPliku naming the file when it cannot be written or the printing fails,
// BladKonwersji for an input that does not convert.
std::vector<std::string> zapisz_pdf(const OpcjePdf& o, const Projekt& p, const Obliczenia& run,
                                    PrzedzialDlugosci zakres, int dokladnosc, Separator sep);

} // namespace vireno
