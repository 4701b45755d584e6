#pragma once
// The coefficient table's file: UTF-8 text an engineer edits by hand or through the program.
//
//   ; comment
//   [2.1]                                  kind.technology (technology 0: kinds without a list)
//   ZRODLO = PN-83/B-02482, tablica 4      where the values come from
//   DROBNE_ID_PONAD_0.67 = 1.0; 1.0; 0.6   Sp; Ss; Sw of one soil class, a field may be empty
//
// A position or class the file leaves out is empty. Anything else the reader does not
// understand is an error naming its line: a table read wrongly must never compute.

#include "model/tablica_wspolczynnikow.hpp"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vireno {

// The shipped table's name, in Source/ and in the user's configuration folder.
constexpr std::string_view nazwa_pliku_wspolczynnikow = "wspolczynniki_technologiczne.ini";

// A table file that cannot be read or understood; what() names the file and, for a fault in
// its text, the line.
class BladTablicy : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One coefficient as a person writes it: a decimal number with a dot or a comma, 0 to 2;
// the empty text is no value. Throws std::invalid_argument saying what is wrong.
std::optional<double> czytaj_wspolczynnik(std::string tekst);

// Parses the text; `plik` only names the file in messages. Throws BladTablicy.
TablicaWspolczynnikow tablica_z_tekstu(std::string_view tekst, const std::filesystem::path& plik);
// The table's text, with the explanatory header; tablica_z_tekstu reads it back unchanged.
std::string tekst_tablicy(const TablicaWspolczynnikow& t);

// Throws BladTablicy (also for a missing or unreadable file).
TablicaWspolczynnikow wczytaj_tablice(const std::filesystem::path& plik);
// Writes atomically. Throws BladPliku naming the file.
void zapisz_tablice(const std::filesystem::path& plik, const TablicaWspolczynnikow& t);

// The table the desktop program computes with: the user's copy (the shipped table before the
// copy exists), or, when the copy cannot be read or understood, the shipped table with
// `ostrzezenie` saying why (never an empty table in silence). Throws BladTablicy when the shipped
// table fails too.
struct TablicaProgramu {
    TablicaWspolczynnikow tablica;
    std::string ostrzezenie;
};
TablicaProgramu wczytaj_tablice_programu(const std::filesystem::path& kopia_uzytkownika,
                                         const std::filesystem::path& dostarczona);

} // namespace vireno
