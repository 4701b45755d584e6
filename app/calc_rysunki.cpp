/*
 * Registers the PNG and PDF options and decides whether a command line needs vireno-calc-grafika.
 * When it does, the running process is replaced by that program with the same arguments.
 */
#include "app/calc_rysunki.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <unistd.h>

namespace vireno {

void dodaj_opcje_png(CLI::App& app, OpcjePng& o) {
    app.add_option("--png-profile", o.profil, "Przekrój geotechniczny do pliku PNG");
    app.add_option("--png-nt", o.nt, "Wykres przyrostu nośności na wciskanie do pliku PNG");
    app.add_option("--png-nw", o.nw, "Wykres przyrostu nośności na wyciąganie do pliku PNG");
}

void dodaj_opcje_pdf(CLI::App& app, OpcjePdf& o) {
    auto* pdf = app.add_option("--pdf", o.plik, "Zapisz wydruk wyników do pliku PDF");
    // Comma-separated numbers from 1 to 5; like --length, it is refused by CLI11 unless --pdf is
    // also given.
    app.add_option("--parts", o.czesci,
                   "Części wydruku PDF: 1 tekstowa, 2 fundament zastępczy, 3 parametry pośrednie "
                   "pala, 4 parametry pośrednie fundamentu, 5 graficzna (domyślnie wszystkie)")
        ->delimiter(',')
        ->check(CLI::Range(1, 5))
        ->needs(pdf);
    app.add_option("--length", o.dlugosc,
                   "Długość pala części graficznej wydruku [m] (domyślnie ostatnia obliczona)")
        ->needs(pdf);
}

bool dla_programu_rysunkow(const OpcjePdf& pdf, const OpcjePng& png, const OpcjeOffice& office) {
    // Any PDF, PNG, Word or Excel output sends the whole run to the drawing program.
    return !pdf.plik.empty() || !png.profil.empty() || !png.nt.empty() || !png.nw.empty() ||
           zadany_raport_office(office);
}

void przekaz_programowi_rysunkow(char** argv) {
    // The running executable, not argv[0]: a program found through PATH or a link finds its
    // helper beside itself.
    std::error_code blad;
    // The Linux /proc link of the running process; when it cannot be read, execv is not tried and
    // the read error is the one reported.
    const auto program = std::filesystem::read_symlink("/proc/self/exe", blad);
    const auto pomocnik = program.parent_path() / "vireno-calc-grafika";
    if (!blad) {
        // execv returns only on failure, and its errno becomes the message printed below.
        execv(pomocnik.c_str(), argv);
        blad.assign(errno, std::generic_category());
    }
    std::cerr << "Nie można uruchomić programu " << pomocnik.string() << ": " << blad.message()
              << '\n';
}

} // namespace vireno
