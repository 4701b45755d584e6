// Unit resistances and capacities by depth, second base values and merged boundaries.

#include "../wspolne/tablica_programu.hpp"
#include "projekt_testowy.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace vireno::test {
namespace {

struct PrzypadekQ {
    const char* opis;
    int rodzaj, technologia;
    double De;
    int Kod;
    double IDIL, poziom, z, qmax, q;
};

class InterpolacjaQ : public ::testing::TestWithParam<PrzypadekQ> {};

TEST_P(InterpolacjaQ, RosnieOdPoziomuDoPelnejWartosci) {
    const auto& c = GetParam();
    Projekt p = projekt_testowy();
    p.PILE_TYPE = c.rodzaj;
    p.PILE_TECHNOLOGY = c.technologia;
    const DaneObliczen d = czytaj_dane(p, testy::tablica_programu(), Separator::przecinek);
    Obliczenia o;
    // The scale stretches the depth at which q reaches qmax: De 0.4 gives 1, so full q at 10 m; De
    // 0.9 gives sqrt(2.25) = 1.5, so full q at 15 m.
    o.skala_q = std::sqrt(c.De / 0.4);
    EXPECT_NEAR(interpoluj_q(o, d, c.Kod, c.poziom, c.z, c.IDIL, c.qmax), c.q, 1e-9) << c.opis;
}

// Worked expectations: sand 4 m is 3000 * 4 / 10 = 1200, and De 0.9 at 12 m is 3000 * 12 / 15.
// Level 2 m at z 6 is 2000 * (6 - 2) / 10 = 800, and a depth above the level gives 0. The cohesive
// and loose-sand cases with De 0.9 still reach half of qmax at 5 m, so there the 10 m depth is not
// stretched.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, InterpolacjaQ,
    ::testing::Values(PrzypadekQ{"sand 4 m", 2, 1, 0.4, 2, 0.6, 0, 4, 3000, 1200},
                      PrzypadekQ{"sand 10 m", 2, 1, 0.4, 2, 0.6, 0, 10, 3000, 3000},
                      PrzypadekQ{"sand 12 m", 2, 1, 0.4, 2, 0.6, 0, 12, 3000, 3000},
                      PrzypadekQ{"De 0.9 at 12 m", 2, 1, 0.9, 2, 0.6, 0, 12, 3000,
                                 3000 * 12 / 15.0},
                      PrzypadekQ{"De 0.9 at 15 m", 2, 1, 0.9, 2, 0.6, 0, 15, 3000, 3000},
                      PrzypadekQ{"bored", 5, 4, 0.4, 2, 0.6, 0, 6.5, 2600, 1300},
                      PrzypadekQ{"bored technology", 1, 5, 0.4, 2, 0.6, 0, 6.5, 2600, 1300},
                      PrzypadekQ{"cohesive De 0.9", 2, 1, 0.9, 6, 0.3, 0, 5, 2000, 1000},
                      PrzypadekQ{"loose sand De 0.9", 2, 1, 0.9, 2, 0.33, 0, 5, 2000, 1000},
                      PrzypadekQ{"level 2 m", 2, 1, 0.4, 6, 0.3, 2, 6, 2000, 800},
                      PrzypadekQ{"above the level", 2, 1, 0.4, 6, 0.3, 2, 1.5, 2000, 0}));

TEST(InterpolacjaT, PiecMetrowOdPoziomu) {
    EXPECT_DOUBLE_EQ(interpoluj_t(0, 2.5, 60), 30);
    EXPECT_DOUBLE_EQ(interpoluj_t(0, 5.5, 60), 60);
    EXPECT_DOUBLE_EQ(interpoluj_t(2, 2.5, 50), 5);
    EXPECT_DOUBLE_EQ(interpoluj_t(2, 7, 50), 50);
    EXPECT_DOUBLE_EQ(interpoluj_t(2, 1, 50), 0);
}

// The project's cap underside is at 1.5 m, so that row sums nothing. The next grid row at 2.0 m
// starts both the base and the shaft sums.
TEST(Wiersz, NadSpodemZwienczeniaNicNieNiesie) {
    const Obliczenia o = uruchom(projekt_testowy());
    const auto& c = wiersz(o.Calc, 1.5); // Z = zh
    EXPECT_DOUBLE_EQ(wartosc(c.Qrmax), 0);
    EXPECT_DOUBLE_EQ(wartosc(c.Np), 0);
    EXPECT_DOUBLE_EQ(wartosc(c.Nssum), 0);
    EXPECT_DOUBLE_EQ(wartosc(c.Nwsum), 0);
    const auto& nizej = wiersz(o.Calc, 2.0);
    EXPECT_GT(wartosc(nizej.Np), 0);
    // Only the half metre below the cap counts.
    EXPECT_DOUBLE_EQ(wartosc(nizej.Nssum), wartosc(nizej.Ns));
}

TEST(Wiersz, PojemnosciPoKolei) {
    // Piasek średni ID 0.5: q 2875, t 60.5; Gm 0.9; driven 0.40 m square: Sp 1.1, Ss 1.1.
    const Obliczenia o = uruchom(projekt_testowy());
    const auto& c = wiersz(o.Calc, 3.0);
    // 2875 * Gm 0.9 = 2587.5.
    EXPECT_DOUBLE_EQ(wartosc(c.Qrmax), 2587.5);
    // h = 10 * sqrt(0.451 / 0.4) at level 0.
    const double h = 10 * std::sqrt(0.451 / 0.4);
    // Qr grows with depth as Qrmax * z / h until z reaches h, which is about 10.62 m here.
    EXPECT_DOUBLE_EQ(wartosc(c.Qr), zaokraglij_001(2587.5 * 3 / h));
    // The base capacity is Qr * Sp 1.1 * base area 0.4 * 0.4 = 0.16, rounded to 0.01.
    EXPECT_DOUBLE_EQ(wartosc(c.Np), zaokraglij_001(wartosc(c.Qr) * 1.1 * 0.16));
    // 60.5 * Gm 0.9 = 54.45, taken 2.5 m into the 5 m ramp on the next line.
    EXPECT_DOUBLE_EQ(wartosc(c.Trmax), 54.45);
    EXPECT_DOUBLE_EQ(wartosc(c.Tr), zaokraglij_001(54.45 * 2.5 / 5));
    // The shaft uses Ss 1.1 and the perimeter 4 * 0.4 = 1.6.
    EXPECT_DOUBLE_EQ(wartosc(c.Ns), zaokraglij_001(1.0 * wartosc(c.Tr) * 1.1 * 1.6));
    EXPECT_DOUBLE_EQ(wartosc(c.Sigma), 3 * 18.5);
    EXPECT_DOUBLE_EQ(wartosc(c.Tnsum), 0);
}

// strop is the depth at which the peat starts and spag the depth at which it ends. przerywa says
// whether that peat layer is thick enough to reset the shaft sum.
struct PrzypadekSerii {
    double strop, spag;
    bool przerywa;
};

class SeriaNienosna : public ::testing::TestWithParam<PrzypadekSerii> {};

TEST_P(SeriaNienosna, GrubaSeriaZerujeSumePobocznicy) {
    const auto& c = GetParam();
    const Obliczenia o = uruchom(projekt_testowy(
        {{"Piasek średni", c.strop, 0.5}, {"Torf", c.spag, 0.0}, {"Piasek gruby", 20, 0.5}}));
    const auto& nad = wiersz(o.Calc, c.strop);
    const auto& w_serii = wiersz(o.Calc, c.spag);
    const auto& pod = wiersz(o.Calc, 4.0);
    // A 0.6 m peat layer zeroes the running shaft sum at its row, so the sum restarts below it
    // from that row's own Ns. Layers of 0.4 m and 0.5 m keep adding, with rounding to 0.01 at each
    // step.
    if (c.przerywa) {
        EXPECT_DOUBLE_EQ(wartosc(w_serii.Nssum), 0);
        EXPECT_DOUBLE_EQ(wartosc(pod.Nssum), wartosc(pod.Ns));
        EXPECT_DOUBLE_EQ(wartosc(w_serii.SumR), 0.2);
        EXPECT_DOUBLE_EQ(wartosc(w_serii.SumRw), 0.2);
    } else {
        EXPECT_DOUBLE_EQ(wartosc(w_serii.Nssum), wartosc(nad.Nssum) + wartosc(w_serii.Ns));
        EXPECT_DOUBLE_EQ(wartosc(pod.Nssum),
                         zaokraglij_001(wartosc(w_serii.Nssum) + wartosc(pod.Ns)));
    }
    EXPECT_GT(wartosc(nad.Nssum), 0);
}

INSTANTIATE_TEST_SUITE_P(Przypadki, SeriaNienosna,
                         ::testing::Values(PrzypadekSerii{3.0, 3.4, false},
                                           PrzypadekSerii{3.0, 3.5, false},
                                           PrzypadekSerii{3.0, 3.6, true}));

TEST(TarcieNegatywne, WarstwyDoTrzechMetrow) {
    Projekt p = projekt_testowy(
        {{"Piasek drobny", 1.5, 0.3}, {"Torf", 3, 0.0}, {"Piasek średni", 20, 0.5}});
    // The negative-friction option is switched on here, and the pile head and cap settings are set
    // to 0.
    p.NEGATIVE_FRICTION = 1;
    p.NEGATIVE_FRICTION_NO = "2";
    p.PILE_HEAD_Z = tekst(0.0);
    p.PILE_HEAD_IN_FOUNDATION = tekst(0.0);
    const Obliczenia o = uruchom(p);
    // Down to 3 m, both the sand and the peat rows load the pile with negative friction and give
    // it no positive shaft or base resistance.
    for (double z : {1.0, 1.5, 2.0, 3.0}) {
        const auto& c = wiersz(o.Calc, z);
        EXPECT_GT(wartosc(c.Trnegmax), 0) << z;
        EXPECT_GT(wartosc(c.Tn), 0) << z;
        EXPECT_DOUBLE_EQ(wartosc(c.Trmax), 0) << z;
        EXPECT_DOUBLE_EQ(wartosc(c.Qrmax), 0) << z;
    }
    EXPECT_DOUBLE_EQ(wartosc(wiersz(o.Calc, 4.0).Trnegmax), 0);
    // Piasek drobny ID 0.3: tn = 22 + 0.1 * 9 / 0.13, design 1.1 tn, over zm / 5 in sand.
    const auto& piasek = wiersz(o.Calc, 1.0);
    // The sand row takes 0.5 m of the 5 m ramp of its design value.
    EXPECT_DOUBLE_EQ(wartosc(piasek.Trneg), zaokraglij_001(wartosc(piasek.Trnegmax) * 0.5 / 5));
    // Torf (tn 10): the full design value from the top of the layer.
    const auto& torf = wiersz(o.Calc, 2.0);
    // Peat tn 10 * 1.1 = 11, taken in full from the top of the layer with no ramp.
    EXPECT_DOUBLE_EQ(wartosc(torf.Trnegmax), 11.0);
    EXPECT_DOUBLE_EQ(wartosc(torf.Trneg), 11.0);
    // Tnsum only ever accumulates downward drag, so it stays at or below 0. Its final value is
    // minus the rounded sum of Tn over the rows down to 3 m.
    double suma = 0;
    for (const auto& c : o.Calc) {
        EXPECT_LE(wartosc(c.Tnsum), 0) << c.Z;
        if (c.Z <= 3.0) suma += wartosc(c.Tn);
    }
    EXPECT_LT(wartosc(wiersz(o.Calc, 3.0).Tnsum), 0);
    EXPECT_DOUBLE_EQ(wartosc(o.Calc.back().Tnsum), zaokraglij_001(-suma));
}

TEST(DrugaPodstawa, GranicaWarstwNiosiWartosciWarstwyPonizej) {
    const Obliczenia o = uruchom(projekt_testowy({{"Glina", 4, 0.5}, {"Piasek średni", 20, 0.5}}));
    const auto& g = wiersz(o.Calc, 4.0);
    const auto& pod = wiersz(o.Calc, 5.0);
    // The clay/sand boundary at 4 m gets a second base whose values come from the layer below. A
    // row inside a layer, and the last row, get no P.
    EXPECT_EQ(g.P, 2);
    EXPECT_DOUBLE_EQ(wartosc(g.Qrmax2), wartosc(pod.Qrmax));
    EXPECT_DOUBLE_EQ(wartosc(g.Sp2), 1.1);
    EXPECT_DOUBLE_EQ(wartosc(g.Np2), zaokraglij_001(wartosc(g.Qr2) * 1.1 * 0.16));
    EXPECT_FALSE(wiersz(o.Calc, 3.0).P.has_value());
    // The last row repeats its own base values.
    EXPECT_EQ(o.Calc.back().Np2, o.Calc.back().Np);
    EXPECT_FALSE(o.Calc.back().P.has_value());
}

// Where the coefficient table gives no Sp for the soil below a boundary, the second base takes
// that layer's own Sp (typed by the user) instead of 0, which would zero the base capacity of
// every boundary row on the grid.
TEST(DrugaPodstawa, SpWarstwyPonizejGdyTablicaGoNieDaje) {
    struct Przypadek {
        const char* opis;
        std::optional<double> Sp_tablicy; // medium sand ID 0.5 in the bored pile's row
        double Sp2;
    };
    const Przypadek przypadki[] = {
        {"brak w tablicy", std::nullopt, 0.8}, // 0.84 typed, rounded to 0.1
        {"z tablicy", 0.93, 0.9},
        {"zero z tablicy", 0.0, 0.0},
    };
    for (const auto& c : przypadki) {
        Projekt p = projekt_testowy({{"Glina", 4, 0.5}, {"Piasek średni", 20, 0.5}});
        p.PILE_TYPE = pal_wiercony;
        p.PILE_TECHNOLOGY = 4;
        wspolczynniki(p, 0.7, 0.9, 0.6);
        // Input[1] is the lower, medium-sand layer. Its typed Sp of 0.84 becomes 0.8 where the
        // table has no entry.
        p.Input[1].Sp = 0.84;
        TablicaWspolczynnikow t;
        // Only this pile type, technology and soil class entry is overridden. A table value of 0
        // is kept as 0 rather than replaced by the typed Sp.
        t.znajdz(pal_wiercony, 4)->klasy[static_cast<std::size_t>(KlasaTablicy::inne_srednie)].Sp =
            c.Sp_tablicy;
        // Parameters are derived from the same modified table t that oblicz then uses.
        wyprowadz_parametry(p, t, Separator::przecinek);
        const WynikObliczen w = oblicz(p, t, Separator::przecinek);
        ASSERT_TRUE(w.walidacja.poprawny) << c.opis;
        const auto& g = wiersz(w.obliczenia.Calc, 4.0);
        EXPECT_EQ(g.P, 2) << c.opis;
        EXPECT_DOUBLE_EQ(wartosc(g.Sp2), c.Sp2) << c.opis;
        EXPECT_DOUBLE_EQ(wartosc(g.Np2),
                         zaokraglij_001(wartosc(g.Qr2) * c.Sp2 * w.obliczenia.pole_podstawy))
            << c.opis;
    }
}

TEST(ScalWarstwy, TenSamGruntPoObuStronachGranicy) {
    Projekt p = projekt_testowy({{"Piasek średni", 4, 0.5}, {"Piasek średni", 20, 0.5}});
    wyprowadz_parametry(p, testy::tablica_programu(), Separator::przecinek);
    // The upper layer's Sp typed over; the second base takes Sp from the rule.
    p.Input[0].Sp = 0.5;
    p.Input[0].ZmianaSp = 1;
    const Obliczenia o = uruchom(p);
    const auto& g = wiersz(o.Calc, 4.0);
    EXPECT_EQ(g.P, 1);
    EXPECT_DOUBLE_EQ(wartosc(g.Sp), 1.1);
    EXPECT_EQ(g.Np, g.Np2);

    Projekt inne = projekt_testowy({{"Piasek średni", 4, 0.5}, {"Piasek drobny", 20, 0.5}});
    // A different soil below the same depth makes the boundary a two-base row.
    EXPECT_EQ(wiersz(uruchom(inne).Calc, 4.0).P, 2);
}

} // namespace
} // namespace vireno::test
