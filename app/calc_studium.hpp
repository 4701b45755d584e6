#pragma once
// The pile study of vireno-calc (--study): the project computed with other kinds,
// technologies and sizes of pile, each at the shortest length carrying the required capacity.

#include "engine/studium.hpp"
#include "model/liczby.hpp"
#include "model/projekt.hpp"
#include "model/tablica_wspolczynnikow.hpp"

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

namespace vireno {

struct OpcjeStudiumCalc {
    bool wlaczone = false;             // --study
    std::string rodzaje;               // --study-kinds; empty: every kind and technology
    std::string rozmiary;              // --study-sizes; empty: the project's size
    std::optional<std::string> nt, nw; // --study-nt, --study-nw (kN)
};

// The options, each but --study needing it; their values are checked as they are parsed.
void dodaj_opcje_studium(CLI::App& app, OpcjeStudiumCalc& o);

// Runs the study of `p` (as read, its coefficients chosen) with `tablica`, the table another
// pile takes its row from, and prints it. Returns 0 when the study ran, 1 when nothing
// requires a capacity, 2 when the project with its own pile does not validate. Throws
// BladKonwersji for a text of the project that does not convert.
int uruchom_studium(const OpcjeStudiumCalc& o, Projekt p, const TablicaWspolczynnikow& tablica,
                    Separator sep, int dokladnosc, bool json,
                    const std::vector<std::string>& ostrzezenia);

} // namespace vireno
