#pragma once
// The drawing outputs of vireno-calc (--pdf, --png-*, and the pictures of --docx) draw with Qt
// Gui, and the Word and Excel reports (--docx, --xlsx) are zipped with libzip, which loads
// libcrypto: their libraries take most of a process's start. A plain calculation must not load
// them, so vireno-calc carries neither the drawings nor the Word and Excel writers: a command
// line that asks for one of them is handed whole to vireno-calc-grafika, the same program with
// both linked in, installed beside it. Each of the two programs defines rysunki() once.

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

// Whether the command line asks for an output that vireno-calc-grafika alone writes.
bool dla_programu_rysunkow(const OpcjePdf& pdf, const OpcjePng& png, const OpcjeOffice& office);

// The outputs of vireno-calc-grafika this program writes itself; none in vireno-calc.
struct Rysunki {
    std::vector<std::string> (*sprawdz_pdf)(const OpcjePdf&, const Obliczenia&,
                                            Separator) = nullptr;
    void (*pdf)(const OpcjePdf&, const Obliczenia&, PrzedzialDlugosci, int, Separator) = nullptr;
    void (*png)(const OpcjePng&, const Obliczenia&, int, Separator) = nullptr;
    // The Word report's pictures for a total pile length.
    std::vector<Rysunek> (*docx)(const Obliczenia&, double, int, Separator) = nullptr;
    void (*office)(const OpcjeOffice&, const Obliczenia&, const ParametryRaportu&,
                   const std::vector<Rysunek>&) = nullptr;
};
Rysunki rysunki();

// Replaces this process by vireno-calc-grafika found beside the running executable, with the
// same arguments, so that output and exit status are that program's. Returns only when it
// cannot be started, after saying so on standard error.
void przekaz_programowi_rysunkow(char** argv);

} // namespace vireno
