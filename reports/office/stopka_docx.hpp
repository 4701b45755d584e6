#pragma once
// The footer of the Word report: the run's date, the program's name and version, and
// "Strona X z Y" counted by Word itself, added to the filled template's package.

#include "engine/obliczenia.hpp"
#include "reports/office/pakiet.hpp"

#include <string>
#include <vector>

namespace vireno {

// Adds the footer part, its relationship and content type, and the reference from the
// document's last section. Throws BladPliku naming `zrodlo` when a part it changes is missing
// or broken.
void dodaj_stopke_DOCX(std::vector<CzescPakietu>& czesci, const WejscieObliczen& w,
                       const std::string& zrodlo);

} // namespace vireno
