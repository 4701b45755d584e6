#pragma once
// The Word report of the results (`zapisz_do_DOCX`): our own .docx templates filled in place.

#include "engine/obliczenia.hpp"
#include "model/projekt.hpp"
#include "reports/raport_txt.hpp"
#include "reports/rysunek.hpp"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vireno {

// Writes the Word report. `szablony`: the folder holding the four templates. `rysunki`: the
// pictures placed after the capacity table, each in its own paragraph at its printed size (the
// profile and the capacity charts; none leaves their place out). `postep` gets the progress
// bar's value 0..1000 as the report is written (may be empty). Throws BladPliku naming the file
// when it cannot be written or a template is missing (an existing file is then unchanged).
void zapisz_do_DOCX(const std::filesystem::path& plik, const Obliczenia& o,
                    const ParametryRaportu& r, const std::filesystem::path& szablony,
                    const std::vector<Rysunek>& rysunki,
                    const std::function<void(int)>& postep = {},
                    std::optional<std::chrono::year_month_day> data_pliku = std::nullopt);

// The template's file name: "doc_p.docx", "doc_pr.docx" (open-ended steel pipe), "doc_g.docx",
// "doc_gr.docx" (a group).
std::string nazwa_szablonu_DOCX(const Projekt& p);

// The name chosen in the save dialog with ".docx" appended unless it ends in exactly ".docx".
std::filesystem::path nazwa_pliku_DOCX(const std::filesystem::path& wybrana);

} // namespace vireno
