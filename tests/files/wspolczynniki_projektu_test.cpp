// The coefficient row a project carries in its file: written for the pile it belongs to, read
// back exactly, left out for a pile it does not belong to, and kept beside foreign sections.

#include "files/kodowanie.hpp"
#include "files/projekt_plik.hpp"
#include "model/pal.hpp"
#include "pomoc.hpp"

#include <gtest/gtest.h>

namespace vireno {
namespace {

using test::Folder;
using test::oba_separatory;

// A row with a number of every kind the file must keep: whole, two decimals, more decimals
// than the file's usual two, typed 0, and cells left empty.
PozycjaTablicy wiersz(int rodzaj, int technologia) {
    PozycjaTablicy w{rodzaj, technologia, "Biuro – kopia normy, sprawdził J. Łęcki", {}};
    const double Sp[] = {1.0, 1.05, 1.1, 0.9, 0.8, 1.2, 1.3, 0.7, 0.5, 1.5, 0.4, 0.3};
    for (std::size_t i = 0; i < liczba_klas_tablicy; ++i)
        w.klasy[i] = {Sp[i], 0.875, i % 3 == 0 ? 0.0 : 0.6};
    w.klasy[static_cast<std::size_t>(KlasaTablicy::organiczne_miekkie)] = {};
    w.klasy[static_cast<std::size_t>(KlasaTablicy::drobne_luzne)].Ss.reset();
    return w;
}

Projekt projekt_pala(int rodzaj, int technologia) {
    Projekt p = nowy_projekt(0.9, 1);
    p.PILE_TYPE = rodzaj;
    p.PILE_TECHNOLOGY = technologia;
    p.wspolczynniki_projektu = wiersz(rodzaj, technologia);
    return p;
}

std::string tekst_pliku(const std::filesystem::path& plik) {
    return cp1250_na_utf8(test::bajty_pliku(plik));
}

Projekt wczytany(const std::filesystem::path& plik, Separator s) {
    Projekt p;
    wczytaj_projekt(plik, p, 0.9, 1, s);
    return p;
}

TEST(WspolczynnikiProjektu, ZapisOdczytDokladnyDlaKazdegoRodzaju) {
    struct Przypadek {
        int rodzaj, technologia;
        const char* naglowek;
    };
    const Przypadek przypadki[] = {
        {pal_wiercony, 4, "COEFFICIENTS_PILE_TYPE=5\r\nCOEFFICIENTS_PILE_TECHNOLOGY=4\r\n"},
        {pal_cfa, 0, "COEFFICIENTS_PILE_TYPE=11\r\nCOEFFICIENTS_PILE_TECHNOLOGY=0\r\n"},
        {pal_prefabrykowany, 2, "COEFFICIENTS_PILE_TYPE=2\r\nCOEFFICIENTS_PILE_TECHNOLOGY=2\r\n"},
    };
    Folder f;
    for (Separator s : oba_separatory)
        for (const Przypadek& c : przypadki) {
            const std::string opis = std::to_string(c.rodzaj) + "." + std::to_string(c.technologia);
            const Projekt p = projekt_pala(c.rodzaj, c.technologia);
            zapisz_projekt(f / "p.vrn", p, {}, s);
            const std::string tekst = tekst_pliku(f / "p.vrn");
            // After the results, in the window's class order; empty stays empty.
            const std::string sekcja = std::string("[PILE_COEFFICIENTS]\r\n") + c.naglowek +
                                       "COEFFICIENTS_SOURCE=Biuro – kopia normy, sprawdził J. "
                                       "Łęcki\r\n"
                                       "COEFFICIENTS_Sp_NONCOHESIVE_DENSE_FINE_SILTY_SAND=1.00\r\n"
                                       "COEFFICIENTS_Ss_NONCOHESIVE_DENSE_FINE_SILTY_SAND=0.875\r\n"
                                       "COEFFICIENTS_Sw_NONCOHESIVE_DENSE_FINE_SILTY_SAND=0.00\r\n"
                                       "COEFFICIENTS_Sp_NONCOHESIVE_LOOSE_FINE_SILTY_SAND=1.05\r\n";
            EXPECT_NE(tekst.find(sekcja), std::string::npos) << opis << "\n" << tekst;
            EXPECT_GT(tekst.find("[PILE_COEFFICIENTS]"), tekst.find("RESULTS_LOAD_CAPACITY"));
            EXPECT_NE(tekst.find("COEFFICIENTS_Ss_NONCOHESIVE_VERY_LOOSE_FINE_SILTY_SAND=\r\n"
                                 "COEFFICIENTS_Sw_NONCOHESIVE_VERY_LOOSE_FINE_SILTY_SAND=0.60\r\n"),
                      std::string::npos)
                << opis;
            EXPECT_TRUE(tekst.ends_with("COEFFICIENTS_Sp_ORGANIC_SOFT=\r\n"
                                        "COEFFICIENTS_Ss_ORGANIC_SOFT=\r\n"
                                        "COEFFICIENTS_Sw_ORGANIC_SOFT=\r\n"))
                << opis;

            const Projekt q = wczytany(f / "p.vrn", s);
            EXPECT_EQ(q.wspolczynniki_projektu, p.wspolczynniki_projektu) << opis;
            bool zmienione = true;
            sprawdz_zmiany(f / "p.vrn", q, {}, s, zmienione);
            EXPECT_FALSE(zmienione) << opis;
            zapisz_projekt(f / "q.vrn", q, {}, s);
            EXPECT_EQ(test::bajty_pliku(f / "q.vrn"), test::bajty_pliku(f / "p.vrn")) << opis;
        }
}

// A file read into another pile than its row's: the row does not apply, and nothing of it is
// written back (the table's row takes its place when the project computes).
TEST(WspolczynnikiProjektu, WierszInnegoPalaLubBrakWierszaToTablica) {
    struct Przypadek {
        const char* opis;
        std::string_view z, na; // a change of the file's text; nothing: cut from z to the end
    };
    const Przypadek przypadki[] = {
        {"rodzaj zmieniony przez starszy program", "PILE_TYPE=5\r\n", "PILE_TYPE=11\r\n"},
        {"technologia zmieniona", "PILE_TECHNOLOGY=4\r\n", "PILE_TECHNOLOGY=5\r\n"},
        {"plik sprzed wiersza", "[PILE_COEFFICIENTS]", ""},
        {"pal użytkownika", "PILE_TYPE=5\r\n", "PILE_TYPE=1\r\n"},
    };
    Folder f;
    zapisz_projekt(f / "wzor.vrn", projekt_pala(pal_wiercony, 4), {}, Separator::przecinek);
    const std::string wzor = test::bajty_pliku(f / "wzor.vrn");
    for (const Przypadek& c : przypadki) {
        std::string tekst = wzor;
        const std::size_t i = tekst.find(c.z);
        tekst.replace(i, c.na.empty() ? std::string::npos : c.z.size(), c.na);
        test::zapisz_bajty(f / "p.vrn", tekst);
        const Projekt q = wczytany(f / "p.vrn", Separator::przecinek);
        EXPECT_EQ(q.wspolczynniki_projektu, std::nullopt) << c.opis;
        EXPECT_EQ(wiersz_projektu(q), nullptr) << c.opis;
        const std::string zapisany = projekt_do_ini(q, {}, Separator::przecinek).tekst();
        EXPECT_EQ(zapisany.find("COEFFICIENTS_"), std::string::npos) << c.opis;
    }
}

// Keys a later version adds to the section, and sections of other programs, are kept; the
// row's own keys are the writer's, written once.
TEST(WspolczynnikiProjektu, ObceKluczeISekcjeObokWiersza) {
    Folder f;
    for (Separator s : oba_separatory) {
        const Projekt p = projekt_pala(pal_vibro, 0);
        std::string tekst = projekt_do_ini(p, {}, s).tekst();
        tekst += "COEFFICIENTS_CHECKED_BY=K. Nowak\r\n[DUBREL]\r\nSILA=12,5 kN\r\n";
        const std::string_view klucz = "COEFFICIENTS_Sp_COHESIVE_SOLID=1.30";
        tekst.replace(tekst.find(klucz), klucz.size(), "coefficients_sp_cohesive_solid=1,3");
        test::zapisz_bajty(f / "p.vrn", utf8_na_cp1250(tekst));

        const Projekt q = wczytany(f / "p.vrn", s);
        EXPECT_EQ(q.wspolczynniki_projektu, p.wspolczynniki_projektu);
        const std::string zapisany = projekt_do_ini(q, {}, s).tekst();
        EXPECT_TRUE(zapisany.ends_with("COEFFICIENTS_Sw_ORGANIC_SOFT=\r\n"
                                       "COEFFICIENTS_CHECKED_BY=K. Nowak\r\n"
                                       "[DUBREL]\r\nSILA=12,5 kN\r\n"))
            << zapisany;
        EXPECT_EQ(zapisany.find("[PILE_COEFFICIENTS]"), zapisany.rfind("[PILE_COEFFICIENTS]"));
        EXPECT_NE(zapisany.find("COEFFICIENTS_Sp_COHESIVE_SOLID=1.30\r\n"), std::string::npos);
    }
}

} // namespace
} // namespace vireno
