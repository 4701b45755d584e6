#include "files/blad_pliku.hpp"
#include "files/kodowanie.hpp"
#include "pomoc.hpp"
#include "reports/raport_txt.hpp"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <optional>

namespace vireno {
namespace {

using test::fixture;
using test::porownaj_z_wzorcem;
using test::projekt_z_pliku;
using test::przebieg;
using test::przyklad;

ParametryRaportu zakres(double od, double do_, int dokladnosc = 2) {
    return {{od, do_}, dokladnosc, Separator::przecinek, {}};
}

// A driven prefabricated pile, single, without fill or negative friction, with water; the
// lengths 3 … 6 m out of 1 … 8 m.
TEST(RaportTXT, PalPojedynczy) {
    const Projekt p = projekt_z_pliku(przyklad("pal_pojedynczy.vrn"));
    porownaj_z_wzorcem(linie_TXT(przebieg(p, 8, false), zakres(3, 6)), "pal_pojedynczy.txt");
}

// A group with fresh fill in layer 1 and negative friction in layers 1 to 3 (the tn column
// is printed), prefabricated pile: the replacement-foundation sections.
TEST(RaportTXT, GrupaZTarciemNegatywnym) {
    const Projekt p = projekt_z_pliku(przyklad("grupa_tarcie_negatywne.vrn"));
    porownaj_z_wzorcem(linie_TXT(przebieg(p, 14, true, 6), zakres(5, 7)),
                       "grupa_tarcie_negatywne.txt");
}

// A user pile in a group: thirteen parameter lines (the shorter labels from 10 on), fill and
// negative friction switched on with 0 layers, no foundation coefficient, a 25-character
// soil name, capacities without decimals.
TEST(RaportTXT, PalUzytkownikaWGrupieBezMiejscDziesietnych) {
    const Projekt p = projekt_z_pliku(fixture("pal_uzytkownika_grupa.vrn"));
    porownaj_z_wzorcem(linie_TXT(przebieg(p, 6, true, 4), zakres(2, 4, 0)),
                       "pal_uzytkownika_grupa.txt");
}

// A soil value typed over the standard's carries an asterisk in place of its field's leading
// blank, and a footnote explains it; the other rows and columns keep their places.
TEST(RaportTXT, WartosciPrzyjetePrzezProjektanta) {
    Projekt p = projekt_z_pliku(przyklad("grupa_tarcie_negatywne.vrn"));
    const auto bez = linie_TXT(przebieg(p, 14, true, 6), zakres(5, 7));
    p.Input[1].Q = 1234.0;
    p.Input[1].ZmianaQ = 1;
    p.Input[0].ZmianaTn = 1;
    const auto z = linie_TXT(przebieg(p, 14, true, 6), zakres(5, 7));
    const auto wiersz = [](const std::vector<std::string>& l, const char* nazwa) {
        for (const std::string& x : l)
            if (x.find(nazwa) != std::string::npos && x.find("     ") == 0) return x;
        return std::string();
    };
    const std::string drugi = wiersz(z, p.Input[1].Nazwa.c_str());
    ASSERT_FALSE(drugi.empty());
    EXPECT_NE(drugi.find("1234.0*"), std::string::npos) << drugi;
    EXPECT_EQ(drugi.size(), wiersz(bez, p.Input[1].Nazwa.c_str()).size());
    // tn of the first layer: its only mark, its row as long as before.
    const std::string pierwszy = wiersz(z, p.Input[0].Nazwa.c_str());
    EXPECT_EQ(std::count(pierwszy.begin(), pierwszy.end(), '*'), 1) << pierwszy;
    EXPECT_EQ(pierwszy.size(), wiersz(bez, p.Input[0].Nazwa.c_str()).size());
    EXPECT_EQ(std::count(z.begin(), z.end(), "     * Wartość przyjęta przez projektanta"), 1);
    EXPECT_EQ(std::count(bez.begin(), bez.end(), "     * Wartość przyjęta przez projektanta"), 0);
    EXPECT_EQ(z.size(), bez.size() + 2);
}

// The same lines with CR LF in either encoding: Windows-1250 as it is, UTF-8 after its mark.
TEST(RaportTXT, PlikWKodowaniuZCrLf) {
    const Projekt p = projekt_z_pliku(przyklad("pal_pojedynczy.vrn"));
    const Obliczenia o = przebieg(p, 8, false);
    std::string linie;
    for (const auto& l : linie_TXT(o, zakres(3, 6)))
        linie += l + "\r\n";
    struct Przypadek {
        KodowanieTekstu kodowanie;
        std::string bajty;
        std::string poczatek;
    };
    const Przypadek przypadki[] = {
        {KodowanieTekstu::cp1250, utf8_na_cp1250(linie), "Vireno 1.0 - WYDRUK WYNIK\xD3W\r\n"},
        {KodowanieTekstu::utf8, "\xEF\xBB\xBF" + linie,
         "\xEF\xBB\xBFVireno 1.0 - WYDRUK WYNIK\xC3\x93W\r\n"},
    };
    test::Folder folder;
    for (const Przypadek& k : przypadki) {
        const auto plik = folder / "wyniki.txt";
        zapisz_do_TXT(plik, o, zakres(3, 6), k.kodowanie);
        const std::string bajty = test::bajty_pliku(plik);
        EXPECT_EQ(bajty, k.bajty);
        EXPECT_EQ(bajty.substr(0, k.poczatek.size()), k.poczatek);
    }
}

TEST(RaportTXT, ZnakiSpozaStronyKodowejITytulWJednejLinii) {
    Projekt p = projekt_z_pliku(przyklad("pal_pojedynczy.vrn"));
    p.FILE_TITLE = "Most π\r\nna rzece";
    test::Folder folder;
    zapisz_do_TXT(folder / "r.txt", przebieg(p, 8, false), zakres(3, 6), KodowanieTekstu::cp1250);
    const std::string bajty = test::bajty_pliku(folder / "r.txt");
    EXPECT_NE(bajty.find("\r\n  Most ?  na rzece\r\n"), std::string::npos);
}

TEST(RaportTXT, BladyNieZostawiajaPliku) {
    Projekt p = projekt_z_pliku(przyklad("pal_pojedynczy.vrn"));
    const Obliczenia o = przebieg(p, 8, false);
    test::Folder folder;

    // A folder that does not exist: the message names the file.
    const auto brak = folder / "brak" / "wyniki.txt";
    try {
        zapisz_do_TXT(brak, o, zakres(3, 6), KodowanieTekstu::utf8);
        ADD_FAILURE() << "brak wyjątku";
    } catch (const BladPliku& b) {
        EXPECT_NE(std::string(b.what()).find(brak.string()), std::string::npos) << b.what();
    }

    // The report reads the run's own inputs: an edit made since changes nothing in it.
    const auto przed = linie_TXT(o, zakres(3, 6));
    p.PILE_HEAD_IN_FOUNDATION = "abc";
    p.FILE_TITLE = "Inny tytuł";
    EXPECT_EQ(linie_TXT(o, zakres(3, 6)), przed);
}

// The office heads the report when the settings name it; the project's identity follows the
// heading, with the run's date when it has one.
TEST(RaportTXT, BiuroMetrykaIDataObliczen) {
    Projekt p = projekt_z_pliku(przyklad("pal_pojedynczy.vrn"));
    p.OBJECT_NAME = "Hala H-2";
    p.PROJECT_NUMBER = "17/2026";
    p.DESIGNER = "Jan Łęcki";
    Obliczenia o = przebieg(p, 8, false);
    struct Przypadek {
        std::string firma;
        std::optional<std::chrono::year_month_day> data;
        std::vector<std::string> poczatek;
    };
    using namespace std::chrono;
    const Przypadek przypadki[] = {
        {"Biuro Projektowe Pale s.c.",
         year{2026} / 3 / 5,
         {"Biuro Projektowe Pale s.c.", "Vireno 1.0 - WYDRUK WYNIKÓW", std::string(linia_autora),
          std::string(20, '_'), "", "  Obiekt:         Hala H-2", "  Nr projektu:    17/2026",
          "  Projektant:     Jan Łęcki", "  Sprawdzający:   ", "  Data obliczeń:  05.03.2026", "",
          "", "TYTUŁ OBLICZEŃ"}},
        {"",
         std::nullopt,
         {"Vireno 1.0 - WYDRUK WYNIKÓW", std::string(linia_autora), std::string(20, '_'), "",
          "  Obiekt:         Hala H-2", "  Nr projektu:    17/2026", "  Projektant:     Jan Łęcki",
          "  Sprawdzający:   ", "", "", "TYTUŁ OBLICZEŃ"}},
    };
    for (const Przypadek& c : przypadki) {
        o.wejscie = utworz_wejscie(p, Separator::przecinek, c.data);
        ParametryRaportu r = zakres(3, 6);
        r.nazwa_firmy = c.firma;
        auto linie = linie_TXT(o, r);
        linie.resize(std::min(linie.size(), c.poczatek.size()));
        EXPECT_EQ(linie, c.poczatek) << c.firma;
    }
}

TEST(RaportTXT, RozszerzenieNazwyPliku) {
    EXPECT_EQ(nazwa_pliku_TXT("wyniki"), "wyniki.txt");
    EXPECT_EQ(nazwa_pliku_TXT("/dane/wyniki.txt"), "/dane/wyniki.txt");
    EXPECT_EQ(nazwa_pliku_TXT("wyniki.TXT"), "wyniki.TXT.txt");
    EXPECT_EQ(nazwa_pliku_TXT("wyniki.txt.bak"), "wyniki.txt.bak.txt");
}

} // namespace
} // namespace vireno
