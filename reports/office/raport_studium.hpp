#pragma once
// The pile study exported: its table (and the chart, when drawn) as a Word document and as an
// Excel workbook, written by the same writers as the results reports.

#include "reports/rysunek.hpp"
#include "reports/tabela_studium.hpp"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vireno {

// `opis`: the lines above the table (the title, the project, the requirement). Below the table
// each pile refused or without a length is listed with why, then the chart. Throws BladPliku
// naming the file when it cannot be written (an existing file is then unchanged).
void zapisz_studium_DOCX(const std::filesystem::path& plik, const std::vector<std::string>& opis,
                         const TabelaStudium& t, const std::optional<Rysunek>& wykres,
                         std::optional<std::chrono::year_month_day> data_pliku = std::nullopt);
void zapisz_studium_XLSX(const std::filesystem::path& plik, const std::vector<std::string>& opis,
                         const TabelaStudium& t, const std::optional<Rysunek>& wykres,
                         std::optional<std::chrono::year_month_day> data_pliku = std::nullopt);

} // namespace vireno
