#pragma once
// Where the programs find their read-only data (pictures, manuals, the settings template, the
// Word templates and whatever else Source/ ships): Source/ beside the executable (the build
// tree, or a copy carried with its data), else ../share/vireno relative to it (an installed
// program), in that order. Writable data lives in the user's configuration folder instead.

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vireno {

// The Word report's templates, relative to the data folder.
inline constexpr std::array<std::string_view, 4> pliki_szablonow{
    "szablony/doc_p.docx", "szablony/doc_pr.docx", "szablony/doc_g.docx", "szablony/doc_gr.docx"};

// Every data file the desktop program needs before its window opens.
inline constexpr std::array<std::string_view, 10> pliki_danych{
    "off.bmp",          "on.bmp",           "setup.ini",
    "Instrukcja.pdf",   "Broszura.pdf",     "wspolczynniki_technologiczne.ini",
    pliki_szablonow[0], pliki_szablonow[1], pliki_szablonow[2],
    pliki_szablonow[3]};

// The folder of the running program's executable.
std::filesystem::path katalog_programu();

// The folders that may hold the data of a program in `katalog_programu`, in the order tried.
std::vector<std::filesystem::path> katalogi_danych(const std::filesystem::path& katalog_programu);

// The first of `pliki` missing from `katalog`; empty when all are there.
std::string brakujacy_plik(const std::filesystem::path& katalog,
                           std::span<const std::string_view> pliki);

// The first of `kandydaci` holding every one of `pliki`; empty when none does.
std::filesystem::path znajdz_katalog_danych(std::span<const std::filesystem::path> kandydaci,
                                            std::span<const std::string_view> pliki);

// Why no candidate serves: each folder looked in, with the first file missing there.
std::string opis_braku_danych(std::span<const std::filesystem::path> kandydaci,
                              std::span<const std::string_view> pliki);

} // namespace vireno
