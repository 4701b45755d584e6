/*
 * Registers the --docx, --xlsx and --templates options and prefills the templates folder from the
 * first data folder that holds every template file. When none does, it keeps a description of
 * where it looked, so that a later Word report can name those places.
 */
#include "app/calc_office.hpp"

#include "files/dane_programu.hpp"

namespace vireno {

void dodaj_opcje_office(CLI::App& app, OpcjeOffice& o) {
    app.add_option("--docx", o.docx, "Zapisz raport programu Word (.docx) do pliku");
    app.add_option("--xlsx", o.xlsx, "Zapisz raport programu Excel (.xlsx) do pliku");
    const auto kandydaci = katalogi_danych(katalog_programu());
    const auto dane = znajdz_katalog_danych(kandydaci, pliki_szablonow);
    if (dane.empty())
        o.brak_szablonow = opis_braku_danych(kandydaci, pliki_szablonow);
    else
        o.szablony = (dane / "szablony").string();
    // Registered after the prefill, so the folder found shows as the default in the help, and a
    // --templates value given on the command line replaces it.
    app.add_option("--templates", o.szablony, "Katalog szablonów raportu Word")
        ->capture_default_str();
}

bool zadany_raport_office(const OpcjeOffice& o) {
    return !o.docx.empty() || !o.xlsx.empty();
}

} // namespace vireno
