#pragma once
// Text files of lines as the reports write them: every line ended by CR LF, in Windows-1250 or
// in UTF-8 with a byte-order mark.

#include "files/kodowanie.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace vireno {

// The lines joined, each followed by CR LF (UTF-8). A CR or LF inside a line becomes a blank,
// so that no input text can start a line of its own.
std::string polacz_linie(const std::vector<std::string>& linie);

// The joined lines as the file holds them: in Windows-1250 ("?" for a character the code page
// lacks), or in UTF-8 after a byte-order mark (the mark tells editors the encoding).
std::string bajty_linii(const std::vector<std::string>& linie, KodowanieTekstu k);

// bajty_linii written atomically. Throws BladPliku naming the file.
void zapisz_linie(const std::filesystem::path& plik, const std::vector<std::string>& linie,
                  KodowanieTekstu k);

// The number of characters (not bytes) of a UTF-8 text.
std::size_t liczba_znakow(const std::string& tekst);

// The text followed by blanks up to `szerokosc` characters; a longer text is left as it is.
std::string dopelnij(std::string tekst, std::size_t szerokosc);

} // namespace vireno
