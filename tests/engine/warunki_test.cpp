// The standard's conditions: embedment in the bearing layer and the ground below the base.

#include "projekt_testowy.hpp"

#include <gtest/gtest.h>
#include <optional>

namespace vireno::test {
namespace {

// Takes the project by value, so the caller's copy keeps analysis off. The analysis flag is what
// fills the Warunek and Warunek2 codes, which stay empty without it (see
// WylaczonaZostawiaKodyPuste).
Obliczenia z_analiza(Projekt p) {
    p.RESULTS_LOAD_CAPACITY_ANALYSIS = true;
    return uruchom(p);
}

// The profile is sand to 2 m, soft clay (IL 0.8) to 4 m, peat to 6 m and coarse sand below.
// Negative friction over layer 1 puts the shallow rows ahead of the bearing checks, so each
// unsuitable base gets its own negative code and only the base in the coarse sand gets 1.
TEST(Zaglebienie, PodstawaWGruncieKtoryNieNiesie) {
    Projekt p = projekt_testowy({{"Piasek średni", 2, 0.5},
                                 {"Glina", 4, 0.8},
                                 {"Torf", 6, 0.0},
                                 {"Piasek gruby", 20, 0.5}});
    p.PILE_HEAD_Z = tekst(0.5);
    p.NEGATIVE_FRICTION = 1;
    p.NEGATIVE_FRICTION_NO = "1";
    const Obliczenia o = z_analiza(p);
    EXPECT_EQ(wiersz(o.Calc, 1.0).Warunek, -1); // above the negative-friction bottom
    EXPECT_EQ(wiersz(o.Calc, 3.0).Warunek, -1); // non-bearing
    EXPECT_EQ(wiersz(o.Calc, 5.0).Warunek, -3); // organic
    EXPECT_EQ(wiersz(o.Calc, 8.0).Warunek, 1);
}

TEST(Zaglebienie, GestyPiasekPodTorfem) {
    Projekt p = projekt_testowy({{"Torf", 3, 0.0}, {"Piasek średni", 20, 0.7}});
    p.PILE_HEAD_Z = tekst(0.5);
    // With the head at 0.5 and lz 0, the grid rows read below fall at 3.5 and 4.5, that is 0.5 m
    // and 1.5 m into the sand under the peat.
    p.PILE_HEAD_IN_FOUNDATION = "0";
    const Obliczenia o = z_analiza(p);
    const auto& c = wiersz(o.Calc, 4.5);
    EXPECT_DOUBLE_EQ(wartosc(c.ZNosny), 1.5);
    // The expected minimum embedment follows whichever is larger, the shaft sum Nssum or the base
    // Np: 1.5 when the base dominates, else 1.0. The case therefore holds for either outcome.
    EXPECT_DOUBLE_EQ(wartosc(c.MinZagl), wartosc(c.Nssum) < wartosc(c.Np) ? 1.5 : 1.0);
    EXPECT_EQ(c.Warunek, 1);
    // Half a metre into the sand: the peat's q (0) above is taken, and below zh + 1 the code
    // is -2.
    const auto& plytko = wiersz(o.Calc, 3.5);
    // At 0.5 m into the sand, the q taken from the peat above is zero, so Qrmax and the base
    // resistance Np both come out 0.
    EXPECT_EQ(plytko.Warunek, -2);
    EXPECT_DOUBLE_EQ(wartosc(plytko.Qrmax), 0);
    EXPECT_DOUBLE_EQ(wartosc(plytko.Np), 0);
}

// Clay, 1.2 m of medium sand (ID 0.5), dense gravel; the base 0.5 m into the gravel.
TEST(Zaglebienie, CienkaWarstwaNaMocniejszej) {
    // q_zwiru, when set, overrides the gravel's q, and ZmianaQ = 1 marks that value as typed over.
    struct Przypadek {
        std::optional<double> q_zwiru;
        double MinZagl, ZNosnyWsp;
        int Warunek;
    };
    // With the gravel's q lowered the shaft outweighs the base and MinZagl is 1.0.
    for (const Przypadek& c : {Przypadek{3500, 1.0, 1.1, 2}, Przypadek{{}, 1.5, 0.93, -2}}) {
        Projekt p =
            projekt_testowy({{"Glina", 10, 0.2}, {"Piasek średni", 11.2, 0.5}, {"Żwir", 20, 0.8}});
        p.PILE_HEAD_Z = tekst(1.7);
        p.PILE_HEAD_IN_FOUNDATION = "0";
        if (c.q_zwiru) {
            p.Input[2].Q = *c.q_zwiru;
            p.Input[2].ZmianaQ = 1;
        }
        const Obliczenia o = z_analiza(p);
        const auto& piasek = wiersz(o.Calc, 11.2);
        EXPECT_DOUBLE_EQ(wartosc(piasek.MinZagl), 2.0);
        // 1.2 m of sand against its minimum of 2.0 gives 0.6.
        EXPECT_DOUBLE_EQ(wartosc(piasek.ZNosnyWsp), 0.6);
        const auto& zwir = wiersz(o.Calc, 11.7);
        EXPECT_DOUBLE_EQ(wartosc(zwir.MinZagl), c.MinZagl);
        // The joint ratio adds each layer's share: 0.6 from the sand plus 0.5 m of gravel over its
        // minimum. That is 0.6 + 0.5/1.0 = 1.1 (code 2) with the lowered q, and 0.6 + 0.5/1.5 ≈
        // 0.93 (code -2) without it.
        EXPECT_DOUBLE_EQ(wartosc(zwir.ZNosnyWsp), c.ZNosnyWsp);
        EXPECT_EQ(zwir.Wspolnie, 1);
        EXPECT_EQ(zwir.Warunek, c.Warunek);
        // The sand's base resistance is adopted.
        EXPECT_DOUBLE_EQ(wartosc(zwir.Qrmax), wartosc(piasek.Qrmax));
        // The adopted sand value leaves the joint row's Np below that of the row a metre deeper.
        EXPECT_LT(wartosc(zwir.Np), wartosc(wiersz(o.Calc, 12.7).Np));
    }
}

// z is the depth of the base row checked. The layer boundary is Input[0].H, and Warunek2 and
// przyjety are the expected outcome for that base.
struct PrzypadekPodstawy {
    const char* opis;
    std::vector<W> warstwy;
    std::optional<double> q_dolnej; // q of the lower layer typed over
    double zh, lz, z;
    int Warunek2;
    bool przyjety; // the lower layer's resistance adopted
};

class GruntPodPodstawa : public ::testing::TestWithParam<PrzypadekPodstawy> {};

// A 0.443 m square pile: De = 0.500 m, 2.5 De = 1.25 m, 5 De = 2.5 m.
TEST_P(GruntPodPodstawa, KodyWarunku2) {
    const auto& c = GetParam();
    Projekt p = projekt_testowy(c.warstwy);
    // The size is text with a decimal comma, as the project stores it. A square of 0.443 m gives
    // De = 0.5, and both distance limits below derive from that.
    p.PILE_DIAMETER = "0,443";
    p.PILE_HEAD_Z = tekst(c.zh);
    p.PILE_HEAD_IN_FOUNDATION = tekst(c.lz);
    if (c.q_dolnej) {
        p.Input[1].Q = *c.q_dolnej;
        p.Input[1].ZmianaQ = 1;
    }
    const Obliczenia o = z_analiza(p);
    // ASSERT stops the case early, because every expected code depends on this De.
    ASSERT_DOUBLE_EQ(o.srednica_sprowadzona, 0.5);
    const auto& w = wiersz(o.Calc, c.z);
    EXPECT_EQ(w.Warunek2, c.Warunek2) << c.opis;
    // Qrmax2 on the boundary row holds the lower layer's resistance. When it is adopted, it
    // becomes the base row's Qrmax; otherwise the base keeps 0.9 of its own Qmax.
    const auto& granica = wiersz(o.Calc, wartosc(p.Input[0].H));
    if (c.przyjety)
        EXPECT_DOUBLE_EQ(wartosc(w.Qrmax), wartosc(granica.Qrmax2)) << c.opis;
    else
        EXPECT_DOUBLE_EQ(wartosc(w.Qrmax), wartosc(w.Qmax) * 0.9) << c.opis;
}

// Distance from base to boundary decides the code: 1.0 m is under 2.5 De = 1.25 m, 1.5 m and 2.0 m
// fall between 1.25 m and 5 De = 2.5 m, and 3 m exceeds 2.5 m. Raising the lower q above the base
// layer's turns an adopting code (-5, -4) into a non-adopting one (-2, -1).
INSTANTIATE_TEST_SUITE_P(
    Przypadki, GruntPodPodstawa,
    ::testing::Values(PrzypadekPodstawy{"weaker clay 1.0 m below sand",
                                        {{"Piasek średni", 5, 0.5}, {"Glina", 20, 0.3}},
                                        {},
                                        1.5,
                                        0.5,
                                        4.0,
                                        -5,
                                        true},
                      PrzypadekPodstawy{"stronger clay 1.0 m below sand",
                                        {{"Piasek średni", 5, 0.5}, {"Glina", 20, 0.3}},
                                        4000,
                                        1.5,
                                        0.5,
                                        4.0,
                                        -2,
                                        false},
                      PrzypadekPodstawy{"clay 1.5 m below sand",
                                        {{"Piasek średni", 5, 0.5}, {"Glina", 20, 0.3}},
                                        {},
                                        1.5,
                                        0.0,
                                        3.5,
                                        1,
                                        false},
                      PrzypadekPodstawy{"clay base, sand 3 m below",
                                        {{"Glina", 5, 0.2}, {"Piasek średni", 20, 0.5}},
                                        {},
                                        1.5,
                                        0.5,
                                        3.0,
                                        2,
                                        false},
                      PrzypadekPodstawy{"clay base, weaker sand 1 m below",
                                        {{"Glina", 5, 0.2}, {"Piasek pylasty", 20, 0.25}},
                                        {},
                                        1.5,
                                        0.5,
                                        4.0,
                                        4,
                                        true},
                      PrzypadekPodstawy{"weaker soft clay 2 m below",
                                        {{"Piasek średni", 5, 0.5}, {"Glina", 20, 0.6}},
                                        {},
                                        1.5,
                                        0.5,
                                        3.0,
                                        -4,
                                        true},
                      PrzypadekPodstawy{"stronger soft clay 2 m below",
                                        {{"Piasek średni", 5, 0.5}, {"Glina", 20, 0.6}},
                                        5000,
                                        1.5,
                                        0.5,
                                        3.0,
                                        -1,
                                        false},
                      PrzypadekPodstawy{"base in the last layer",
                                        {{"Piasek średni", 5, 0.5}, {"Glina", 20, 0.6}},
                                        {},
                                        1.5,
                                        0.5,
                                        6.0,
                                        1,
                                        false}));

TEST(GruntPodPodstawa, OrganicznyPonizej) {
    Projekt p =
        projekt_testowy({{"Piasek średni", 5, 0.5}, {"Torf", 6, 0.0}, {"Piasek gruby", 20, 0.5}});
    p.PILE_DIAMETER = "0,443";
    const Obliczenia o = z_analiza(p);
    // The row at 3.0 m is 2 m above the peat, within 5 De = 2.5 m, so it gets -3.
    EXPECT_EQ(wiersz(o.Calc, 3.0).Warunek2, -3);
    EXPECT_EQ(wiersz(o.Calc, 2.0).Warunek2, 1);             // 3 m > 5 De
    EXPECT_FALSE(wiersz(o.Calc, 1.0).Warunek2.has_value()); // above the cap underside
}

// With analysis off, no condition code or note is set, and Qrmax is always 0.9 Qmax with no
// lower-layer adoption.
TEST(Analiza, WylaczonaZostawiaKodyPuste) {
    const Obliczenia o = uruchom(projekt_testowy({{"Piasek średni", 5, 0.5}, {"Glina", 20, 0.3}}));
    for (const auto& c : o.Calc) {
        EXPECT_FALSE(c.Warunek.has_value());
        EXPECT_FALSE(c.Warunek2.has_value());
    }
    for (const auto& w : o.Output) {
        EXPECT_TRUE(w.Uwaga.empty());
        EXPECT_TRUE(w.Uwaga2.empty());
    }
    EXPECT_DOUBLE_EQ(wartosc(wiersz(o.Calc, 4.0).Qrmax), wartosc(wiersz(o.Calc, 4.0).Qmax) * 0.9);
}

// Codes without a message, such as 3 and 5 here, map to an empty string rather than failing.
TEST(Analiza, KomunikatyKodow) {
    EXPECT_EQ(komunikat_warunku(1), "Poprawne zagłębienie pala w warstwie nośnej.");
    EXPECT_EQ(komunikat_warunku(3), "");
    EXPECT_EQ(komunikat_warunku2(-1),
              "Niewłaściwe warunki geotechniczne pod podstawą pala - w odległości mniejszej niż "
              "5D od podstawy pala zalega grunt miękkoplastyczny.");
    EXPECT_EQ(komunikat_warunku2(5), "");
}

} // namespace
} // namespace vireno::test

namespace vireno::test {
namespace {

// The water table splits the layer into two unit weights, not into two layers.
TEST(Zaglebienie, PodzialWodnyNieZaczynaNowejWarstwy) {
    // The water table at 4.3 m lies inside the 10 m sand layer.
    Projekt p = projekt_testowy({{"Piasek średni", 10, 0.5}, {"Piasek gruby", 20, 0.5}});
    p.GROUND_WATER = 1;
    p.GROUND_WATER_Z = tekst(4.3);
    const Obliczenia o = z_analiza(p);
    // ASSERT first that the split really yields two unit weights; otherwise the loop would prove
    // nothing.
    ASSERT_NE(wartosc(wiersz(o.Calc, 4.3).Gamma), wartosc(wiersz(o.Calc, 5.0).Gamma));
    // Embedment grows by the same step as depth across 4.3 m (2.5, 2.8, 3.5), so it is still
    // measured from the layer's own top. The ratio is embedment over 2.0, e.g. 2.8 / 2.0 = 1.4,
    // with no joint counting.
    const std::pair<double, double> zaglebienia[] = {{4.0, 2.5}, {4.3, 2.8}, {5.0, 3.5}};
    for (auto [z, zaglebienie] : zaglebienia) {
        const auto& c = wiersz(o.Calc, z);
        EXPECT_DOUBLE_EQ(wartosc(c.ZNosny), zaglebienie) << z;
        EXPECT_DOUBLE_EQ(wartosc(c.ZNosnyWsp), zaokraglij_001(zaglebienie / 2.0)) << z;
        EXPECT_EQ(c.Wspolnie, 0) << z;
        EXPECT_EQ(c.Warunek, 1) << z;
    }
}

} // namespace
} // namespace vireno::test
