#include "model/pal.hpp"
#include "pomoc.hpp"
#include "reports/tresc_raportu.hpp"

#include <gtest/gtest.h>

namespace vireno {
namespace {

using test::projekt_z_pliku;
using test::przebieg;
using test::przyklad;

const std::string blad(komunikat_przedzialu);

TEST(Przedzial, PolaStartoweToPierwszaIOstatniaDlugoscWCalychMetrach) {
    Obliczenia o;
    for (double lc : {2.5, 3.5, 4.5}) {
        WierszOutput w;
        w.Z = lc;
        w.Lc = lc;
        o.Output.wstaw(w);
    }
    const auto p = przedzial_wynikow(o);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->od, 2); // halves to even
    EXPECT_EQ(p->do_, 4);
    // Only the visible rows count.
    o.Output.ogranicz(3.0, 4.0);
    EXPECT_EQ(przedzial_wynikow(o)->od, 4);
    o.Output.ogranicz(10.0, 11.0);
    EXPECT_FALSE(przedzial_wynikow(o));
}

// Red in the grid, the charts and every report: a checked condition at or below 0 only.
TEST(KolorWerdyktu, CzerwonaTylkoOcenionaNiepoprawnaDlugosc) {
    struct Przypadek {
        std::optional<int> w1, w2;
        bool niepoprawna;
    };
    const Przypadek przypadki[] = {
        {1, 1, false},
        {1, 2, false},
        {2, 3, false},
        {1, 4, false},
        {1, 0, true},
        {0, 1, true},
        {-2, 1, true},
        {1, -5, true},
        {-3, -1, true},
        {-1, {}, true},
        {1, {}, false},
        // Without the norm analysis nothing was judged.
        {{}, {}, false},
    };
    for (const auto& p : przypadki) {
        WierszOutput w;
        w.Nt = w.Ntgr = 100; // a length that carries; capacities at or below 0 in the verdict test
        if (p.w1) w.Warunek = *p.w1;
        if (p.w2) w.Warunek2 = *p.w2;
        EXPECT_EQ(dlugosc_niepoprawna(w), p.niepoprawna)
            << p.w1.value_or(99) << " " << p.w2.value_or(99);
    }
}

TEST(Przedzial, JedenKomunikatNaKazdyNieudanyTest) {
    const Projekt p = projekt_z_pliku(przyklad("pal_pojedynczy.vrn"));
    const Obliczenia o = przebieg(p, 13, false); // lengths 1 … 13 m
    struct Przypadek {
        const char *od, *do_;
        std::size_t komunikatow;
    };
    const Przypadek przypadki[] = {
        {"1", "13", 0}, {"5", "5", 0}, {"0", "13", 1}, {"1", "14", 1}, {"7", "5", 1},
        {"", "14", 2},  {"", "", 2},   {"0", "14", 2}, {"14", "0", 1}, {"2,5", "12,5", 0},
    };
    for (const auto& k : przypadki) {
        const auto komunikaty = sprawdz_przedzial(k.od, k.do_, o, Separator::przecinek);
        EXPECT_EQ(komunikaty, std::vector<std::string>(k.komunikatow, blad))
            << "od " << k.od << " do " << k.do_;
    }
    // Nothing computed: no range can be saved.
    EXPECT_EQ(sprawdz_przedzial("1", "2", Obliczenia{}, Separator::przecinek).size(), 2u);
    EXPECT_THROW(sprawdz_przedzial("x", "2", o, Separator::przecinek), BladKonwersji);
}

TEST(Przedzial, DlugosciCalkowitePrzeliczaneNaGlebokosciPodstawy) {
    // PILE_HEAD_Z 1.00, PILE_HEAD_IN_FOUNDATION 0.10: "od" 5 "do" 12 is Z 5.90 … 12.90.
    const Projekt p = projekt_z_pliku(przyklad("grupa_tarcie_negatywne.vrn"));
    const Obliczenia o = przebieg(p, 15, true);
    const auto wiersze = wiersze_raportu(o, {5, 12});
    ASSERT_EQ(wiersze.size(), 8u);
    EXPECT_DOUBLE_EQ(wiersze.front().Z, 5.90);
    EXPECT_DOUBLE_EQ(wiersze.back().Z, 12.90);

    EXPECT_TRUE(wiersze_raportu(o, {20, 30}).empty());
    EXPECT_EQ(wiersze_raportu(o, {0, 100}).size(), 15u);

    // Only the visible rows are reported.
    Obliczenia ograniczone = przebieg(p, 15, true);
    ograniczone.Output.ogranicz(7.9, 9.9);
    const auto widoczne = wiersze_raportu(ograniczone, {5, 12});
    ASSERT_EQ(widoczne.size(), 3u);
    EXPECT_DOUBLE_EQ(widoczne.front().Z, 7.90);
}

TEST(Frazy, NasypTarcieWoda) {
    Projekt p;
    p.RECENT_SOIL_LAYER = 0;
    EXPECT_EQ(fraza_nasypu(p), "brak świeżego nasypu gruntowego");
    p.RECENT_SOIL_LAYER = 1;
    p.RECENT_SOIL_LAYER_NO = "0";
    EXPECT_EQ(fraza_nasypu(p), "brak świeżego nasypu gruntowego");
    p.RECENT_SOIL_LAYER_NO = "1";
    EXPECT_EQ(fraza_nasypu(p), "występuje w warstwie nr 1");
    p.RECENT_SOIL_LAYER_NO = "03"; // as typed
    EXPECT_EQ(fraza_nasypu(p), "występuje w warstwach nr 1÷03");
    p.RECENT_SOIL_LAYER_NO = "";
    EXPECT_THROW(fraza_nasypu(p), BladKonwersji);

    p.NEGATIVE_FRICTION = 0;
    p.NEGATIVE_FRICTION_NO = "3"; // ignored while the option is off
    EXPECT_EQ(fraza_tarcia_negatywnego(p), "brak tarcia negatywnego gruntu");
    p.NEGATIVE_FRICTION = 1;
    EXPECT_EQ(fraza_tarcia_negatywnego(p), "występuje w warstwach nr 1÷3");
    p.NEGATIVE_FRICTION_NO = "1";
    EXPECT_EQ(fraza_tarcia_negatywnego(p), "występuje w warstwie nr 1");
    p.NEGATIVE_FRICTION_NO = "0";
    EXPECT_EQ(fraza_tarcia_negatywnego(p), "brak tarcia negatywnego gruntu");

    // The water level is read when the run's inputs are taken, in the separator of the project.
    p.PILE_HEAD_Z = p.PILE_HEAD_IN_FOUNDATION = "0";
    p.GROUND_WATER = 0;
    p.GROUND_WATER_Z = "zle";
    EXPECT_EQ(fraza_wody(*utworz_wejscie(p, Separator::przecinek)), "brak wody gruntowej");
    p.GROUND_WATER = 1;
    EXPECT_THROW(utworz_wejscie(p, Separator::przecinek), BladKonwersji);
    // The text report writes it with a dot, the other reports with the user's separator.
    for (auto [tekst, sep] : {std::pair{"2,5", Separator::przecinek}, {"2.5", Separator::kropka}}) {
        p.GROUND_WATER_Z = tekst;
        const auto w = utworz_wejscie(p, sep);
        EXPECT_EQ(fraza_wody(*w), "poziom ustabilizowanego zwierciadła 2.50 m ppt");
        EXPECT_EQ(fraza_wody(*w, sep),
                  std::string("poziom ustabilizowanego zwierciadła 2") + znak(sep) + "50 m ppt");
    }
}

TEST(Frazy, FundamentPalIGrupa) {
    Projekt p;
    const std::pair<std::optional<int>, const char*> fundamenty[] = {
        {1, "na 1 palu (m=0.70)"},
        {2, "na 2 palach (m=0.80)"},
        {3, "na co najmniej 3 palach (m=0.90)"},
        {4, ""},
        {std::nullopt, ""},
    };
    for (const auto& [wybor, tekst] : fundamenty) {
        p.PILE_NO_IN_FOUNDATION = wybor;
        EXPECT_EQ(fraza_fundamentu(p, Separator::kropka), tekst);
    }
    p.PILE_NO_IN_FOUNDATION = 1;
    EXPECT_EQ(fraza_fundamentu(p, Separator::przecinek), "na 1 palu (m=0,70)");

    p.PILE_GROUP = 0;
    EXPECT_EQ(fraza_pojedynczy_grupa(p), "pal pojedynczy");
    p.PILE_GROUP = 1;
    EXPECT_EQ(fraza_pojedynczy_grupa(p), "grupa pali");

    p.PILE_USER_NAME = "Mój pal";
    for (int rodzaj : {0, pal_uzytkownika}) {
        p.PILE_TYPE = rodzaj;
        EXPECT_EQ(fraza_rodzaju_pala(p), "Mój pal");
    }
    p.PILE_TYPE = pal_prefabrykowany;
    EXPECT_EQ(fraza_rodzaju_pala(p), "żelbetowy prefabrykowany");
    p.PILE_TYPE = pal_cfa;
    EXPECT_EQ(fraza_rodzaju_pala(p), "CFA");

    p.PILE_TECHNOLOGY = 0;
    EXPECT_EQ(fraza_technologii(p), "-");
    p.PILE_TECHNOLOGY = 3;
    EXPECT_EQ(fraza_technologii(p), "wpłukiwany (ostatni 1m wbijany)");
}

TEST(Wymiary, LiniePalaWzoryIObrysGrupy) {
    Projekt p;
    p.PILE_HEAD_Z = p.PILE_HEAD_IN_FOUNDATION = "0";
    Obliczenia o;
    o.srednica = 0.4;
    // The run's inputs as they are when it starts.
    const auto z_danymi = [&] {
        o.wejscie = utworz_wejscie(p, Separator::przecinek);
        return o;
    };
    const auto linie = [&] {
        std::vector<std::string> t;
        for (const auto& l : linie_wymiarow_pala(z_danymi()))
            t.push_back(l.etykieta + l.wartosc);
        return t;
    };
    using V = std::vector<std::string>;
    p.PILE_TYPE = pal_prefabrykowany;
    EXPECT_EQ(linie(), (V{"Szerokość boku pala:0.40 m"}));
    p.PILE_TYPE = pal_wiercony;
    EXPECT_EQ(linie(), (V{"Średnica pala:0.40 m"}));
    p.PILE_WITH_EXPANDED_BASE = 1;
    p.PILE_EXPANDED_DIAMETER = "0,6";
    EXPECT_EQ(linie(), (V{"Średnica trzonu pala:0.40 m", "Średnica podstawy pala:0.60 m"}));
    p.PILE_TYPE = pal_uzytkownika; // the base option does not apply to the user pile
    p.PILE_USER_CIRCUMFERENCE = "1,2";
    p.PILE_USER_BASE_AREA = "0,0875";
    EXPECT_EQ(linie(), (V{"Obwód trzonu pala:1.20 m", "Pole podstawy stopy pala:0.09 m2"}));

    p.PILE_GROUP = 0;
    EXPECT_EQ(linie_wzorow(p), (V{" Nt = m·(Np+Ns)+Tn, Tn <= 0              Nw = m·Nsw"}));
    p.PILE_GROUP = 1;
    EXPECT_EQ(linie_wzorow(p), (V{" Nt = m·(Np+Ns)+Tn, Tn <= 0              Nw = m·Nsw",
                                  " Ntgr = m·m2·(Np+m1·Ns)+mn·Tn, Tn <= 0   Nwgr = m·m1·m2·Nsw"}));
    p.PILE_TYPE = pal_rura_otwarta;
    EXPECT_EQ(linie_wzorow(p),
              (V{" Nt = m·(a1·Np+a2·Ns)+Tn, Tn <= 0              Nw = m·a2·Nsw",
                 " Ntgr = m·m2·(a1·Np+m1·a2·Ns)+mn·Tn, Tn <= 0   Nwgr = m·m1·m2·a2·Nsw"}));

    p.PILE_GROUP_LENGTH = "3,6";
    p.PILE_GROUP_WIDTH = "2,4";
    p.PILE_GROUP_DISTANCE = "1,2";
    const ObrysGrupy g = obrys_grupy(z_danymi());
    EXPECT_EQ(tekst_wartosci(g.L), "13.60"); // 2·(2.4 + 0.4) + 2·(3.6 + 0.4)
    EXPECT_EQ(tekst_wartosci(g.P), "11.20"); // 2.8 · 4.0
    EXPECT_EQ(g.etykieta_d, "Średnica pala");
    p.PILE_TYPE = pal_prefabrykowany;
    EXPECT_EQ(obrys_grupy(z_danymi()).etykieta_d, "Szerokość boku pala");
    p.PILE_TYPE = pal_uzytkownika;
    const std::pair<std::optional<int>, std::optional<std::string>> ksztalty[] = {
        {2, "Średnica pala"},
        {1, "Szerokość boku pala"},
        {4, "Średnica zastępcza trzonu pala"},
        {std::nullopt, std::nullopt},
    };
    for (const auto& [ksztalt, etykieta] : ksztalty) {
        p.PILE_USER_CROSS_SECTION = ksztalt;
        EXPECT_EQ(obrys_grupy(z_danymi()).etykieta_d, etykieta);
    }
}

} // namespace
} // namespace vireno
