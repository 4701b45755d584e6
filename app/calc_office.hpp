#pragma once
// The Word and Excel report options of vireno-calc.

#include "engine/obliczenia.hpp"
#include "model/projekt.hpp"
#include "reports/raport_txt.hpp"
#include "reports/rysunek.hpp"

#include <CLI/CLI.hpp>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace vireno {

struct OpcjeOffice {
    std::string docx;           // --docx
    std::string xlsx;           // --xlsx
    std::string szablony;       // --templates: the folder of the Word templates
    std::string brak_szablonow; // where they were looked for, when not found
    std::optional<std::chrono::year_month_day> data; // --date, which the packages' parts carry
};

void dodaj_opcje_office(CLI::App& app, OpcjeOffice& o);

bool zadany_raport_office(const OpcjeOffice& o);

// Writes the requested reports under the names given (no extension is appended), the Word
// report with `rysunki`. Throws BladPliku, BladKonwersji. Only in vireno-calc-grafika.
void zapisz_raporty_office(const OpcjeOffice& o, const Obliczenia& run, const ParametryRaportu& r,
                           const std::vector<Rysunek>& rysunki);

} // namespace vireno
