#include "app/calc_office.hpp"

#include "files/blad_pliku.hpp"
#include "files/dane_programu.hpp"
#include "reports/office/raport_docx.hpp"
#include "reports/office/raport_xlsx.hpp"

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
    app.add_option("--templates", o.szablony, "Katalog szablonów raportu Word")
        ->capture_default_str();
}

bool zadany_raport_office(const OpcjeOffice& o) {
    return !o.docx.empty() || !o.xlsx.empty();
}

void zapisz_raporty_office(const OpcjeOffice& o, const Obliczenia& run, const ParametryRaportu& r,
                           const std::vector<Rysunek>& rysunki) {
    if (!o.docx.empty() && o.szablony.empty()) throw BladPliku(o.brak_szablonow, {});
    if (!o.docx.empty()) zapisz_do_DOCX(o.docx, run, r, o.szablony, rysunki, {}, o.data);
    if (!o.xlsx.empty()) zapisz_do_XLSX(o.xlsx, run, r, o.szablony, {}, o.data);
}

} // namespace vireno
