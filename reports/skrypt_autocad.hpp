#pragma once
// The soil profile as a sequence of AutoCAD command-line entries: one entry per line, an empty
// line is an Enter. One metre of depth is 100 drawing units, y grows upward.

#include "model/liczby.hpp"
#include "model/projekt.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace vireno {

// The entries in order (UTF-8, without line ends). Numbers shown as texts in the drawing use
// `sep`. Throws BladKonwersji for a ground level or water depth that is not a number, and
// NaruszenieZalozen for a profile deeper than the engine computes (its ticks would not end).
std::vector<std::string> linie_skryptu(const Projekt& p, Separator sep);

// The script as it reaches the clipboard: the entries with CR LF, passed through Windows-1250
// so a character the code page lacks reads "?".
std::string skrypt_autocad(const Projekt& p, Separator sep);

// The script file: Windows-1250, CR LF, replacing an existing file. Throws BladPliku naming
// the file (and what linie_skryptu throws, before anything is written).
void zapisz_skrypt_autocad(const std::filesystem::path& plik, const Projekt& p, Separator sep);

} // namespace vireno
