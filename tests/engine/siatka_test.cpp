// Layer rows and the calculation grid.

#include "projekt_testowy.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace vireno::test {
namespace {

struct PrzypadekSiatki {
    const char* opis;
    double zh, lz;
    std::vector<W> warstwy;
    std::vector<double> poczatek; // the first Calc depths
    double ostatni;               // the last Calc depth
};

class Siatka : public ::testing::TestWithParam<PrzypadekSiatki> {};

TEST_P(Siatka, WierszeObliczenioweNaGlebokosciachIGranicach) {
    const auto& c = GetParam();
    Projekt p = projekt_testowy(c.warstwy);
    p.PILE_HEAD_Z = tekst(c.zh);
    p.PILE_HEAD_IN_FOUNDATION = tekst(c.lz);
    const Obliczenia o = uruchom(p);
    const auto z = glebokosci(o.Calc);
    ASSERT_GE(z.size(), c.poczatek.size());
    for (std::size_t i = 0; i < c.poczatek.size(); ++i)
        EXPECT_DOUBLE_EQ(z[i], c.poczatek[i]) << c.opis << " row " << i;
    EXPECT_DOUBLE_EQ(z.back(), c.ostatni) << c.opis;
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, Siatka,
    ::testing::Values(
        PrzypadekSiatki{"start 0.00",
                        1.5,
                        0.5,
                        {{"Piasek średni", 20, 0.5}},
                        {0.0, 1.0, 1.5, 2.0, 3.0, 4.0, 5.0, 6.0},
                        20.0},
        PrzypadekSiatki{
            "start 0.70", 1.2, 0.5, {{"Piasek średni", 20, 0.5}}, {0.7, 1.2, 1.7, 2.7, 3.7}, 19.7},
        // The split at level 0 + 5 m; the bottom is no grid depth, so no row at 20.00.
        PrzypadekSiatki{"two bearing layers",
                        1.2,
                        0.5,
                        {{"Glina", 3, 0.2}, {"Piasek średni", 20, 0.5}},
                        {0.7, 1.2, 1.7, 2.7, 3.0, 3.7, 4.7, 5.0, 5.7, 6.7},
                        19.7},
        PrzypadekSiatki{"boundary between grid depths",
                        1.5,
                        0.5,
                        {{"Glina", 4.3, 0.2}, {"Piasek średni", 12, 0.5}},
                        {0.0, 1.0, 1.5, 2.0, 3.0, 4.0, 4.3, 5.0},
                        12.0}));

TEST(Siatka, GranicaMiedzyGlebokosciamiMaGruboscOdWierszaPowyzej) {
    const Obliczenia o =
        uruchom(projekt_testowy({{"Glina", 4.3, 0.2}, {"Piasek średni", 12, 0.5}}));
    EXPECT_DOUBLE_EQ(wartosc(wiersz(o.Calc, 4.3).H), 0.3);
    EXPECT_DOUBLE_EQ(wartosc(wiersz(o.Calc, 5.0).H), 0.7);
    EXPECT_DOUBLE_EQ(wartosc(wiersz(o.Calc, 0.0).H), 0.0);
}

TEST(Warstwy, WodaWewnatrzWarstwyDzieliJaNaDwaCiezary) {
    Projekt p = projekt_testowy({{"Piasek średni", 4, 0.5}, {"Glina", 20, 0.3}});
    p.GROUND_WATER = 1;
    p.GROUND_WATER_Z = tekst(2.4);
    const Obliczenia o = uruchom(p);
    // Piasek średni, ID 0.5: γ 18.5, γ' 10.0.
    EXPECT_DOUBLE_EQ(wartosc(wiersz(o.Basic, 2.4).Gamma), 18.5);
    EXPECT_DOUBLE_EQ(wartosc(wiersz(o.Basic, 4.0).Gamma), 10.0);
    EXPECT_DOUBLE_EQ(o.gamma_nad_woda, 18.5);

    p.GROUND_WATER_Z = tekst(4.0);
    const Obliczenia na_granicy = uruchom(p);
    EXPECT_EQ(na_granicy.Basic.dokladny(2.4), nullptr);
    EXPECT_DOUBLE_EQ(wartosc(wiersz(na_granicy.Basic, 4.0).Gamma), 18.5);
    // Glina IL 0.3: γ' = 20.5 - 10.
    EXPECT_DOUBLE_EQ(wartosc(wiersz(na_granicy.Basic, 20.0).Gamma), 10.5);
}

TEST(Warstwy, SerieNienosneZnaczaStropISpag) {
    // Torf at the ground, sand, a weak clay, sand.
    const Obliczenia o = uruchom(projekt_testowy({{"Torf", 2, 0.0},
                                                  {"Piasek średni", 6, 0.5},
                                                  {"Glina", 7, 0.8},
                                                  {"Piasek gruby", 20, 0.5}}));
    const auto& torf = wiersz(o.Basic, 2.0);
    EXPECT_EQ(torf.Nosny, 0);
    EXPECT_DOUBLE_EQ(wartosc(torf.StropNie), 0.0);
    EXPECT_DOUBLE_EQ(wartosc(torf.SpagNie), 2.0);
    const auto& piasek = wiersz(o.Basic, 6.0);
    EXPECT_DOUBLE_EQ(wartosc(piasek.StropNie), 6.0);
    EXPECT_DOUBLE_EQ(wartosc(piasek.SpagNie), 7.0);
    const auto& glina = wiersz(o.Basic, 7.0);
    EXPECT_DOUBLE_EQ(wartosc(glina.StropNie), 6.0);
    EXPECT_DOUBLE_EQ(wartosc(glina.SpagNie), 7.0);
    const auto& dno = wiersz(o.Basic, 20.0);
    EXPECT_DOUBLE_EQ(wartosc(dno.StropNie), 0.0);
    EXPECT_DOUBLE_EQ(wartosc(dno.SpagNie), 0.0);
}

TEST(Warstwy, NasypITarcieLiczaNumerWarstwyANieKodGruntu) {
    // Soil codes 7 and 24 against layer numbers 1 and 2.
    Projekt p = projekt_testowy({{"Piasek średni", 2, 0.5}, {"Glina", 20, 0.2}});
    p.RECENT_SOIL_LAYER = 1;
    p.RECENT_SOIL_LAYER_NO = "1";
    const Obliczenia o = uruchom(p);
    EXPECT_DOUBLE_EQ(o.spag_nasypu, 2.0);
    EXPECT_EQ(wiersz(o.Basic, 2.0).Nosny, 0);
    EXPECT_EQ(wiersz(o.Basic, 2.0).Nr, 7);
    EXPECT_EQ(wiersz(o.Basic, 20.0).Nosny, 1);
    // Inside the fill nothing bears.
    EXPECT_DOUBLE_EQ(wartosc(wiersz(o.Calc, 2.0).Qrmax), 0.0);
    EXPECT_DOUBLE_EQ(wartosc(wiersz(o.Calc, 2.0).Trmax), 0.0);
    EXPECT_DOUBLE_EQ(wartosc(wiersz(o.Calc, 2.0).Trwmax), 0.0);
}

TEST(PoziomInterpolacji, WarstwaNienosnaOdTerenuPodnosiPoziom) {
    Projekt p = projekt_testowy({{"Torf", 2, 0.0}, {"Piasek średni", 20, 0.5}});
    const Obliczenia o = uruchom(p);
    // S = 12.0 * 2; hz = 0.65 * 24 / 18.5; level = 2 - hz.
    const double hz = 0.65 * 24 / 18.5;
    EXPECT_DOUBLE_EQ(o.wysokosc_zastepcza, hz);
    EXPECT_DOUBLE_EQ(o.poziom_interpolacji, 2 - hz);
    EXPECT_DOUBLE_EQ(wartosc(wiersz(o.Calc, 6.0).RzHz), 1.16);
    EXPECT_DOUBLE_EQ(wartosc(wiersz(o.Calc, 6.0).Hz), 0.84);
    // The split where t reaches its full value, 5 m below the level.
    EXPECT_NE(o.Basic.dokladny(zaokraglij_001(2 - hz + 5)), nullptr);
}

TEST(PoziomInterpolacji, TarcieNegatywnePlytszeOdSeriiBierzePoziomZeSpaguTarcia) {
    Projekt p = projekt_testowy({{"Torf", 1, 0.0}, {"Namuł", 3, 0.6}, {"Piasek średni", 20, 0.5}});
    p.NEGATIVE_FRICTION = 1;
    p.NEGATIVE_FRICTION_NO = "1";
    const Obliczenia o = uruchom(p);
    EXPECT_DOUBLE_EQ(o.spag_tarcia_negatywnego, 1.0);
    // S over the whole top run (Torf 12.0 * 1, Namuł 17.0 * 2), γ of the sand below it.
    const double hz = 0.65 * (12.0 + 34.0) / 18.5;
    EXPECT_DOUBLE_EQ(o.wysokosc_zastepcza, hz);
    EXPECT_DOUBLE_EQ(o.poziom_interpolacji, 0.0); // 1.0 - 1.62 < 0
}

TEST(PoziomInterpolacji, PoziomyWarstwPodKazdaSeriaNienosna) {
    Projekt p =
        projekt_testowy({{"Piasek średni", 4, 0.5}, {"Torf", 6, 0.0}, {"Piasek gruby", 20, 0.5}});
    p.PILE_INTERPOLATION_LEVEL = 2;
    const Obliczenia o = uruchom(p);
    // Below the peat: T = 18.5 * 4 + 12 * 2, γn = 18.5 (Piasek gruby, ID 0.5).
    const double h = 0.65 * (18.5 * 4 + 12 * 2) / 18.5;
    EXPECT_DOUBLE_EQ(wartosc(wiersz(o.Calc, 7.0).RzHz), zaokraglij_001(6 - h));
    EXPECT_DOUBLE_EQ(wartosc(wiersz(o.Calc, 6.0).RzHz), 0.0);

    p.PILE_INTERPOLATION_LEVEL = 3;
    p.PILE_INTERPOLATION_LEVEL_Z = tekst(2.5);
    const Obliczenia przyjety = uruchom(p);
    EXPECT_DOUBLE_EQ(wartosc(wiersz(przyjety.Calc, 7.0).RzHz), 2.5);
    EXPECT_DOUBLE_EQ(wartosc(wiersz(przyjety.Calc, 7.0).Hz), 0.0);
}

} // namespace
} // namespace vireno::test

namespace vireno::test {
namespace {

// The grid offset is a fraction of a metre: equal fractions of zh and lz give 0, never 1.
TEST(Siatka, PoczatekSiatkiJestUlamkiemMetra) {
    struct Przypadek {
        double zh, lz, poczatek;
    };
    const Przypadek przypadki[] = {{1.5, 0.5, 0.0},   {1.2, 0.5, 0.7},   {2.4, 0.4, 0.0},
                                   {2.15, 0.15, 0.0}, {0.13, 0.13, 0.0}, {3.6, 0.6, 0.0},
                                   {1.3, 0.8, 0.5},   {0.0, 0.0, 0.0},   {2.0, 0.35, 0.65}};
    for (const auto& c : przypadki) {
        Projekt p = projekt_testowy();
        p.PILE_HEAD_Z = tekst(c.zh);
        p.PILE_HEAD_IN_FOUNDATION = tekst(c.lz);
        const Obliczenia o = uruchom(p);
        EXPECT_DOUBLE_EQ(o.poczatek_siatki, c.poczatek) << c.zh << " " << c.lz;
        EXPECT_DOUBLE_EQ(o.Calc.front().Z, c.poczatek) << c.zh << " " << c.lz;
    }
}

} // namespace
} // namespace vireno::test

namespace vireno::test {
namespace {

// The cap underside splits the layer that the water table splits too: the part above the
// water keeps the total unit weight wherever the cap underside lies.
TEST(Warstwy, PodzialNaSpodzieZwienczeniaNadWodaMaCiezarCalkowity) {
    struct Przypadek {
        double zh, woda;
        double gamma_zh; // Gamma of the layer row ending at zh
        double sigma_2;  // Sigma at 2.00
    };
    // Piasek średni ID 0.5 to 4.00: γ 18.5, γ' 10.0.
    const Przypadek przypadki[] = {
        {1.5, 2.4, 18.5, 37.0},
        {1.5, 1.5, 18.5, 32.75},
        {1.5, 5.0, 18.5, 37.0},
        {3.0, 2.4, 10.0, 37.0},
    };
    for (const auto& c : przypadki) {
        Projekt p = projekt_testowy({{"Piasek średni", 4, 0.5}, {"Glina", 20, 0.3}});
        p.PILE_HEAD_Z = tekst(c.zh);
        p.PILE_HEAD_IN_FOUNDATION = tekst(c.zh - std::trunc(c.zh)); // whole-metre grid
        p.GROUND_WATER = 1;
        p.GROUND_WATER_Z = tekst(c.woda);
        const Obliczenia o = uruchom(p);
        EXPECT_DOUBLE_EQ(wartosc(wiersz(o.Basic, c.zh).Gamma), c.gamma_zh) << c.zh << " " << c.woda;
        EXPECT_DOUBLE_EQ(wartosc(wiersz(o.Calc, 2.0).Sigma), c.sigma_2) << c.zh << " " << c.woda;
    }
}

} // namespace
} // namespace vireno::test
