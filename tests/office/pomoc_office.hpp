#pragma once
// Helpers of the Word and Excel report tests: projects calculated as the program does, and the
// parts of a written package read back.

#include "../wspolne/pliki_testowe.hpp"
#include "../wspolne/tablica_programu.hpp"
#include "engine/obliczenia.hpp"
#include "files/plik.hpp"
#include "files/projekt_plik.hpp"
#include "model/parametry.hpp"
#include "model/projekt.hpp"
#include "reports/office/pakiet.hpp"
#include "reports/raport_txt.hpp"
#include "reports/tresc_raportu.hpp"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <string>

namespace vireno::test {

inline std::filesystem::path przyklad_office(const std::string& nazwa) {
    if (nazwa.starts_with("fixture:"))
        return std::filesystem::path(VIRENO_FIXTURES) / "office" / nazwa.substr(8);
    return std::filesystem::path(VIRENO_EXAMPLES) / nazwa;
}

struct Policzony {
    Projekt p;
    Obliczenia o;
    ParametryRaportu r;
};

// Opened, derived and calculated as the desktop program does; the whole range of lengths.
inline Policzony policz(const std::string& nazwa) {
    Policzony w;
    wczytaj_projekt(przyklad_office(nazwa), w.p, 0.9, 1, Separator::przecinek);
    wyprowadz_parametry(w.p, testy::tablica_programu(), Separator::przecinek);
    WynikObliczen wynik = oblicz(w.p, testy::tablica_programu(), Separator::przecinek);
    EXPECT_TRUE(wynik.walidacja.poprawny) << nazwa;
    w.o = std::move(wynik.obliczenia);
    w.r.zakres = przedzial_wynikow(w.o).value_or(PrzedzialDlugosci{});
    return w;
}

// Texts a test changed after the run, taken into the run as if it had been computed with them.
inline void przyjmij_teksty(Policzony& w) {
    w.o.wejscie = utworz_wejscie(w.p, Separator::przecinek);
}

inline std::string czesc(const std::filesystem::path& plik, const std::string& nazwa) {
    for (const CzescPakietu& c : rozpakuj(wczytaj_bajty(plik), plik))
        if (c.nazwa == nazwa) return c.tresc;
    ADD_FAILURE() << "brak części " << nazwa << " w " << plik;
    return {};
}

inline void parsuj(pugi::xml_document& d, const std::string& xml) {
    const auto wynik =
        d.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    ASSERT_TRUE(wynik) << wynik.description();
}

} // namespace vireno::test
