#pragma once
// The soil profile as a sequence of AutoCAD command-line entries: one entry per line, an empty
// line is an Enter. One metre of depth is 100 drawing units, y grows upward.

#include "engine/obliczenia.hpp"
#include "model/liczby.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace vireno {

// The entries in order (UTF-8, without line ends), drawing the profile a run was computed
// with. Numbers shown as texts in the drawing use `sep`. Throws NaruszenieZalozen for a
// profile deeper than the engine computes (its ticks would not end).
std::vector<std::string> linie_skryptu(const WejscieObliczen& w, Separator sep);

// The script as it reaches the clipboard: the entries with CR LF, passed through Windows-1250
// so a character the code page lacks reads "?".
std::string skrypt_autocad(const WejscieObliczen& w, Separator sep);

// The script file: Windows-1250, CR LF, replacing an existing file. Throws BladPliku naming
// the file (and what linie_skryptu throws, before anything is written).
void zapisz_skrypt_autocad(const std::filesystem::path& plik, const WejscieObliczen& w,
                           Separator sep);

} // namespace vireno
