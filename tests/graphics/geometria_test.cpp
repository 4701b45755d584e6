/*
 * Checks the pure geometry of the profile and force charts with worked numbers: how a depth scale
 * in pixels per metre follows from the last layer, how depths and forces become pixels with halves
 * rounded to even and far values clamped, where layer bands, axis ticks and grid lines fall, where
 * the pile length marker sits, and which output row a click picks. Small builders make layer
 * tables, chart rows and output rows with only the fields each test reads.
 */
#include "graphics/geometria.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace vireno {
namespace {

// Layers are numbered from 1 in the order given, and each value is that layer's bottom depth H.
TabelaInput warstwy(std::initializer_list<double> spagi) {
    TabelaInput input;
    int nr = 0;
    for (double h : spagi) {
        Warstwa w;
        w.Nr = ++nr;
        w.H = h;
        input.push_back(w);
    }
    return input;
}

// Only the last bottom counts: 10 m at 48 px/m and 6 m at 80 px/m both span 480 px, while margin 0
// leaves 540 px for 10 m.
TEST(SkalaPionowa, OstatniaWarstwaWyznaczaSkale) {
    EXPECT_DOUBLE_EQ(skala_pionowa(warstwy({10}), 15), 48);
    EXPECT_DOUBLE_EQ(skala_pionowa(warstwy({2.5, 6}), 15), 80);
    EXPECT_DOUBLE_EQ(skala_pionowa(warstwy({16}), 15), 30);
    EXPECT_DOUBLE_EQ(skala_pionowa(warstwy({10}), 0), 54);
    // A last bottom of zero or below, an empty table or a default layer gives scale 0 rather than
    // a division by it.
    EXPECT_EQ(skala_pionowa(warstwy({4, 0}), 15), 0);
    EXPECT_EQ(skala_pionowa(warstwy({-2}), 15), 0);
    EXPECT_EQ(skala_pionowa(TabelaInput{}, 15), 0);
    EXPECT_EQ(skala_pionowa(TabelaInput{Warstwa{}}, 15), 0);
}

// Halves round to the even neighbour, so 49.5 and 50.5 both give 50; a depth lands 15 px down plus
// depth times scale, 15 + 10 × 48 = 495.
TEST(Piksel, PolowkiDoParzystej) {
    EXPECT_EQ(piksel(49.5), 50);
    EXPECT_EQ(piksel(50.5), 50);
    EXPECT_EQ(piksel(0.5), 0);
    EXPECT_EQ(piksel(1.5), 2);
    EXPECT_EQ(piksel(-0.5), 0);
    EXPECT_EQ(piksel(-1.5), -2);
    EXPECT_EQ(piksel(2.4999), 2);
    EXPECT_EQ(y_glebokosci(0, 48), 15);
    EXPECT_EQ(y_glebokosci(10, 48), 495);
}

// The middle sits 8 px above the band's centre: (15 + 495) / 2 − 8 = 247, and (15 + 215) / 2 − 8 =
// 107.
TEST(PasyPrzekroju, GraniceISrodki) {
    const auto jeden = pasy_przekroju(warstwy({10}), 48);
    ASSERT_EQ(jeden.size(), 1u);
    EXPECT_EQ(jeden[0].y_gora, 15);
    EXPECT_EQ(jeden[0].y_dol, 495);
    EXPECT_EQ(jeden[0].y_srodek, 247);

    const auto dwa = pasy_przekroju(warstwy({2.5, 6}), 80);
    ASSERT_EQ(dwa.size(), 2u);
    EXPECT_EQ(dwa[0].y_gora, 15);
    EXPECT_EQ(dwa[0].y_dol, 215);
    EXPECT_EQ(dwa[0].y_srodek, 107);
    EXPECT_EQ(dwa[1].y_gora, 215);
    EXPECT_EQ(dwa[1].y_dol, 495);

    // Middles of 15..100 (49.5) and 15..102 (50.5) both round to 50.
    EXPECT_EQ(pasy_przekroju(warstwy({85}), 1)[0].y_srodek, 50);
    EXPECT_EQ(pasy_przekroju(warstwy({87}), 1)[0].y_srodek, 50);
    // Boundaries at half a pixel round to even: 24.5 -> 24, 25.5 -> 26.
    EXPECT_EQ(pasy_przekroju(warstwy({24.5, 60}), 1)[0].y_dol, 39);
    EXPECT_EQ(pasy_przekroju(warstwy({25.5, 60}), 1)[0].y_dol, 41);
}

WierszGraph punkt(double z, double Nt, double Nt2, double Nw) {
    WierszGraph g;
    g.Z = z;
    g.Nt = Nt;
    g.Nt2 = Nt2;
    g.Nw = Nw;
    return g;
}

// Nt2 counts towards the largest force, so the span from −120 to 1230 kN, 1350 kN, fills 270 px at
// 0.2 px/kN; zero sits 24 px right of the 100 px offset, at 124.
TEST(SkalaNt, PrzykladZUjemnaSila) {
    const std::vector<WierszGraph> graph = {punkt(1, -120, 0, 0), punkt(5, 800, 1230, 0),
                                            punkt(9, 1100, 0, 0)};
    const SkalaNt s = skala_Nt(graph, przesuniecie_sil);
    EXPECT_DOUBLE_EQ(s.sx, 0.2);
    EXPECT_DOUBLE_EQ(s.n_min, -120);
    EXPECT_EQ(s.x0, 124);
    EXPECT_EQ(x_sily(1000, s.x0, s.sx), 324);
    EXPECT_EQ(x_sily(-120, s.x0, s.sx), 100);
    EXPECT_EQ(x_sily(1230, s.x0, s.sx), 370);
    EXPECT_DOUBLE_EQ(najwieksza_sila_Nt(graph), 1230);
    // Labels of four digits and a gap need 32 pixels: 200 kN are 40 pixels at 0.2 px/kN.
    EXPECT_EQ(krok_podzialki(1230, s.sx, 32), 200);
    EXPECT_EQ(podzialki(1230, 200), (std::vector<long long>{200, 400, 600, 800, 1000, 1200}));
}

// With no positive force to scale by, the chart falls back to 1 px/kN with zero at the offset.
TEST(SkalaNt, SameZeraDajaJedenPikselNaKiloniuton) {
    const std::vector<WierszGraph> zera = {punkt(1, 0, 0, 0), punkt(2, 0, 0, 0)};
    EXPECT_DOUBLE_EQ(skala_Nt(zera, 100).sx, 1);
    EXPECT_EQ(skala_Nt(zera, 100).x0, 100);
    EXPECT_DOUBLE_EQ(skala_Nt({}, 100).sx, 1);
    EXPECT_DOUBLE_EQ(skala_Nw(zera, 100), 1);
    const std::vector<WierszGraph> ujemne = {punkt(1, 0, 0, -5), punkt(2, 0, 0, -20)};
    EXPECT_DOUBLE_EQ(skala_Nw(ujemne, 100), 1);
}

TEST(SkalaNw, NajwiekszaSilaNaKoncuOsi) {
    const std::vector<WierszGraph> graph = {punkt(1, 0, 0, 30), punkt(2, 0, 0, 540),
                                            punkt(3, 0, 0, 270)};
    EXPECT_DOUBLE_EQ(skala_Nw(graph, 100), 0.5);
    EXPECT_EQ(x_sily(540, przesuniecie_sil, 0.5), 370);
    EXPECT_DOUBLE_EQ(najwieksza_sila_Nw(graph), 540);
    // Ticks of the tension chart ignore Nt entirely.
    const std::vector<WierszGraph> mieszane = {punkt(1, 900, 950, 40)};
    EXPECT_DOUBLE_EQ(najwieksza_sila_Nw(mieszane), 40);
    EXPECT_DOUBLE_EQ(najwieksza_sila_Nt(mieszane), 950);
}

// Steps run 1, 2, 5 times a power of ten, and the smallest one whose pixel gap reaches the spacing
// wins: 200 × 0.2 = 40 passes at 40, fails at 40.01, so 500 follows. Steps stay whole, no more
// than a hundred ticks are allowed, and a largest force that is non-positive, not finite or above
// 1e15 gives 0.
TEST(KrokPodzialki, OkraglyKrokZOpisamiKtoreSieNieStykaja) {
    struct Przypadek {
        double m, s, odstep;
        long long krok;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Przypadek przypadki[] = {
        {1230, 0.2, 32, 200},
        {1230, 0.2, 40, 200},
        {1230, 0.2, 40.01, 500},
        {50, 5.4, 20, 5},
        {50, 5.4, 10.8, 2},
        {0.5, 540, 10, 1},
        {100000, 0.0027, 30, 20000}, // a long axis still gets round steps
        {100000, 100, 1, 1000},      // at most a hundred ticks
        {100001, 100, 1, 2000},
        {0, 1, 1, 0},
        {-40, 1, 1, 0},
        {1e15, 1, 1, 10000000000000},
        {1.01e15, 1, 1, 0},
        {inf, 1, 1, 0},
        {std::nan(""), 1, 1, 0},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(krok_podzialki(p.m, p.s, p.odstep), p.krok) << "m = " << p.m << ", s = " << p.s;
}

// Ticks are multiples strictly below the largest force, so 1000 stops at 800 and its widest label
// has three digits; a label is centred by taking half its width, 324 − 13 = 311.
TEST(KrokPodzialki, PodzialkiPonizejNajwiekszejSily) {
    EXPECT_EQ(podzialki(50, 10), (std::vector<long long>{10, 20, 30, 40}));
    EXPECT_EQ(podzialki(1000, 200), (std::vector<long long>{200, 400, 600, 800}));
    EXPECT_EQ(podzialki(10, 10), (std::vector<long long>{}));
    EXPECT_EQ(podzialki(-300, 100), (std::vector<long long>{}));
    EXPECT_EQ(podzialki(300, 0), (std::vector<long long>{}));
    // The widest label below the largest force.
    const std::pair<double, int> cyfry[] = {{1230, 4}, {1000, 3}, {1000.5, 4}, {0.5, 1},
                                            {10, 1},   {10.5, 2}, {-5, 1}};
    for (const auto& [m, n] : cyfry)
        EXPECT_EQ(cyfry_podzialki(m), n) << m;
    // A label 26 pixels wide centred on its tick at 324.
    EXPECT_EQ(x_opisu_podzialki(1000, 124, 0.2, 26), 311);
}

// The scale times the step must reach 26 px: 24 px/m needs 2 m, 4 px/m needs 10 m, and 0.48 px/m
// skips 20 and 50 m, which give 9.6 and 24 px.
TEST(KrokSiatki, JedenDwaPiecDziesiecMetrowWedlugSkali) {
    struct Przypadek {
        double k;
        int krok;
    };
    // Lines at least 26 pixels apart: profiles 10, 20, 50 and 120 m deep, and deeper.
    const Przypadek przypadki[] = {{48, 1}, {24, 2}, {9.6, 5}, {4, 10}, {0.48, 100}, {0, 0}};
    for (const auto& p : przypadki)
        EXPECT_EQ(krok_siatki(p.k, 26), p.krok) << "k = " << p.k;
    // Whole steps below the cap underside down to the profile bottom.
    EXPECT_EQ(glebokosci_siatki(1.5, 15, 2), (std::vector<int>{2, 4, 6, 8, 10, 12, 14}));
    EXPECT_EQ(glebokosci_siatki(5, 10, 5), (std::vector<int>{10}));
    EXPECT_EQ(glebokosci_siatki(0, 10, 0), (std::vector<int>{}));
}

// Pixels are clamped to ±1,000,000 and NaN maps to 0; an infinite force clamps first, then the
// offset is added, giving 1000100.
TEST(Piksel, PozaObrazemIBezLiczbyOgraniczony) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Przypadek {
        double x;
        int piksel;
    };
    const Przypadek przypadki[] = {
        {1e300, 1000000},  {-1e300, -1000000},  {inf, 1000000},   {-inf, -1000000},
        {std::nan(""), 0}, {999999.5, 1000000}, {-3e9, -1000000},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(piksel(p.x), p.piksel) << p.x;
    // A force that overflows int in pixels still lands at a point a sum cannot overflow.
    EXPECT_EQ(x_sily(2e12, 100, 1.35e-10), 370);
    EXPECT_EQ(x_sily(inf, 100, 1), 1000100);
}

// The head lies at 15 + 1.2 × 30 = 51, the pile below the cap is (5.1 − 0.1) × 30 = 150 px, and
// the marker's x is 124 + 400 × 0.2 = 204.
TEST(PolozenieDlugosci, PalIPodstawa) {
    // k = 30, hz = 1.2, hf = 0.1: y_head = 51; Lc = 5.1 puts the base at 6.2 m.
    const PolozenieDlugosci p = polozenie_dlugosci(5.1, 1.2, 0.1, 30, 6.2, 400, 124, 0.2);
    EXPECT_EQ(p.wysokosc_pala, 150);
    EXPECT_EQ(p.y_podstawy, 201);
    EXPECT_EQ(p.x_konca, 204);
    EXPECT_EQ(p.y_konca, 201);
    // No pile below the cap when L <= hf.
    EXPECT_EQ(polozenie_dlugosci(0.1, 1.2, 0.1, 30, 1.2, 0, 100, 1).wysokosc_pala, 0);
    EXPECT_EQ(polozenie_dlugosci(0.05, 1.2, 0.1, 30, 1.2, 0, 100, 1).wysokosc_pala, 0);
}

std::vector<WierszOutput> dlugosci(std::initializer_list<double> z) {
    std::vector<WierszOutput> output;
    for (double g : z) {
        WierszOutput w;
        w.Z = g;
        w.Lc = g;
        output.push_back(w);
    }
    return output;
}

// A click at row y means depth (y − 15) / k less half a metre, and the first row with Z at or
// below nothing smaller than that is picked: y = 181 gives 5.03, so Z = 6. A depth past the last
// row picks the last row, and an empty table picks none.
TEST(WyborDlugosci, PolMetraNadZnacznikiem) {
    EXPECT_DOUBLE_EQ(glebokosc_klikniecia(165, 30), 4.5);
    const auto output = dlugosci({2, 3, 4, 5, 6});
    struct Przypadek {
        int y;
        std::size_t wiersz;
    };
    // k = 30: row 165 is 5.0 m, less half a metre 4.5 -> first Z >= 4.5 is 5.
    const Przypadek przypadki[] = {
        {165, 3}, {151, 3}, {150, 2}, {149, 2}, {15, 0}, {0, 0}, {500, 4}, {180, 3}, {181, 4},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(wiersz_klikniecia(output, glebokosc_klikniecia(p.y, 30)), p.wiersz)
            << "y = " << p.y;
    EXPECT_EQ(wiersz_klikniecia({}, 3), std::nullopt);
    // The pick compares depths to the centimetre.
    EXPECT_EQ(wiersz_klikniecia(dlugosci({4.5, 5}), 4.501), 0u);
}

} // namespace
} // namespace vireno
