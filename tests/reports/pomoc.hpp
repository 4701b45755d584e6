#pragma once
// Helpers of the report tests: projects read as the program reads them, Output rows written
// by hand (distinct values per column, so a swapped column shows), and golden files.

#include "../wspolne/pliki_testowe.hpp"
#include "../wspolne/tablica_programu.hpp"
#include "engine/etapy.hpp"
#include "engine/obliczenia.hpp"
#include "files/projekt_plik.hpp"
#include "model/liczby.hpp"
#include "model/pal.hpp"
#include "model/parametry.hpp"
#include "model/projekt.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace vireno::test {

inline std::filesystem::path fixture(const std::string& nazwa) {
    return std::filesystem::path(VIRENO_FIXTURES) / "reports" / nazwa;
}
inline std::filesystem::path przyklad(const std::string& nazwa) {
    return std::filesystem::path(VIRENO_EXAMPLES) / nazwa;
}

// Opened and derived as the calculation tab does.
inline Projekt projekt_z_pliku(const std::filesystem::path& plik) {
    Projekt p;
    wczytaj_projekt(plik, p, 0.9, 1, Separator::przecinek);
    wyprowadz_parametry(p, testy::tablica_programu(), Separator::przecinek);
    return p;
}

// A run whose Output holds one row per total length 1 … n m: Z = Lc + zh − lz. The values
// and codes are invented, unlike each other (a swapped column shows), and planted with halves
// (x.125, x.375, x.5) that the report's fields round away from zero.
inline Obliczenia przebieg(const Projekt& p, int n, bool grupa, int liczba_pali = 1) {
    Obliczenia o;
    o.wejscie = utworz_wejscie(p, Separator::przecinek);
    o.srednica = geometria_pala(p, Separator::przecinek).srednica;
    const double zh = na_liczbe(p.PILE_HEAD_Z, Separator::przecinek);
    const double lz = na_liczbe(p.PILE_HEAD_IN_FOUNDATION, Separator::przecinek);
    for (int i = 1; i <= n; ++i) {
        WierszOutput w;
        w.Lc = i;
        w.Z = zaokraglij_001(i + zh - lz);
        w.L = zaokraglij_001(w.Z - zh);
        w.Np = 100.0 * i + 0.125;
        w.Ns = 40.0 * i + 0.5;
        w.Tn = grupa ? -12.345 : 0.0;
        w.Nt = *w.Np + *w.Ns + *w.Tn;
        w.Nw = 20.0 * i + 0.375;
        w.Warunek = i % 3 - 1;
        w.Warunek2 = i % 2 + 1;
        w.Uwaga = komunikat_warunku(*w.Warunek);
        w.Uwaga2 = komunikat_warunku2(*w.Warunek2);
        if (grupa) {
            w.Ntgr = 0.9 * *w.Nt;
            w.Nwgr = 0.8 * *w.Nw;
            w.NNtgr = liczba_pali * *w.Ntgr;
            w.NNwgr = liczba_pali * *w.Nwgr;
            w.NtFz = 500.0 * i;
            w.NwFz = 60.0 * i;
            w.Warunek4 = i % 2;
            w.Warunek5 = i % 3 == 0 ? 1 : 0;
            w.Uwaga4 = komunikat_warunku4(*w.Warunek4);
            w.Uwaga5 = komunikat_warunku5(*w.Warunek5);
        } else {
            w.Ntgr = w.Nt;
            w.Nwgr = w.Nw;
        }
        o.Output.wstaw(w);
    }
    return o;
}

// A golden file: UTF-8 with LF line ends, one line per report line.
inline std::vector<std::string> wzorzec(const std::string& nazwa) {
    std::ifstream we(fixture(nazwa), std::ios::binary);
    EXPECT_TRUE(we) << "brak pliku wzorcowego " << nazwa;
    std::vector<std::string> linie;
    for (std::string l; std::getline(we, l);)
        linie.push_back(l);
    return linie;
}

// Line by line, so that a failure names the first line that differs.
inline void porownaj_z_wzorcem(const std::vector<std::string>& linie, const std::string& nazwa) {
    const auto oczekiwane = wzorzec(nazwa);
    for (std::size_t i = 0; i < linie.size() && i < oczekiwane.size(); ++i)
        ASSERT_EQ(linie[i], oczekiwane[i]) << nazwa << ", wiersz " << i + 1;
    EXPECT_EQ(linie.size(), oczekiwane.size()) << nazwa;
}

} // namespace vireno::test
