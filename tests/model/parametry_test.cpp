/*
 * Checks the soil parameter tables and the derivation of layer values. The table functions give
 * the base resistance q, the shaft friction t, the negative friction tn and the weights γ and γ'
 * for a soil name and its ID or IL state, with linear interpolation between class limits.
 * wyprowadz_parametry fills each layer of Projekt::Input from those tables, from the coefficient
 * table, or from the user pile's texts. It keeps only values whose change flag is 1, and it sets
 * Tn only in the layers listed for negative friction. The derivation cases start from
 * testy::poprawny_projekt and call it again after editing layers to see what is kept and what is
 * recomputed.
 */
#include "../wspolne/tablica_programu.hpp"
#include "model/grunty.hpp"
#include "model/parametry.hpp"
#include "projekt_testowy.hpp"

#include <gtest/gtest.h>

namespace vireno {
namespace {

using testy::dodaj;
using testy::oba_separatory;
using testy::w_formacie;

// One table case: soil name, ID or IL, and the expected q, t, tn, γ and γ'.
struct Parametry {
    const char* nazwa;
    double idil;
    double q, t, tn, gamma, gamma_p;
};

// The resistances are looked up by the soil's group, while the weights are looked up by its code.
void sprawdz(const Parametry& p) {
    const int grupa = grupa_gruntu(p.nazwa);
    const int kod = kod_gruntu(p.nazwa);
    const std::string opis = std::string(p.nazwa) + " " + std::to_string(p.idil);
    // Stored values are rounded to 0.01; that is what the tables are checked against.
    EXPECT_DOUBLE_EQ(zaokraglij_001(opor_q(grupa, p.idil)), p.q) << opis;
    EXPECT_DOUBLE_EQ(zaokraglij_001(opor_t(grupa, p.idil)), p.t) << opis;
    EXPECT_DOUBLE_EQ(zaokraglij_001(opor_tn(grupa, p.idil)), p.tn) << opis;
    // The weights are compared unrounded because the tables hold them exactly.
    EXPECT_DOUBLE_EQ(ciezar_gamma(kod, p.idil), p.gamma) << opis;
    EXPECT_DOUBLE_EQ(ciezar_gamma_p(kod, p.idil), p.gamma_p) << opis;
}

// An unknown name gives only tn = 10. This includes lower-case "glina", so name matching is
// case-sensitive. "Glina" and "Pył" above IL 0.75 keep their weights but have no resistances.
TEST(TabeleParametrow, PrzykladyNormowe) {
    const Parametry przypadki[] = {
        {"Piasek drobny", 0.50, 2175, 46.5, 46.5, 17.5, 9.0},
        {"Glina", 0.25, 1400, 40.5, 40.5, 20.5, 10.5},
        {"Ił", -0.10, 2800, 95, 95, 21.5, 11.5},
        {"Ił", 0, 1950, 50, 50, 20.0, 10.0},
        {"Glina", 0.80, 0, 0, 0, 19.5, 9.5},
        {"Pył", 0.80, 0, 0, 0, 19.5, 9.5},
        {"Piasek średni", 0.15, 0, 0, 0, 18.0, 9.5},
        {"Namuł", 0.25, 0, 9, 10, 17.0, 7.0},
        {"Torf", 0.25, 0, 0, 10, 12.0, 2.0},
        {"Humus", 0.5, 0, 0, 10, 17.0, 7.0},
        {"Gytia", -3, 0, 0, 10, 14.0, 4.0},
        {"", 0.5, 0, 0, 10, 0, 0},
        {"glina", 0.25, 0, 0, 10, 0, 0},
    };
    for (const auto& p : przypadki)
        sprawdz(p);
}

TEST(TabeleParametrow, GraniceKlasID) {
    // "Żwir": q 1950/3000/5100/7750, t 59/74/110/165; γ 18.5/19.0/20.0, γ' 10.0/10.5/11.0.
    const Parametry przypadki[] = {
        {"Żwir", -0.01, 0, 0, 0, 0, 0},
        {"Żwir", 0, 0, 0, 0, 18.5, 10.0},
        {"Żwir", 0.19, 0, 0, 0, 18.5, 10.0},
        {"Żwir", 0.20, 1950, 59, 59, 18.5, 10.0},
        {"Żwir", 0.32, 2919.23, 72.85, 72.85, 18.5, 10.0},
        {"Żwir", 0.33, 3000, 74, 74, 18.5, 10.0},
        {"Żwir", 0.34, 3061.76, 75.06, 75.06, 19.0, 10.5},
        {"Żwir", 0.67, 5100, 110, 110, 19.0, 10.5},
        {"Żwir", 0.68, 5180.30, 111.67, 111.67, 20.0, 11.0},
        {"Żwir", 1.00, 7750, 165, 165, 20.0, 11.0},
        {"Żwir", 1.01, 0, 0, 10, 0, 0},
        // A limit reached by computation rather than typing stays on its decimal side.
        {"Żwir", 0.33 - 1e-12, 3000, 74, 74, 18.5, 10.0},
        {"Żwir", 0.67 + 1e-12, 5100, 110, 110, 19.0, 10.5},
        {"Żwir", 0.20 - 1e-12, 1950, 59, 59, 18.5, 10.0},
        {"Żwir", 1.00 + 1e-12, 7750, 165, 165, 20.0, 11.0},
        {"Piasek pylasty", 0.67, 2100, 45, 45, 17.5, 9.0},
    };
    for (const auto& p : przypadki)
        sprawdz(p);
}

// IL 0.24 gives q = 1950 − 0.24 × 1100 / 0.50 = 1422 and t = 50 − 0.24 × 19 / 0.50 = 40.88. Any
// negative IL, even −0.01, uses the constant 2750. "Namuł" has no q, and its t falls from 18 at IL
// 0 to 0 at 0.50, e.g. 18 × (1 − 0.49/0.50) = 0.36.
TEST(TabeleParametrow, GraniceKlasIL) {
    // "Glina": q 2750/1950/850/450, t 95/50/31/14; γ 22.0/21.5/20.5/19.5.
    const Parametry przypadki[] = {
        {"Glina", -0.01, 2750, 95, 95, 22.0, 12.0},
        {"Glina", -1e-12, 1950, 50, 50, 21.5, 11.5},
        {"Glina", 0, 1950, 50, 50, 21.5, 11.5},
        {"Glina", 0.24, 1422, 40.88, 40.88, 21.5, 11.5},
        {"Glina", 0.25, 1400, 40.5, 40.5, 20.5, 10.5},
        {"Glina", 0.49, 872, 31.38, 31.38, 20.5, 10.5},
        {"Glina", 0.50, 850, 31, 31, 19.5, 9.5},
        {"Glina", 0.75, 450, 14, 14, 19.5, 9.5},
        {"Glina", 0.75 + 1e-12, 450, 14, 14, 19.5, 9.5},
        {"Glina", 0.76, 0, 0, 0, 19.5, 9.5},
        {"Glina", 1.00, 0, 0, 0, 19.5, 9.5},
        {"Glina", 1.01, 0, 0, 0, 0, 0},
        {"Żwir gliniasty", -0.5, 4150, 134, 134, 22.5, 12.5},
        {"Glina zwięzła", 0.5, 800, 25, 25, 19.0, 9.0},
        {"Pył piaszczysty", 0.75, 250, 7, 7, 20.0, 10.0},
        {"Namuł", -0.01, 0, 48, 10, 17.0, 7.0},
        {"Namuł", 0, 0, 18, 10, 17.0, 7.0},
        {"Namuł", 0.49, 0, 0.36, 10, 17.0, 7.0},
        {"Namuł", 0.50, 0, 0, 10, 17.0, 7.0},
    };
    for (const auto& p : przypadki)
        sprawdz(p);
}

// Three layers, negative friction in the top one, a driven prefabricated pile.
Projekt projekt_z_tarciem(Separator s) {
    // The valid project from the test helper has the three layers and the pile the tests below
    // rely on.
    Projekt p = testy::poprawny_projekt(s);
    p.NEGATIVE_FRICTION = 1;
    // The count is text, so it is parsed during derivation.
    p.NEGATIVE_FRICTION_NO = "1";
    wyprowadz_parametry(p, testy::tablica_programu(), s);
    return p;
}

// Layer 1 carries negative friction, so its Tn equals its t. Derivation clears every change flag
// to 0.
TEST(WyprowadzenieParametrow, WartosciWarstwZaokraglone) {
    for (Separator s : oba_separatory) {
        const Projekt p = projekt_z_tarciem(s);
        const Warstwa& w1 = p.Input[0];
        EXPECT_EQ(w1.WystepujeTn, 1);
        EXPECT_DOUBLE_EQ(*w1.Tn, 46.5);
        EXPECT_DOUBLE_EQ(*w1.Q, 2175);
        EXPECT_DOUBLE_EQ(*w1.T, 46.5);
        EXPECT_DOUBLE_EQ(*w1.Gamma, 17.5);
        EXPECT_DOUBLE_EQ(*w1.Gamma_p, 9.0);
        EXPECT_DOUBLE_EQ(*w1.Sp, 1.1);
        EXPECT_DOUBLE_EQ(*w1.Ss, 1.1);
        EXPECT_DOUBLE_EQ(*w1.Sw, 0.6);
        for (auto f : {w1.ZmianaQ, w1.ZmianaT, w1.ZmianaTn, w1.ZmianaGamma, w1.ZmianaGamma_p,
                       w1.ZmianaSp, w1.ZmianaSs, w1.ZmianaSw})
            EXPECT_EQ(f, 0);

        const Warstwa& w2 = p.Input[1]; // "Glina" IL 0.30
        // Outside the negative-friction layers, Tn is 0 rather than empty.
        EXPECT_EQ(w2.WystepujeTn, 0);
        EXPECT_DOUBLE_EQ(*w2.Tn, 0);
        EXPECT_DOUBLE_EQ(*w2.Q, 1290); // 1950 − 0.30 × 1100 / 0.50
        EXPECT_DOUBLE_EQ(*w2.T, 38.6); // 50 − 0.30 × 19 / 0.50
        EXPECT_DOUBLE_EQ(*w2.Gamma, 20.5);
        EXPECT_DOUBLE_EQ(*w2.Sp, 1.0);
        EXPECT_DOUBLE_EQ(*w2.Ss, 0.9);
        EXPECT_DOUBLE_EQ(*w2.Sw, 0.6);

        const Warstwa& w3 = p.Input[2];   // "Piasek średni" ID 0.60
        EXPECT_DOUBLE_EQ(*w3.Q, 3301.47); // 2150 + 0.27 × 1450 / 0.34 = 3301.470…
        EXPECT_DOUBLE_EQ(*w3.T, 68.44);   // 47 + 0.27 × 27 / 0.34 = 68.441…
        EXPECT_DOUBLE_EQ(*w3.Gamma_p, 10.0);
    }
}

// Values typed with flag 1 survive a change of soil, while every other field is recomputed for
// "Żwir" at ID 0.9.
TEST(WyprowadzenieParametrow, WartoscWpisanaPrzetrwaZmianeGruntu) {
    Projekt p = projekt_z_tarciem(Separator::przecinek);
    Warstwa& w = p.Input[0];
    w.Q = 3000;
    w.ZmianaQ = 1;
    w.Gamma = 16.0;
    w.ZmianaGamma = 1;
    w.Tn = 20;
    w.ZmianaTn = 1;
    w.Nazwa = "Żwir";
    w.IDIL = 0.9;
    wyprowadz_parametry(p, testy::tablica_programu(), Separator::przecinek);
    EXPECT_DOUBLE_EQ(*w.Q, 3000);
    EXPECT_EQ(w.ZmianaQ, 1);
    EXPECT_DOUBLE_EQ(*w.Gamma, 16.0);
    EXPECT_DOUBLE_EQ(*w.Tn, 20);
    EXPECT_EQ(w.ZmianaTn, 1);
    // The fields not typed over follow the new soil.
    EXPECT_DOUBLE_EQ(*w.T, 148.33); // 110 + 0.23 × 55 / 0.33
    EXPECT_DOUBLE_EQ(*w.Gamma_p, 11.0);
    EXPECT_DOUBLE_EQ(*w.Sp, 1.0);
    // sa_zmiany reports the layers that still hold flag-1 values.
    EXPECT_TRUE(sa_zmiany(p.Input));

    // Restoring the standard values.
    wyczysc_zmiany(p.Input);
    EXPECT_FALSE(sa_zmiany(p.Input));
    EXPECT_EQ(w.ZmianaQ, 0);
    wyprowadz_parametry(p, testy::tablica_programu(), Separator::przecinek);
    EXPECT_DOUBLE_EQ(*w.Q, 6946.97); // 5100 + 0.23 × 2650 / 0.33
    EXPECT_DOUBLE_EQ(*w.Gamma, 20.0);
    // Once the flags are cleared, Tn again follows t because this layer has negative friction.
    EXPECT_DOUBLE_EQ(*w.Tn, 148.33);
}

// Only flag 1 protects a value. Flag 2 and a missing flag are overwritten from the tables and
// reset to 0.
TEST(WyprowadzenieParametrow, TylkoFlagaJedenChroniWartosc) {
    Projekt p = testy::poprawny_projekt(Separator::przecinek);
    Warstwa& w = p.Input[0];
    w.Q = 3000;
    w.ZmianaQ = 2;
    w.T = 10;
    w.ZmianaT = std::nullopt;
    EXPECT_FALSE(sa_zmiany(p.Input));
    wyprowadz_parametry(p, testy::tablica_programu(), Separator::przecinek);
    EXPECT_DOUBLE_EQ(*w.Q, 2175);
    EXPECT_EQ(w.ZmianaQ, 0);
    EXPECT_DOUBLE_EQ(*w.T, 46.5);
    EXPECT_EQ(w.ZmianaT, 0);
}

// A Tn typed with flag 1 is still zeroed, and its flag cleared, in a layer below the
// negative-friction layers.
TEST(WyprowadzenieParametrow, TnPonizejWarstwTarciaZawszeZero) {
    Projekt p = projekt_z_tarciem(Separator::przecinek);
    Warstwa& w = p.Input[1];
    w.Tn = 25;
    w.ZmianaTn = 1;
    wyprowadz_parametry(p, testy::tablica_programu(), Separator::przecinek);
    EXPECT_EQ(w.WystepujeTn, 0);
    EXPECT_DOUBLE_EQ(*w.Tn, 0);
    EXPECT_EQ(w.ZmianaTn, 0);

    // Negative friction off, or chosen without a count: no layer carries it.
    for (auto [opcja, liczba] :
         {std::pair{std::optional<int>(0), "2"}, std::pair{std::optional<int>(1), ""},
          std::pair{std::optional<int>(), "2"}}) {
        p.NEGATIVE_FRICTION = opcja;
        p.NEGATIVE_FRICTION_NO = liczba;
        // With the option off, unset, or set to 1 with an empty count, every layer ends with Tn 0.
        wyprowadz_parametry(p, testy::tablica_programu(), Separator::przecinek);
        for (const Warstwa& x : p.Input) {
            EXPECT_EQ(x.WystepujeTn, 0);
            EXPECT_DOUBLE_EQ(*x.Tn, 0);
        }
    }

    // Two layers of three.
    p.NEGATIVE_FRICTION = 1;
    p.NEGATIVE_FRICTION_NO = "2";
    wyprowadz_parametry(p, testy::tablica_programu(), Separator::przecinek);
    EXPECT_EQ(p.Input[1].WystepujeTn, 1);
    // The second layer now carries negative friction, so its Tn takes its t of 38.6.
    EXPECT_DOUBLE_EQ(*p.Input[1].Tn, 38.6);
    EXPECT_EQ(p.Input[2].WystepujeTn, 0);

    // A count that is not a number throws instead of being treated as 0.
    p.NEGATIVE_FRICTION_NO = "x";
    EXPECT_THROW(wyprowadz_parametry(p, testy::tablica_programu(), Separator::przecinek),
                 BladKonwersji);
}

// With an empty ID or IL, the derived fields stay empty, while the typed T with flag 1 is kept.
TEST(WyprowadzenieParametrow, PustyStanGruntuNieDajeWartosci) {
    Projekt p = projekt_z_tarciem(Separator::przecinek);
    Warstwa& w = p.Input[0];
    w.IDIL.reset();
    w.T = 50;
    w.ZmianaT = 1;
    wyprowadz_parametry(p, testy::tablica_programu(), Separator::przecinek);
    EXPECT_FALSE(w.Q.has_value());
    EXPECT_FALSE(w.Gamma.has_value());
    EXPECT_FALSE(w.Tn.has_value());
    EXPECT_FALSE(w.Sp.has_value());
    EXPECT_EQ(w.ZmianaQ, 0);
    EXPECT_DOUBLE_EQ(*w.T, 50);
}

TEST(WyprowadzenieParametrow, WspolczynnikiPalaUzytkownika) {
    for (Separator s : oba_separatory) {
        Projekt p = testy::poprawny_projekt(s);
        p.PILE_TYPE = pal_uzytkownika;
        for (std::size_t i = 0; i < p.PILE_USER_WSP.size(); ++i)
            p.PILE_USER_WSP[i] = liczba_na_tekst(3, 0.5 + 0.012 * static_cast<double>(i), s);
        wyprowadz_parametry(p, testy::tablica_programu(), s);
        // "Piasek drobny" ID 0.50: loose fine sand, coefficients 3..5 (0.536, 0.548, 0.560),
        // stored rounded to 0.01.
        EXPECT_DOUBLE_EQ(*p.Input[0].Sp, 0.54);
        EXPECT_DOUBLE_EQ(*p.Input[0].Ss, 0.55);
        EXPECT_DOUBLE_EQ(*p.Input[0].Sw, 0.56);
        // "Glina" IL 0.30: plastic cohesive, coefficients 15..17 (0.680, 0.692, 0.704).
        EXPECT_DOUBLE_EQ(*p.Input[1].Sp, 0.68);
        EXPECT_DOUBLE_EQ(*p.Input[1].Ss, 0.69);
        EXPECT_DOUBLE_EQ(*p.Input[1].Sw, 0.70);
    }
}

// Coefficient texts are parsed only for coefficients not typed with flag 1. Here they are all
// empty, so the first derivation succeeds.
TEST(WyprowadzenieParametrow, WspolczynnikiUzytkownikaCzytaneTylkoGdyPotrzebne) {
    Projekt p = testy::poprawny_projekt(Separator::przecinek);
    p.PILE_TYPE = pal_uzytkownika; // coefficient texts all empty
    for (Warstwa& w : p.Input)
        w.ZmianaSp = w.ZmianaSs = w.ZmianaSw = 1;
    EXPECT_NO_THROW(wyprowadz_parametry(p, testy::tablica_programu(), Separator::przecinek));
    // The third layer's Sw now needs an empty text, which throws.
    p.Input[2].ZmianaSw = 0;
    EXPECT_THROW(wyprowadz_parametry(p, testy::tablica_programu(), Separator::przecinek),
                 BladKonwersji);
}

} // namespace
} // namespace vireno
