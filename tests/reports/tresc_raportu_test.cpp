/*
 * Tests the texts that reports build from a run. These cover the range of lengths a report covers
 * and its checks, which rows are red, the phrases for fill, negative friction, water, foundation
 * and pile, the pile's dimension and formula lines, the group outline, where the coefficients come
 * from, capacity use, and depths with their levels. Most builders read the run's inputs from
 * utworz_wejscie, so a project edit reaches them only after that call. Runs come either from
 * example projects through przebieg's invented Output or from a default Projekt. Every test that
 * calls utworz_wejscie on a default Projekt first sets its pile head fields to "0".
 */
#include "model/pal.hpp"
#include "pomoc.hpp"
#include "reports/tresc_raportu.hpp"

#include <gtest/gtest.h>

namespace vireno {
namespace {

using test::projekt_z_pliku;
using test::przebieg;
using test::przyklad;

// Each failed check yields this same text. Comparing with a vector of its copies checks both how
// many messages there are and their wording.
const std::string blad(komunikat_przedzialu);

// Z equals Lc here. The lengths 2.5, 3.5 and 4.5 give od 2 and do_ 4, since 2.5 and 4.5 round to
// even.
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
    // A missing condition is one that was not judged. Only a judged condition at or below 0 makes
    // a row red, so Warunek 1 with no Warunek2 stays uncoloured.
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
    // Against lengths 1…13: od 0 fails once, do 14 fails once, reversed 7 and 5 fail once, and
    // each empty field is one more failure. The fractional 2,5 and 12,5 pass.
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
    // Empty text yields a message, but text that is not a number throws.
    EXPECT_THROW(sprawdz_przedzial("x", "2", o, Separator::przecinek), BladKonwersji);
}

TEST(Przedzial, DlugosciCalkowitePrzeliczaneNaGlebokosciPodstawy) {
    // PILE_HEAD_Z 1.00, PILE_HEAD_IN_FOUNDATION 0.10: "od" 5 "do" 12 is Z 5.90 … 12.90.
    const Projekt p = projekt_z_pliku(przyklad("grupa_tarcie_negatywne.vrn"));
    const Obliczenia o = przebieg(p, 15, true);
    // Both ends are inclusive: lengths 5…12 give 12 − 5 + 1 = 8 rows. A range past the last length
    // gives none, and 0…100 gives all 15.
    const auto wiersze = wiersze_raportu(o, {5, 12});
    ASSERT_EQ(wiersze.size(), 8u);
    EXPECT_DOUBLE_EQ(wiersze.front().Z, 5.90);
    EXPECT_DOUBLE_EQ(wiersze.back().Z, 12.90);

    EXPECT_TRUE(wiersze_raportu(o, {20, 30}).empty());
    EXPECT_EQ(wiersze_raportu(o, {0, 100}).size(), 15u);

    // Only the visible rows are reported.
    Obliczenia ograniczone = przebieg(p, 15, true);
    // With Z = Lc + 0.90, the window 7.9…9.9 keeps lengths 7, 8 and 9, the three rows reported.
    ograniczone.Output.ogranicz(7.9, 9.9);
    const auto widoczne = wiersze_raportu(ograniczone, {5, 12});
    ASSERT_EQ(widoczne.size(), 3u);
    EXPECT_DOUBLE_EQ(widoczne.front().Z, 7.90);
}

TEST(Frazy, NasypTarcieWoda) {
    Projekt p;
    p.RECENT_SOIL_LAYER = 0;
    EXPECT_EQ(fraza_nasypu(p), "brak świeżego nasypu gruntowego");
    // With the fill switched on, layer "0" still reads as no fill. "1" gives the singular, higher
    // numbers give the range 1÷n with n exactly as typed, and empty text throws.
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
    // A layer count above 1 gives the range from layer 1.
    EXPECT_EQ(fraza_tarcia_negatywnego(p), "występuje w warstwach nr 1÷3");
    p.NEGATIVE_FRICTION_NO = "1";
    EXPECT_EQ(fraza_tarcia_negatywnego(p), "występuje w warstwie nr 1");
    p.NEGATIVE_FRICTION_NO = "0";
    EXPECT_EQ(fraza_tarcia_negatywnego(p), "brak tarcia negatywnego gruntu");

    // The water level is read when the run's inputs are taken, in the separator of the project.
    p.PILE_HEAD_Z = p.PILE_HEAD_IN_FOUNDATION = "0";
    p.GROUND_WATER = 0;
    p.GROUND_WATER_Z = "zle";
    // While water is off its level is not read, so "zle" passes. Once water is on, the same text
    // throws as soon as the inputs are taken.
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
    // Choices 1, 2 and 3 give m 0.70, 0.80 and 0.90. Choice 4 or none gives an empty phrase.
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
    // Type 0 is worded like the user pile, with the user's name.
    for (int rodzaj : {0, pal_uzytkownika}) {
        p.PILE_TYPE = rodzaj;
        EXPECT_EQ(fraza_rodzaju_pala(p), "Mój pal");
    }
    p.PILE_TYPE = pal_prefabrykowany;
    EXPECT_EQ(fraza_rodzaju_pala(p), "żelbetowy prefabrykowany");
    p.PILE_TYPE = pal_cfa;
    EXPECT_EQ(fraza_rodzaju_pala(p), "CFA");

    // Technology 0 has no wording and prints "-".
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
    // The 0.40 comes from o.srednica, not from the project.
    EXPECT_EQ(linie(), (V{"Szerokość boku pala:0.40 m"}));
    p.PILE_TYPE = pal_wiercony;
    EXPECT_EQ(linie(), (V{"Średnica pala:0.40 m"}));
    p.PILE_WITH_EXPANDED_BASE = 1;
    p.PILE_EXPANDED_DIAMETER = "0,6";
    EXPECT_EQ(linie(), (V{"Średnica trzonu pala:0.40 m", "Średnica podstawy pala:0.60 m"}));
    p.PILE_TYPE = pal_uzytkownika; // the base option does not apply to the user pile
    p.PILE_USER_CIRCUMFERENCE = "1,2";
    p.PILE_USER_BASE_AREA = "0,0875";
    // A user pile prints its circumference and base area to two decimals: 0.0875 shows as 0.09.
    EXPECT_EQ(linie(), (V{"Obwód trzonu pala:1.20 m", "Pole podstawy stopy pala:0.09 m2"}));

    p.PILE_GROUP = 0;
    // A single pile gets one formula line and a group two. The open pipe's lines add a1 and a2.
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
    // User cross-sections 2, 1 and 4 choose the diameter, side and equivalent diameter labels. No
    // choice gives no label at all.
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

namespace vireno {
namespace {

// Where the coefficients come from: the table row's source, the designer's own values, or
// both; a row without a source or a run without a table says so rather than nothing.
TEST(ZrodloWspolczynnikow, WierszTablicyWartosciWpisaneLubOba) {
    TablicaWspolczynnikow t;
    // Only the row for prefabricated piles with technology 1 is given a source, so technology 2
    // reaches the row that has none.
    t.znajdz(pal_prefabrykowany, 1)->zrodlo = "PN-83/B-02482, tablica 4";
    const std::string wpisane(wpisane_przez_projektanta);
    struct Przypadek {
        int rodzaj;
        int technologia;
        std::vector<int> wpisane_warstwy; // layers whose Sp, Ss and Sw were all typed
        bool z_tablica;
        std::string oczekiwane;
    };
    // One typed layer out of two adds the typed note to the row's source. Both typed replace the
    // source. A user pile is always the designer's own values.
    const Przypadek przypadki[] = {
        {pal_prefabrykowany, 1, {}, true, "PN-83/B-02482, tablica 4"},
        {pal_prefabrykowany, 1, {1}, true, "PN-83/B-02482, tablica 4; oznaczone * – " + wpisane},
        {pal_prefabrykowany, 1, {0, 1}, true, wpisane},
        {pal_prefabrykowany, 2, {}, true, "tablica współczynników bez podanego źródła"},
        {pal_prefabrykowany, 1, {}, false, "brak tablicy współczynników"},
        {pal_uzytkownika, 0, {}, true, wpisane},
    };
    for (const Przypadek& c : przypadki) {
        Projekt p;
        p.PILE_HEAD_Z = p.PILE_HEAD_IN_FOUNDATION = "0";
        p.PILE_TYPE = c.rodzaj;
        p.PILE_TECHNOLOGY = c.technologia;
        p.PILE_USER_CIRCUMFERENCE = p.PILE_USER_BASE_AREA = "1";
        p.Input.resize(2);
        // A layer counts as typed only when all three of its flags are set.
        for (int n : c.wpisane_warstwy)
            p.Input[static_cast<std::size_t>(n)].ZmianaSp =
                p.Input[static_cast<std::size_t>(n)].ZmianaSs =
                    p.Input[static_cast<std::size_t>(n)].ZmianaSw = 1;
        // A null table stands for a run without one.
        const auto w = utworz_wejscie(p, Separator::przecinek, std::nullopt, c.z_tablica ? &t : nullptr);
        EXPECT_EQ(zrodlo_wspolczynnikow(*w), c.oczekiwane) << c.rodzaj << '.' << c.technologia;
    }
}

// The capacity the required capacity uses, for the length shown: the group's capacities (equal
// to the single pile's for a single pile), the percentage with one decimal; nothing without a
// requirement or without a positive capacity.
TEST(Wykorzystanie, WymaganaDoNosnosciDlugosci) {
    // The same row serves every case. Ntgr is reset per case, while Nwgr stays 150.
    WierszOutput r;
    r.Ntgr = 802.33;
    r.Nwgr = 150.0;
    struct Przypadek {
        bool grupa;
        const char* Nt;
        const char* Nw;
        double nosnosc_Nt;
        std::vector<std::string> oczekiwane;
    };
    // 800 / 802.33 = 0.99710 gives 99,7 %, and 120.5 / 150 = 0.80333 gives 80,3 %. A single pile
    // is labelled Nt yet divides by Ntgr. A capacity of 0 gives no line.
    const Przypadek przypadki[] = {
        {false, "800", nullptr, 802.33,
         {"Wykorzystanie nośności: 800,00 kN / 802,33 kN = 99,7 % (Nt)"}},
        {true, "800", "120,5", 802.33,
         {"Wykorzystanie nośności: 800,00 kN / 802,33 kN = 99,7 % (Ntgr)",
          "Wykorzystanie nośności: 120,50 kN / 150,00 kN = 80,3 % (Nwgr)"}},
        {false, nullptr, "150", 802.33,
         {"Wykorzystanie nośności: 150,00 kN / 150,00 kN = 100,0 % (Nw)"}},
        {false, nullptr, nullptr, 802.33, {}},
        {false, "800", nullptr, 0.0, {}},
    };
    for (const Przypadek& c : przypadki) {
        Projekt p;
        p.PILE_HEAD_Z = p.PILE_HEAD_IN_FOUNDATION = "0";
        p.PILE_GROUP = c.grupa ? 1 : 0;
        p.PILE_GROUP_DISTANCE = p.PILE_GROUP_LENGTH = p.PILE_GROUP_WIDTH = "1";
        p.RESULTS_SCOPE = 3;
        // Each requirement is switched on only when its case gives a value, and an empty text is
        // stored otherwise.
        p.RESULTS_MIN_NT_REQUIRED = c.Nt != nullptr;
        p.RESULTS_MIN_NW_REQUIRED = c.Nw != nullptr;
        p.RESULTS_MIN_NT_REQUIRED_VALUE = c.Nt ? c.Nt : "";
        p.RESULTS_MIN_NW_REQUIRED_VALUE = c.Nw ? c.Nw : "";
        r.Ntgr = c.nosnosc_Nt;
        EXPECT_EQ(linie_wykorzystania(*utworz_wejscie(p, Separator::przecinek), r,
                                      Separator::przecinek),
                  c.oczekiwane)
            << (c.Nt ? c.Nt : "-") << ' ' << (c.Nw ? c.Nw : "-");
    }
    // The requirement of another scope is no requirement of this run.
    Projekt p;
    p.PILE_HEAD_Z = p.PILE_HEAD_IN_FOUNDATION = "0";
    // Scope 1 differs from the scope 3 used above, so the stored 800 kN is ignored.
    p.RESULTS_SCOPE = 1;
    p.RESULTS_MIN_NT_REQUIRED = true;
    p.RESULTS_MIN_NT_REQUIRED_VALUE = "800";
    EXPECT_TRUE(
        linie_wykorzystania(*utworz_wejscie(p, Separator::przecinek), r, Separator::przecinek)
            .empty());
}

// A depth with its level, ground level − z, wherever a ground level is given.
TEST(Rzedne, GlebokoscZRzednaTerenu) {
    struct Przypadek {
        const char* teren;
        double z;
        Separator sep;
        std::string oczekiwane;
    };
    // Level = ground − z: 152.40 − 1.5 = 150.90, 152.40 − 12.35 = 140.05, 0.5 − 2.0 = −1.50 with
    // its minus. With no ground level, the bracket is left out.
    const Przypadek przypadki[] = {
        {"152,40", 1.5, Separator::przecinek, "1,50 m ppt (150,90 m npm)"},
        {"152,40", 12.35, Separator::kropka, "12.35 m ppt (140.05 m npm)"},
        {"0,5", 2.0, Separator::przecinek, "2,00 m ppt (-1,50 m npm)"},
        {"", 1.5, Separator::przecinek, "1,50 m ppt"},
    };
    for (const Przypadek& c : przypadki) {
        Projekt p;
        p.PILE_HEAD_Z = p.PILE_HEAD_IN_FOUNDATION = "0";
        p.GROUND_LEVEL = c.teren;
        // The ground level is always read with a comma, while c.sep chooses only how the result is
        // written.
        const auto w = utworz_wejscie(p, Separator::przecinek);
        EXPECT_EQ(glebokosc_z_rzedna(*w, c.z, c.sep), c.oczekiwane) << c.teren << ' ' << c.z;
    }
}

} // namespace
} // namespace vireno
