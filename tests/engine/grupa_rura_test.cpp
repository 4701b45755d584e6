// Group coefficients and the open-ended pipe.

#include "projekt_testowy.hpp"

#include <gtest/gtest.h>

namespace vireno::test {
namespace {

// A single pile (projekt_testowy leaves PILE_GROUP at 0) gets a spacing of 100 and every group
// coefficient exactly 1 at every depth, and NpFz is never computed; each check streams Z so that a
// failure names its row.
TEST(Grupa, PalPojedynczyBezRedukcji) {
    const Obliczenia o = uruchom(projekt_testowy({{"Piasek średni", 20, 0.3}}));
    EXPECT_DOUBLE_EQ(o.rozstaw_pali, 100);
    for (const auto& c : o.Calc) {
        EXPECT_DOUBLE_EQ(wartosc(c.M1), 1.0) << c.Z;
        EXPECT_DOUBLE_EQ(wartosc(c.M1w), 1.0) << c.Z;
        EXPECT_DOUBLE_EQ(wartosc(c.M2), 1.0) << c.Z;
        EXPECT_DOUBLE_EQ(wartosc(c.Mn), 1.0) << c.Z;
        EXPECT_FALSE(c.NpFz.has_value());
    }
}

// One parametrised case: the pile kind and technology to set, then the expected sum, ratio and m1
// in compression (SumR, R_r, M1) and the same three in tension (the w columns), all read from the
// row at 8.0.
struct PrzypadekStrefy {
    const char* opis;
    int rodzaj, technologia;
    double SumR, R_r, M1;
    double SumRw, R_rw, M1w;
};

class StrefaNaprezen : public ::testing::TestWithParam<PrzypadekStrefy> {};

// d = 0.4, r = 1.0, medium sand ID 0.5, eight 1 m slices from the cap underside at 0.
TEST_P(StrefaNaprezen, OsiemWarstewekPodGlowica) {
    const auto& c = GetParam();
    Projekt p = projekt_testowy({{"Piasek średni", 20, 0.5}});
    p.PILE_TYPE = c.rodzaj;
    p.PILE_TECHNOLOGY = c.technologia;
    p.PILE_HEAD_Z = "0";
    p.PILE_HEAD_IN_FOUNDATION = "0";
    // Kinds other than the prefabricated one get a plain base and Sp, Ss, Sw typed in as 1,
    // because wspolczynniki is how the helper fills kinds that have no coefficient rows.
    if (c.rodzaj != pal_prefabrykowany) {
        p.PILE_WITH_EXPANDED_BASE = 0;
        wspolczynniki(p, 1.0, 1.0, 1.0);
    }
    // The spacing r = 1.0 is the numerator of both expected ratios; the plan is 3 × 3 with 9
    // piles.
    grupa(p, 1.0, 3, 3, 9);
    const Obliczenia o = uruchom(p);
    // The head underside is at 0 and the slices are 1 m, so 8.0 is the eighth slice; wiersz throws
    // if the engine left no row at exactly that depth.
    const auto& w = wiersz(o.Calc, 8.0);
    EXPECT_DOUBLE_EQ(wartosc(w.SumR), c.SumR) << c.opis;
    EXPECT_DOUBLE_EQ(wartosc(w.R_r), c.R_r) << c.opis;
    EXPECT_DOUBLE_EQ(wartosc(w.M1), c.M1) << c.opis;
    EXPECT_DOUBLE_EQ(wartosc(w.SumRw), c.SumRw) << c.opis;
    EXPECT_DOUBLE_EQ(wartosc(w.R_rw), c.R_rw) << c.opis;
    EXPECT_DOUBLE_EQ(wartosc(w.M1w), c.M1w) << c.opis;
}

// The expected numbers satisfy R_r = r / SumR and the m1 table below. Bored: 1.0 / 1.04 ≈ 0.96,
// which lies between the points 0.8 → 0.60 and 1.0 → 0.70, so m1 = 0.60 + 0.8 · 0.10 = 0.68. In
// tension SumRw = 1.0 gives a ratio of 1.0 and m1 = 0.70.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, StrefaNaprezen,
    // Tension: tg α = 0.1, with the same contribution test.
    ::testing::Values(PrzypadekStrefy{"bored", 5, 4, 1.04, 0.96, 0.68, 1.0, 1.0, 0.7},
                      // r / 0.2 = 5.0: no reduction.
                      PrzypadekStrefy{"driven", 2, 1, 0.2, 5.0, 1.0, 0.2, 5.0, 1.0}));

// The m1 table as (ratio, m1) points. It is flat at 0.45 up to 0.6 and at 1.00 from 2.0, and
// values are rounded to 0.01 before comparison. With a first argument of 0.0, the ratio 0.5 gives
// 1.0 instead of 0.45.
TEST(Grupa, TabelaM1) {
    const std::pair<double, double> punkty[] = {{0.5, 0.45}, {0.6, 0.45}, {0.8, 0.60}, {1.0, 0.70},
                                                {1.2, 0.80}, {1.4, 0.90}, {2.0, 1.00}, {2.5, 1.00}};
    for (auto [x, m1] : punkty)
        EXPECT_DOUBLE_EQ(zaokraglij_001(wsp_m1(1.0, x)), m1) << x;
    EXPECT_DOUBLE_EQ(wsp_m1(0.0, 0.5), 1.0);
}

TEST(Grupa, M2DlaLuznegoPiasku) {
    Projekt p = projekt_testowy();
    const DaneObliczen wbijany = czytaj_dane(p, testy::tablica_programu(), Separator::przecinek);
    EXPECT_DOUBLE_EQ(wsp_m2(wbijany, 2, 0.3, 0.35, 1.0), 1.19);
    EXPECT_DOUBLE_EQ(wsp_m2(wbijany, 2, 0.3, 0.35, 1.4), 1.0);
    EXPECT_DOUBLE_EQ(wsp_m2(wbijany, 2, 0.3, 0.35, 0.8), 1.3);
    EXPECT_DOUBLE_EQ(wsp_m2(wbijany, 2, 0.3, 0.4, 1.2), 1.15);
    EXPECT_DOUBLE_EQ(wsp_m2(wbijany, 2, 0.5, 0.35, 1.0), 1.0);
    EXPECT_DOUBLE_EQ(wsp_m2(wbijany, 6, 0.3, 0.35, 1.0), 1.0);
    p.PILE_TYPE = pal_wiercony;
    p.PILE_TECHNOLOGY = 4;
    EXPECT_DOUBLE_EQ(
        wsp_m2(czytaj_dane(p, testy::tablica_programu(), Separator::przecinek), 2, 0.3, 0.35, 1.0),
        1.0);
}

// With first argument 2, tg α rises with the second (0.087, 0.105, 0.123); with 6 it falls (0.105,
// 0.07, 0.017). Both give 0.0 at 1.2.
TEST(Grupa, TgAlfa) {
    EXPECT_DOUBLE_EQ(tg_alfa(2, 0.33), 0.087);
    EXPECT_DOUBLE_EQ(tg_alfa(2, 0.5), 0.105);
    EXPECT_DOUBLE_EQ(tg_alfa(2, 0.8), 0.123);
    EXPECT_DOUBLE_EQ(tg_alfa(6, -0.1), 0.105);
    EXPECT_DOUBLE_EQ(tg_alfa(6, 0.5), 0.07);
    EXPECT_DOUBLE_EQ(tg_alfa(6, 0.6), 0.017);
    EXPECT_DOUBLE_EQ(tg_alfa(2, 1.2), 0.0);
    EXPECT_DOUBLE_EQ(tg_alfa(6, 1.2), 0.0);
}

// Clay down to 3.00, then dense medium sand; the base 0.8 m or 1.2 m into the sand.
TEST(KorektaM1, PodstawaMetrWMocnymGruncie) {
    // Each tuple holds the head depth, the expected depth of the base into the sand (the row is
    // read at 3.0 plus it), and whether m1 must stay exactly 1. At 1.2 m into the sand m1 is 1 and
    // at 0.8 m it drops below 1, while the tension m1w is below 1 in both cases.
    for (auto [zh, niespo, m1_jeden] : {std::tuple{1.2, 1.2, true}, {1.8, 0.8, false}}) {
        Projekt p = projekt_testowy({{"Glina", 3, 0.3}, {"Piasek średni", 20, 0.75}});
        p.PILE_TYPE = pal_wiercony;
        p.PILE_TECHNOLOGY = 4;
        p.PILE_HEAD_Z = tekst(zh);
        p.PILE_HEAD_IN_FOUNDATION = "0";
        wspolczynniki(p, 1.0, 1.0, 1.0);
        grupa(p, 0.5, 2, 2, 4);
        const Obliczenia o = uruchom(p);
        const auto& w = wiersz(o.Calc, 3.0 + niespo);
        EXPECT_DOUBLE_EQ(wartosc(w.NiespoZag), niespo);
        EXPECT_DOUBLE_EQ(wartosc(w.SpoZwa), 0);
        if (m1_jeden)
            EXPECT_DOUBLE_EQ(wartosc(w.M1), 1.0);
        else
            EXPECT_LT(wartosc(w.M1), 1.0);
        EXPECT_LT(wartosc(w.M1w), 1.0);
    }
}

// In a group without negative friction Mn stays empty at every depth, unlike the single pile,
// where it reads 1.
TEST(Grupa, MnPusteBezTarciaNegatywnego) {
    Projekt p = projekt_testowy();
    grupa(p, 1.2, 3, 3, 9);
    for (const auto& c : uruchom(p).Calc)
        EXPECT_FALSE(c.Mn.has_value()) << c.Z;
}

// Mn is recomputed from the row at 3.0, the bottom of the peat: radius r = sqrt(-Tnsum / Sigma /
// π), then mn = (2r + 3)² / (9πr²), where 3 and 9 match the 3 × 3 plan and the 9 piles. The value
// is capped at 1 and otherwise rounded to 0.01.
TEST(Grupa, MnZTarciemNegatywnym) {
    Projekt p = projekt_testowy({{"Torf", 3, 0.0}, {"Piasek średni", 20, 0.5}});
    p.NEGATIVE_FRICTION = 1;
    p.NEGATIVE_FRICTION_NO = "1";
    grupa(p, 1.2, 3, 3, 9);
    const Obliczenia o = uruchom(p);
    const auto& c = wiersz(o.Calc, 3.0);
    // Tnsum is never positive, so the leading minus keeps the radicand non-negative.
    const double r = std::sqrt(-wartosc(c.Tnsum) / wartosc(c.Sigma) / 3.14159);
    const double mn = (2 * r + 3) * (2 * r + 3) / (9 * 3.14159 * r * r);
    EXPECT_DOUBLE_EQ(wartosc(c.Mn), mn >= 1 ? 1.0 : zaokraglij_001(mn));
    // promien_mn is the same radius, taken from the deepest Calc row.
    EXPECT_DOUBLE_EQ(o.promien_mn, std::sqrt(-wartosc(o.Calc.back().Tnsum) /
                                             wartosc(o.Calc.back().Sigma) / 3.14159));
}

// One row of a1/a2 expectations: two flags, IDIL and x, where x is the ratio that engine rows
// store as H_Dw.
struct PrzypadekA {
    bool woda, niesp;
    double IDIL, x, a1, a2;
};

// The comparison is to 1e-9, so these are unrounded results such as 0.836 or 0.612, whereas engine
// rows round a1 to 0.01. Rows with 0 are points where a coefficient drops to zero.
TEST(RuraOtwarta, WspolczynnikiA1A2) {
    const PrzypadekA przypadki[] = {
        {false, true, 0.4, 6, 0.278, 0.61},   {false, true, 0.7, 6, 0.70, 0.36},
        {false, true, 0.4, 10, 0.836, 0.612}, {false, true, 0.7, 10, 0.938, 0.467},
        {true, true, 0.4, 9, 0.28, 0.61},     {true, true, 0.7, 9, 0.70, 0.36},
        {true, true, 0.8, 12, 0.91, 0.411},   {false, true, 0.3, 20, 0, 0},
        {false, false, 0.6, 20, 0, 0},        {false, false, 0.2, 20, 0.9, 0.8},
        {false, false, 0.2, 10, 0.7, 0.8},    {false, false, 0.2, 5, 0, 0.8},
        {false, true, 0.5, 17, 1.0, 0.63},    {false, true, 0.8, 4, 0, 0},
    };
    for (const auto& c : przypadki) {
        EXPECT_NEAR(wsp_a1(c.woda, c.niesp, c.IDIL, c.x), c.a1, 1e-9) << c.IDIL << " " << c.x;
        EXPECT_NEAR(wsp_a2(c.woda, c.niesp, c.IDIL, c.x), c.a2, 1e-9) << c.IDIL << " " << c.x;
    }
}

// An open pipe of diameter 0.5 with its head underside at 1.2, nothing in the cap, and
// coefficients typed as 1. The next test reads its inner diameter as 0.48.
Projekt rura(const std::vector<W>& warstwy) {
    Projekt p = projekt_testowy(warstwy);
    p.PILE_TYPE = pal_rura_otwarta;
    p.PILE_DIAMETER = tekst(0.5);
    p.PILE_HEAD_Z = tekst(1.2);
    p.PILE_HEAD_IN_FOUNDATION = "0";
    wspolczynniki(p, 1.0, 1.0, 1.0);
    return p;
}

TEST(RuraOtwarta, KorekGruntuWGestymPiasku) {
    // 4.8 m of dense sand below the cap underside, dw = 0.48 m.
    const Obliczenia o = uruchom(rura({{"Piasek średni", 6, 0.8}, {"Piasek drobny", 20, 0.8}}));
    // Worked numbers: plug 6.0 − 1.2 = 4.8, H_Dw = 4.8 / 0.48 = 10.0, and at IDIL 0.8 the rounded
    // a1 is 0.94 and a2 is 0.47. At the head depth 1.2 the plug is 0.
    EXPECT_DOUBLE_EQ(*o.srednica_wewnetrzna_rury, 0.48);
    const auto& c = wiersz(o.Calc, 6.0);
    EXPECT_DOUBLE_EQ(wartosc(c.ZagRur), 4.8);
    EXPECT_DOUBLE_EQ(wartosc(c.H_Dw), 10.0);
    EXPECT_DOUBLE_EQ(wartosc(c.A1), 0.94);
    EXPECT_DOUBLE_EQ(wartosc(c.A2), 0.47);
    EXPECT_DOUBLE_EQ(wartosc(wiersz(o.Calc, 1.2).ZagRur), 0);
}

TEST(RuraOtwarta, WarstwaTorfuLiczySieDoKorkaTylkoNadPiaskiem) {
    // Below: 2.8 + 0.2, plus the 1.0 m of peat only when the plug goes on in sand.
    for (auto [spod, korek] : {std::pair{"Piasek gruby", 4.0}, std::pair{"Glina", 3.0}}) {
        // Sand down to 4.00 (plug 2.8 m), 1 m of peat, then sand or clay.
        Projekt p = rura({{"Piasek średni", 4, 0.5}, {"Torf", 5, 0.0}, {spod, 20, 0.3}});
        p.PILE_HEAD_Z = tekst(1.2);
        const Obliczenia o = uruchom(p);
        // The plug is 4.0 − 1.2 = 2.8 at the top of the peat and is still 2.8 at its bottom, so
        // passing through peat never lengthens it.
        EXPECT_DOUBLE_EQ(wartosc(wiersz(o.Calc, 4.0).ZagRur), 2.8);
        EXPECT_DOUBLE_EQ(wartosc(wiersz(o.Calc, 5.0).ZagRur), 2.8);
        EXPECT_DOUBLE_EQ(wartosc(wiersz(o.Calc, 5.2).ZagRur), korek) << spod;
    }
}

// With negative friction over the first layer and the head at 0, the plug is 0 at 2.0 and then
// grows one metre per metre: 1.0 at 3.0 and 2.0 at 4.0.
TEST(RuraOtwarta, KorekOdSpaguTarciaNegatywnego) {
    Projekt p = rura({{"Piasek średni", 3, 0.5}, {"Piasek drobny", 20, 0.5}});
    p.PILE_HEAD_Z = "0";
    p.NEGATIVE_FRICTION = 1;
    p.NEGATIVE_FRICTION_NO = "1";
    const Obliczenia o = uruchom(p);
    EXPECT_DOUBLE_EQ(wartosc(wiersz(o.Calc, 2.0).ZagRur), 0);
    EXPECT_DOUBLE_EQ(wartosc(wiersz(o.Calc, 3.0).ZagRur), 1.0);
    EXPECT_DOUBLE_EQ(wartosc(wiersz(o.Calc, 4.0).ZagRur), 2.0);
}

// For the default prefabricated pile, a1 = a2 = 1 and ZagRur is empty at every depth.
TEST(RuraOtwarta, InnePalePelneWspolczynniki) {
    for (const auto& c : uruchom(projekt_testowy()).Calc) {
        EXPECT_DOUBLE_EQ(wartosc(c.A1), 1.0);
        EXPECT_DOUBLE_EQ(wartosc(c.A2), 1.0);
        EXPECT_FALSE(c.ZagRur.has_value());
    }
}

} // namespace
} // namespace vireno::test
