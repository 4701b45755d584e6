#pragma once
// The drawing outputs of vireno-calc (--pdf, --png-*, and the pictures of --docx) draw with Qt
// Gui, whose libraries take most of a process's start. A plain calculation must not load them,
// so vireno-calc carries no drawing code: a command line that asks for a drawing is handed whole to
// vireno-calc-grafika, the same program with the drawings linked in, installed beside it.
// Each of the two programs defines rysunki() once.

#include "app/calc_office.hpp"
#include "app/calc_pdf.hpp"
#include "engine/obliczenia.hpp"
#include "model/liczby.hpp"
#include "model/projekt.hpp"
#include "reports/rysunek.hpp"
#include "reports/tresc_raportu.hpp"

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace vireno {

struct OpcjePng {
    std::string profil; // --png-profile
    std::string nt;     // --png-nt
    std::string nw;     // --png-nw
};

void dodaj_opcje_png(CLI::App& app, OpcjePng& o);

bool zadane_rysunki(const OpcjePdf& pdf, const OpcjePng& png, const OpcjeOffice& office);

// The drawing outputs this program writes itself; none in vireno-calc.
struct Rysunki {
    std::vector<std::string> (*sprawdz_pdf)(const OpcjePdf&, const Obliczenia&,
                                            Separator) = nullptr;
    void (*pdf)(const OpcjePdf&, const Obliczenia&, PrzedzialDlugosci, int, Separator) = nullptr;
    void (*png)(const OpcjePng&, const Obliczenia&, int, Separator) = nullptr;
    // The Word report's pictures for a total pile length.
    std::vector<Rysunek> (*docx)(const Obliczenia&, double, int, Separator) = nullptr;
};
Rysunki rysunki();

// Replaces this process by vireno-calc-grafika found beside the running executable, with the
// same arguments, so that output and exit status are that program's. Returns only when it
// cannot be started, after saying so on standard error.
void przekaz_programowi_rysunkow(char** argv);

} // namespace vireno
