#pragma once
// An Office Open XML package: a zip archive of named parts, written in memory and then
// atomically over the target, so a failed report never leaves a broken document.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vireno {

struct CzescPakietu {
    std::string nazwa; // path inside the package, e.g. "word/document.xml"
    std::string tresc;
};

// The zip archive's bytes; parts in the given order, deflated, each dated `data` at midnight
// (none: the current time).
std::string spakuj(const std::vector<CzescPakietu>& czesci,
                   std::optional<std::chrono::year_month_day> data = std::nullopt);

// The parts of a package unpacked together may not exceed this; the templates hold a few
// hundred kilobytes, and a declared size is believed only up to it.
constexpr std::size_t najwiekszy_pakiet = 32 * 1024 * 1024;

// The parts of a package in archive order. Throws BladPliku naming `zrodlo` when the bytes
// are not a zip archive, a part's name is absolute or steps up ("..") or the parts exceed
// najwiekszy_pakiet.
std::vector<CzescPakietu> rozpakuj(const std::string& bajty, const std::filesystem::path& zrodlo);

// spakuj + zapisz_atomowo; throws BladPliku naming the target.
void zapisz_pakiet(const std::filesystem::path& plik, const std::vector<CzescPakietu>& czesci,
                   std::optional<std::chrono::year_month_day> data = std::nullopt);

} // namespace vireno
