#pragma once
// The Excel report of the results (`zapisz_do_XLSX`): a SpreadsheetML workbook written whole.

#include "engine/obliczenia.hpp"
#include "model/projekt.hpp"
#include "reports/raport_txt.hpp"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

namespace vireno {

// Writes the Excel report. `szablony` is kept for symmetry with the Word report: the workbook
// needs no template. `postep` gets the progress bar's value 0..1000 (may be empty). Throws
// BladPliku naming the file when it cannot be written
// (an existing file is then unchanged).
void zapisz_do_XLSX(const std::filesystem::path& plik, const Obliczenia& o,
                    const ParametryRaportu& r, const std::filesystem::path& szablony,
                    const std::function<void(int)>& postep = {},
                    std::optional<std::chrono::year_month_day> data_pliku = std::nullopt);

// The name chosen in the save dialog with ".xlsx" appended unless it ends in exactly ".xlsx".
std::filesystem::path nazwa_pliku_XLSX(const std::filesystem::path& wybrana);

} // namespace vireno
