#pragma once
// The results block of the project file from a run.

#include "engine/obliczenia.hpp"
#include "files/projekt_plik.hpp"

#include <vector>

namespace vireno {

// One row per visible Output row, in table order (after a run: the results scope the user
// chose); empty columns read as 0.
std::vector<WynikDlugosci> wyniki_do_pliku(const Obliczenia& o);

} // namespace vireno
