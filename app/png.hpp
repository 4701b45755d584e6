#pragma once
// The PNG options of vireno-calc: the soil profile and both capacity charts of a computed
// project, each as the desktop program shows it (charts with the last length selected),
// rendered without a display.

#include "engine/obliczenia.hpp"
#include "model/liczby.hpp"
#include "model/projekt.hpp"

#include <CLI/CLI.hpp>
#include <string>

namespace vireno {

struct OpcjePng {
    std::string profil; // --png-profile
    std::string nt;     // --png-nt
    std::string nw;     // --png-nw
};

void dodaj_opcje_png(CLI::App& app, OpcjePng& o);

// Writes the requested pictures; does nothing when none is requested. Throws BladPliku when a
// file cannot be written, BladKonwersji for a head or water input that does not convert.
void zapisz_png(const OpcjePng& o, const Projekt& p, const Obliczenia& run, int dokladnosc,
                Separator sep);

} // namespace vireno
