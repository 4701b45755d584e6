#pragma once
// The coefficient table the program ships, read once for all tests of a suite.

#include "files/plik_wspolczynnikow.hpp"

#include <filesystem>

namespace vireno::testy {

inline const TablicaWspolczynnikow& tablica_programu() {
    static const TablicaWspolczynnikow t =
        wczytaj_tablice(std::filesystem::path(VIRENO_ZRODLO) / nazwa_pliku_wspolczynnikow);
    return t;
}

} // namespace vireno::testy
