// Results per pile length, chart points, results scope and the verdict.

#include "files/projekt_plik.hpp"
#include "projekt_testowy.hpp"
#include "reports/tresc_raportu.hpp"

#include <filesystem>
#include <gtest/gtest.h>

namespace vireno::test {
namespace {

std::vector<double> widoczne_Z(const Obliczenia& o) {
    std::vector<double> z;
    for (const auto& w : o.Output.widoczne())
        z.push_back(w.Z);
    return z;
}

TEST(Wyniki, CaleMetryDlugosciCalkowitej) {
    const Obliczenia o =
        uruchom(projekt_testowy({{"Glina", 4.3, 0.2}, {"Piasek średni", 12, 0.5}}));
    const auto w = o.Output.widoczne();
    ASSERT_EQ(w.size(), 11u);
    for (std::size_t i = 0; i < w.size(); ++i) {
        EXPECT_DOUBLE_EQ(w[i].Z, 2.0 + i);
        EXPECT_DOUBLE_EQ(wartosc(w[i].L), 0.5 + i);
        EXPECT_DOUBLE_EQ(wartosc(w[i].Lc), 1.0 + i);
    }
    EXPECT_EQ(o.Output.dokladny(4.3), nullptr);
    EXPECT_EQ(o.Output.dokladny(1.5), nullptr);
    EXPECT_FALSE(o.Output.ograniczona());
}

TEST(Wyniki, WzoryNosnosciPalaPojedynczego) {
    Projekt p = projekt_testowy({{"Torf", 2, 0.0}, {"Piasek średni", 20, 0.5}});
    p.NEGATIVE_FRICTION = 1;
    p.NEGATIVE_FRICTION_NO = "1";
    p.PILE_NO_IN_FOUNDATION = 3;
    const Obliczenia o = uruchom(p);
    EXPECT_DOUBLE_EQ(o.wsp_m, 0.9);
    const auto& w = wiersz(o.Output, 9.0);
    const auto& c = wiersz(o.Calc, 9.0);
    EXPECT_EQ(w.Np, c.Np);
    EXPECT_EQ(w.Ns, c.Nssum);
    EXPECT_DOUBLE_EQ(wartosc(w.Tn), wartosc(c.Tnsum));
    EXPECT_LT(wartosc(w.Tn), 0);
    EXPECT_DOUBLE_EQ(wartosc(w.Nt),
                     zaokraglij_001((wartosc(c.Np) + wartosc(c.Nssum)) * 0.9 + wartosc(c.Tnsum)));
    EXPECT_DOUBLE_EQ(wartosc(w.Nw), zaokraglij_001(0.9 * wartosc(c.Nwsum)));
    // A single pile: the group values equal the single-pile ones, the comparison stays empty.
    EXPECT_EQ(w.Ntgr, w.Nt);
    EXPECT_EQ(w.Nwgr, w.Nw);
    EXPECT_FALSE(w.NNtgr.has_value());
    EXPECT_FALSE(w.NtFz.has_value());
    EXPECT_FALSE(w.Warunek3.has_value());
    EXPECT_TRUE(w.Uwaga3.empty());
}

TEST(Wyniki, GranicaNaGlebokosciSiatkiBierzeSlabszaPodstawe) {
    Projekt p = projekt_testowy({{"Piasek średni", 4, 0.5}, {"Glina", 20, 0.5}});
    grupa(p, 1.2, 3, 3, 9);
    const Obliczenia o = uruchom(p);
    const auto& c = wiersz(o.Calc, 4.0);
    ASSERT_EQ(c.P, 2);
    ASSERT_LT(wartosc(c.Np2), wartosc(c.Np));
    const auto& w = wiersz(o.Output, 4.0);
    EXPECT_EQ(w.Np, c.Np2);
    EXPECT_EQ(w.NpFz, c.Np2Fz);
}

TEST(Wyniki, PorownanieGrupyZFundamentemZastepczym) {
    Projekt p = projekt_testowy({{"Torf", 2, 0.0}, {"Piasek średni", 20, 0.5}});
    p.NEGATIVE_FRICTION = 1;
    p.NEGATIVE_FRICTION_NO = "1";
    grupa(p, 1.0, 2, 2, 9);
    const Obliczenia o = uruchom(p);
    EXPECT_DOUBLE_EQ(o.pole_fundamentu_zastepczego, 2.4 * 2.4);
    EXPECT_DOUBLE_EQ(o.obwod_fundamentu_zastepczego, 4 * 2.4);
    for (const auto& w : o.Output.widoczne()) {
        const auto& c = wiersz(o.Calc, w.Z);
        EXPECT_DOUBLE_EQ(wartosc(w.NNtgr), zaokraglij_001(9 * wartosc(w.Ntgr)));
        EXPECT_DOUBLE_EQ(wartosc(w.NtFz), zaokraglij_001(wartosc(w.NpFz) + wartosc(c.NssumFz) +
                                                         wartosc(c.Mn) * wartosc(c.TnsumFz)));
        const bool t = wartosc(w.NNtgr) > wartosc(w.NtFz);
        const bool wy = wartosc(w.NNwgr) > wartosc(w.NwFz);
        EXPECT_EQ(w.Warunek4, t ? 1 : 0);
        EXPECT_EQ(w.Warunek5, wy ? 1 : 0);
        EXPECT_EQ(w.Warunek3, t && wy ? 3 : wy ? 2 : t ? 1 : 0);
        EXPECT_EQ(w.Uwaga3, komunikat_warunku3(*w.Warunek3));
        EXPECT_LE(wartosc(w.Ntgr), wartosc(w.Nt) + 1e-9) << w.Z; // m1, mn reduce
    }
}

TEST(Wyniki, PoszerzonaPodstawaPomijaDwieSrednice) {
    Projekt p = projekt_testowy();
    p.PILE_TYPE = pal_rura_zamknieta;
    p.PILE_WITH_EXPANDED_BASE = 1;
    p.PILE_EXPANDED_DIAMETER = tekst(0.6);
    p.PILE_HEAD_Z = tekst(1.0);
    p.PILE_HEAD_IN_FOUNDATION = "0";
    wspolczynniki(p, 1.0, 1.0, 1.0);
    const Obliczenia o = uruchom(p);
    const auto& w = wiersz(o.Output, 8.0);
    const auto& s = wiersz(o.Calc, 6.8);
    EXPECT_EQ(w.Ns, s.Nssum);
    EXPECT_DOUBLE_EQ(wartosc(w.Nw), wartosc(s.Nwsum));
    EXPECT_LT(wartosc(w.Ns), wartosc(wiersz(o.Calc, 8.0).Nssum));
    const auto& krotki = wiersz(o.Output, 2.0);
    EXPECT_DOUBLE_EQ(wartosc(krotki.Ns), 0);
    EXPECT_DOUBLE_EQ(wartosc(krotki.Nw), 0);
    EXPECT_DOUBLE_EQ(wartosc(krotki.Tn), 0);
}

// The user pile neglects the friction over its own reduction length, and a leftover
// expanded-base option of another kind changes nothing for it.
TEST(Wyniki, PalUzytkownikaRedukujeWlasnaDlugosc) {
    const auto pal = [](bool zmienny, bool redukcja, const char* dlugosc, bool poszerzenie) {
        Projekt p = projekt_testowy();
        p.PILE_TYPE = pal_uzytkownika;
        p.PILE_TECHNOLOGY = 1;
        p.PILE_HEAD_Z = tekst(1.0);
        p.PILE_HEAD_IN_FOUNDATION = "0";
        p.PILE_USER_CROSS_SECTION = 2;
        p.PILE_USER_DIAMETER = tekst(0.4);
        p.PILE_USER_CIRCUMFERENCE = tekst(1.26);
        p.PILE_USER_BASE_AREA = tekst(0.2);
        p.PILE_USER_SHAFT_VARIABLE = zmienny ? 1 : 0;
        p.PILE_USER_FRICTION_REDUCTION = redukcja;
        p.PILE_USER_FRICTION_REDUCTION_LENGTH = dlugosc;
        p.PILE_USER_WSP.fill("1,00");
        p.PILE_WITH_EXPANDED_BASE = poszerzenie ? 1 : 0;
        p.PILE_EXPANDED_DIAMETER = tekst(0.9);
        return uruchom(p);
    };
    const Obliczenia staly = pal(false, false, "", false);
    const Obliczenia x = pal(true, true, "3,00", false);
    const auto& w = wiersz(x.Output, 9.0);
    EXPECT_EQ(w.Ns, wiersz(x.Calc, 6.0).Nssum);
    EXPECT_DOUBLE_EQ(wartosc(w.Nw), wartosc(wiersz(x.Calc, 6.0).Nwsum));
    EXPECT_LT(wartosc(w.Ns), wartosc(wiersz(staly.Output, 9.0).Ns));
    EXPECT_EQ(w.Np, wiersz(staly.Output, 9.0).Np); // the base is the same
    // Bases within 3.00 m of the cap underside carry no shaft.
    EXPECT_DOUBLE_EQ(wartosc(wiersz(x.Output, 3.0).Ns), 0);
    EXPECT_GT(wartosc(wiersz(x.Output, 5.0).Ns), 0);

    // A 1.30 m reduction splits the grid 1.30 m above every base.
    const Obliczenia y = pal(true, true, "1,30", false);
    EXPECT_EQ(wiersz(y.Output, 9.0).Ns, wiersz(y.Calc, 7.7).Nssum);

    // Unticked, or a constant section: no reduction; the hidden expanded base is ignored.
    for (const Obliczenia& bez : {pal(true, false, "3,00", false), pal(false, true, "3,00", true)})
        for (const auto& r : staly.Output)
            EXPECT_EQ(wiersz(bez.Output, r.Z).Ns, r.Ns) << r.Z;
}

TEST(Zakres, PrzedzialDlugosci) {
    Projekt p = projekt_testowy();
    p.RESULTS_SCOPE = 2;
    p.RESULTS_LENGTH_RANGE_BEGIN = "6";
    p.RESULTS_LENGTH_RANGE_END = "9";
    const Obliczenia o = uruchom(p);
    EXPECT_EQ(widoczne_Z(o), (std::vector<double>{7, 8, 9, 10}));
    EXPECT_DOUBLE_EQ(wartosc(o.Output.widoczne().front().Lc), 6);
}

TEST(Zakres, WymaganaNosnosc) {
    const Obliczenia pelny = uruchom(projekt_testowy());
    const double nt9 = wartosc(wiersz(pelny.Output, 10.0).Ntgr); // Lc = 9
    const double nt10 = wartosc(wiersz(pelny.Output, 11.0).Ntgr);
    ASSERT_LT(nt9, nt10);

    Projekt p = projekt_testowy();
    p.RESULTS_SCOPE = 3;
    p.RESULTS_MIN_NT_REQUIRED = true;
    p.RESULTS_MIN_NT_REQUIRED_VALUE = tekst((nt9 + nt10) / 2);
    EXPECT_EQ(widoczne_Z(uruchom(p)), (std::vector<double>{11}));

    p.RESULTS_MIN_NT_REQUIRED_VALUE = tekst(nt10);
    EXPECT_EQ(widoczne_Z(uruchom(p)), (std::vector<double>{11}));

    p.RESULTS_MIN_NW_REQUIRED = true;
    p.RESULTS_MIN_NW_REQUIRED_VALUE = tekst(wartosc(wiersz(pelny.Output, 15.0).Nwgr));
    EXPECT_EQ(widoczne_Z(uruchom(p)), (std::vector<double>{15}));

    p.RESULTS_MIN_NW_REQUIRED = false;
    p.RESULTS_MIN_NT_REQUIRED_VALUE = tekst(1e6);
    const Obliczenia zaden = uruchom(p);
    EXPECT_TRUE(zaden.Output.widoczne().empty());
    EXPECT_FALSE(zaden.Output.empty());
    // Said in words, and every report refuses with the same line.
    EXPECT_TRUE(zaden.brak_wymaganej_dlugosci);
    EXPECT_EQ(sprawdz_przedzial("1", "9", zaden, Separator::przecinek),
              (std::vector<std::string>{std::string(komunikat_brak_dlugosci)}));
    EXPECT_FALSE(uruchom(projekt_testowy()).brak_wymaganej_dlugosci);
    p.RESULTS_MIN_NT_REQUIRED_VALUE = tekst(nt10);
    EXPECT_FALSE(uruchom(p).brak_wymaganej_dlugosci);
}

// The bridge-abutment group of the examples (prefabricated driven piles, r = 1.80 m in
// 3.60 × 3.60 m) with n piles: its group exceeds the replacement foundation in compression
// from about 23 piles at 10 m, from 16 piles in tension at every length.
TEST(Zakres, DlugoscDlaGrupySpelniaWarunekFundamentuZastepczego) {
    Projekt wzor;
    wczytaj_projekt(std::filesystem::path(VIRENO_EXAMPLES) / "grupa_tarcie_negatywne.vrn", wzor,
                    0.9, 1, Separator::przecinek);
    grupa(wzor, 1.8, 3.6, 3.6, 9);
    wzor.RESULTS_SCOPE = 3;
    struct Przypadek {
        int n;
        std::optional<double> Nt, Nw;
        std::optional<double> Lc; // the length found; none: the run says why
        std::string_view brak = {};
    };
    const std::nullopt_t bez = std::nullopt;
    const Przypadek przypadki[] = {
        {9, 600, bez, 10},
        // 10 m reaches 600 kN, but 23 such piles carry more than their foundation.
        {23, 600, bez, 11},
        // Tension not required: its failing comparison does not move the length.
        {16, 600, bez, 10},
        {9, 600, 300, 11},
        {16, bez, 100, bez, komunikat_brak_dlugosci_grupy},
        {40, 800, bez, bez, komunikat_brak_dlugosci_grupy},
        {9, 1e5, bez, bez, komunikat_brak_dlugosci},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE("n = " + std::to_string(c.n));
        Projekt p = wzor;
        p.PILE_GROUP_NO = std::to_string(c.n);
        p.RESULTS_MIN_NT_REQUIRED = c.Nt.has_value();
        p.RESULTS_MIN_NT_REQUIRED_VALUE = c.Nt ? tekst(*c.Nt) : "";
        p.RESULTS_MIN_NW_REQUIRED = c.Nw.has_value();
        p.RESULTS_MIN_NW_REQUIRED_VALUE = c.Nw ? tekst(*c.Nw) : "";
        const Obliczenia o = uruchom(p);
        const auto widoczne = o.Output.widoczne();
        EXPECT_EQ(o.brak_wymaganej_dlugosci, !c.Lc.has_value());
        if (c.Lc) {
            ASSERT_EQ(widoczne.size(), 1u);
            EXPECT_DOUBLE_EQ(wartosc(widoczne[0].Lc), *c.Lc);
            if (c.Nt) {
                EXPECT_EQ(widoczne[0].Warunek4, 0);
            }
            if (c.Nw) {
                EXPECT_EQ(widoczne[0].Warunek5, 0);
            }
            continue;
        }
        EXPECT_TRUE(widoczne.empty());
        // Said in the run's warnings and by every report's refusal, in the same words.
        EXPECT_EQ(komunikat_braku_dlugosci(o), c.brak);
        ASSERT_FALSE(o.ostrzezenia.empty());
        EXPECT_EQ(o.ostrzezenia.back(), c.brak);
        EXPECT_EQ(sprawdz_przedzial("1", "9", o, Separator::przecinek),
                  (std::vector<std::string>{std::string(c.brak)}));
    }
}

// More piles than a rectangular grid of the spacing holds between the outer axes: the run goes
// on and says so; a count that fits says nothing.
TEST(Zakres, OstrzezenieUkladuGrupy) {
    struct Przypadek {
        double r, A, B;
        int n;
        const char* ostrzezenie; // nullptr: none
    };
    const Przypadek przypadki[] = {
        {1.8, 3.6, 3.6, 9, nullptr},
        {1.8, 3.6, 3.6, 10,
         "Sprawdź układ grupy: w prostokącie A×B = 3,60×3,60 m przy rozstawie r = 1,80 m mieści "
         "się 9 pali w siatce prostokątnej, podano n = 10."},
        // A typed as an exact multiple whose quotient falls just short of it: 0.3/0.1.
        {0.3, 0.3, 0.6, 2, nullptr},
        // Only whole spacings count: 3 × 2 axes in 3.50 × 2.30 m.
        {1.2, 3.5, 2.3, 6, nullptr},
        {1.2, 3.5, 2.3, 7,
         "Sprawdź układ grupy: w prostokącie A×B = 3,50×2,30 m przy rozstawie r = 1,20 m mieści "
         "się 6 pali w siatce prostokątnej, podano n = 7."},
    };
    for (const Przypadek& c : przypadki) {
        Projekt p = projekt_testowy();
        grupa(p, c.r, c.A, c.B, c.n);
        const Obliczenia o = uruchom(p);
        EXPECT_FALSE(o.Output.widoczne().empty());
        const auto oczekiwane =
            c.ostrzezenie ? std::vector<std::string>{c.ostrzezenie} : std::vector<std::string>{};
        EXPECT_EQ(o.ostrzezenia, oczekiwane) << c.n;
    }
    // A single pile keeps no group and no warning, whatever group fields remain from before.
    Projekt p = projekt_testowy();
    grupa(p, 1.8, 3.6, 3.6, 40);
    p.PILE_GROUP = 0;
    EXPECT_TRUE(uruchom(p).ostrzezenia.empty());
}

TEST(Wykres, PunktyNaGlowicyIGranicach) {
    const Obliczenia o =
        uruchom(projekt_testowy({{"Glina", 4.3, 0.2}, {"Piasek średni", 12.5, 0.5}}));
    EXPECT_EQ(glebokosci(o.Graph), (std::vector<double>{1.5, 4.3, 12.0}));
    EXPECT_DOUBLE_EQ(wartosc(o.Graph[0].Np), 0);
    const auto& g = o.Graph[1];
    const auto& c = wiersz(o.Calc, 4.3);
    EXPECT_EQ(g.P, 2);
    EXPECT_EQ(g.Np2, c.Np2);
    EXPECT_DOUBLE_EQ(wartosc(g.Nt), zaokraglij_001(wartosc(c.Np) + wartosc(c.Nssum)));
    EXPECT_DOUBLE_EQ(wartosc(g.Nt2),
                     zaokraglij_001(wartosc(c.Np2) - wartosc(c.Np) + wartosc(g.Nt)));
    const auto& ostatni = o.Graph.back();
    EXPECT_EQ(ostatni.P, 1);
    EXPECT_DOUBLE_EQ(wartosc(ostatni.Np2), 0);
    EXPECT_DOUBLE_EQ(wartosc(ostatni.Nt2), 0);
    EXPECT_EQ(ostatni.Np, wiersz(o.Calc, 12.0).Np2);
    EXPECT_FALSE(ostatni.Ns2.has_value());
}

TEST(Werdykt, TekstIKolor) {
    struct Przypadek {
        int w1, w2;
        double Lc;
        std::optional<double> Nt, Ntgr;
        const char* tekst;
        Kolor kolor;
    };
    const std::nullopt_t brak = std::nullopt;
    const Przypadek przypadki[] = {
        {2, 3, 12, 500, 500, "POPRAWNA DŁUGOŚĆ PALA L=12,00 m", Kolor::czarny},
        {1, 1, 9, 500, 500, "POPRAWNA DŁUGOŚĆ PALA L=9,00 m", Kolor::czarny},
        {1, 2, 9, 500, 500, "NIEZALECANA DŁUGOŚĆ PALA L=9,00 m", Kolor::czarny},
        {1, 4, 9, 500, 500, "NIEZALECANA DŁUGOŚĆ PALA L=9,00 m", Kolor::czarny},
        {1, -1, 9, 500, 500, "NIEPOPRAWNA DŁUGOŚĆ PALA L=9,00 m", Kolor::czerwony},
        {0, 1, 9, 500, 500, "NIEPOPRAWNA DŁUGOŚĆ PALA L=9,00 m", Kolor::czerwony},
        // A pile that carries nothing is never correct, whatever its embedment.
        {2, 3, 4, 0, 0, "NIEPOPRAWNA DŁUGOŚĆ PALA L=4,00 m", Kolor::czerwony},
        {2, 2, 4, -12.5, -12.5, "NIEPOPRAWNA DŁUGOŚĆ PALA L=4,00 m", Kolor::czerwony},
        {2, 3, 4, 0.01, 0.01, "POPRAWNA DŁUGOŚĆ PALA L=4,00 m", Kolor::czarny},
        // In a group the pile's share decides.
        {2, 3, 6, 300, -0.01, "NIEPOPRAWNA DŁUGOŚĆ PALA L=6,00 m", Kolor::czerwony},
        {2, 3, 6, -5, 20, "POPRAWNA DŁUGOŚĆ PALA L=6,00 m", Kolor::czarny},
        {2, 3, 6, 300, brak, "POPRAWNA DŁUGOŚĆ PALA L=6,00 m", Kolor::czarny},
    };
    for (const auto& c : przypadki) {
        WierszOutput w;
        w.Warunek = c.w1;
        w.Warunek2 = c.w2;
        w.Lc = c.Lc;
        if (c.Nt) w.Nt = *c.Nt;
        if (c.Ntgr) w.Ntgr = *c.Ntgr;
        const Werdykt v = werdykt(w, Separator::przecinek);
        EXPECT_EQ(v.tekst, c.tekst);
        EXPECT_EQ(v.kolor, c.kolor);
        EXPECT_EQ(v.kolor_uwagi_grupy, Kolor::czarny);
        // The grid, the charts and the reports mark the same lengths red.
        EXPECT_EQ(dlugosc_niepoprawna(w), c.kolor == Kolor::czerwony) << c.tekst;
    }
    // Not judged (analysis off): no length is marked, whatever it carries.
    WierszOutput niesprawdzona;
    niesprawdzona.Nt = niesprawdzona.Ntgr = -3;
    EXPECT_FALSE(dlugosc_niepoprawna(niesprawdzona));
    WierszOutput w;
    w.Lc = 7;
    w.Warunek3 = 1;
    EXPECT_EQ(werdykt(w, Separator::kropka).tekst, "NIEPOPRAWNA DŁUGOŚĆ PALA L=7.00 m");
    EXPECT_EQ(werdykt(w, Separator::kropka).kolor_uwagi_grupy, Kolor::czerwony);
    // A group length: the two comparisons stand under the verdict, red where they fail.
    EXPECT_TRUE(werdykt(w, Separator::kropka).uwagi_grupy.empty());
    w.Warunek4 = 1;
    w.Uwaga4 = komunikat_warunku4(1);
    w.Warunek5 = 0;
    w.Uwaga5 = komunikat_warunku5(0);
    const Werdykt g = werdykt(w, Separator::kropka);
    ASSERT_EQ(g.uwagi_grupy.size(), 2u);
    EXPECT_EQ(g.uwagi_grupy[0].tekst, komunikat_warunku4(1));
    EXPECT_EQ(g.uwagi_grupy[0].kolor, Kolor::czerwony);
    EXPECT_EQ(g.uwagi_grupy[1].tekst, komunikat_warunku5(0));
    EXPECT_EQ(g.uwagi_grupy[1].kolor, Kolor::czarny);
}

} // namespace
} // namespace vireno::test

namespace vireno::test {
namespace {

TEST(Krawedzie, GlowicaTuzNadDnemNieDajeDlugosci) {
    // Grid depths 9.10 and 10.10 around a cap underside at 9.60 and a bottom at 10.00.
    Projekt p = projekt_testowy({{"Glina", 10, 0.2}});
    p.PILE_HEAD_Z = tekst(9.6);
    const Obliczenia o = uruchom(p);
    EXPECT_LT(o.Calc.back().Z, 9.6);
    EXPECT_TRUE(o.Output.empty());
    EXPECT_TRUE(o.Graph.empty());
}

TEST(Krawedzie, GranicaNaOstatniejGlebokosciSiatki) {
    // The boundary 9.50 is the last grid depth; the bottom 10.30 is none.
    Projekt p = projekt_testowy({{"Glina", 9.5, 0.2}, {"Piasek średni", 10.3, 0.5}});
    p.PILE_HEAD_Z = tekst(1.0);
    p.PILE_HEAD_IN_FOUNDATION = tekst(0.5);
    const Obliczenia o = uruchom(p);
    const auto& c = o.Calc.back();
    EXPECT_DOUBLE_EQ(c.Z, 9.5);
    EXPECT_EQ(c.P, 2);
    EXPECT_EQ(c.Np2, c.Np);
    EXPECT_EQ(wiersz(o.Output, 9.5).Np, c.Np);
}

} // namespace
} // namespace vireno::test

#include "engine/wyniki_pliku.hpp"

namespace vireno::test {
namespace {

TEST(WynikiPliku, WidoczneWierszeWKolejnosci) {
    Projekt p = projekt_testowy();
    grupa(p, 1.2, 3, 3, 9);
    p.RESULTS_SCOPE = 2;
    p.RESULTS_LENGTH_RANGE_BEGIN = "6";
    p.RESULTS_LENGTH_RANGE_END = "8";
    const Obliczenia o = uruchom(p);
    const auto wyniki = wyniki_do_pliku(o);
    ASSERT_EQ(wyniki.size(), 3u);
    const auto& w = wiersz(o.Output, 8.0);
    EXPECT_DOUBLE_EQ(wyniki[1].Z, 8.0);
    EXPECT_DOUBLE_EQ(wyniki[1].Lc, 7.0);
    EXPECT_DOUBLE_EQ(wyniki[1].Lg, wartosc(w.L));
    EXPECT_DOUBLE_EQ(wyniki[1].Nt, wartosc(w.Nt));
    EXPECT_DOUBLE_EQ(wyniki[1].NtFz, wartosc(w.NtFz));
    EXPECT_DOUBLE_EQ(wyniki[1].Nwgr, wartosc(w.Nwgr));
}

} // namespace
} // namespace vireno::test

namespace vireno::test {
namespace {

// Every grid depth below the cap underside gets its split two base diameters higher, the
// first one included, so that the shaft of every pile length is read there.
TEST(Wyniki, PoszerzonaPodstawaPodzialPodKazdaGlebokosciaSiatki) {
    struct Przypadek {
        double zh, lz, D, De;
        double z;     // a grid depth below the cap underside
        double trzon; // z - 2 De, where its shaft is read
    };
    const Przypadek przypadki[] = {
        {1.0, 0.2, 0.3, 0.35, 1.8, 1.1}, // the first grid depth lies 0.8 m below zh
        {1.0, 0.2, 0.3, 0.35, 2.8, 2.1}, {1.2, 0.9, 0.2, 0.25, 2.3, 1.8},
        {1.5, 0.5, 0.3, 0.35, 3.0, 2.3}, {2.4, 0.4, 0.2, 0.25, 3.0, 2.5},
    };
    for (const auto& c : przypadki) {
        Projekt p = projekt_testowy();
        p.PILE_TYPE = pal_rura_zamknieta;
        p.PILE_DIAMETER = tekst(c.D);
        p.PILE_WITH_EXPANDED_BASE = 1;
        p.PILE_EXPANDED_DIAMETER = tekst(c.De);
        p.PILE_HEAD_Z = tekst(c.zh);
        p.PILE_HEAD_IN_FOUNDATION = tekst(c.lz);
        wspolczynniki(p, 1.0, 1.0, 1.0);
        const Obliczenia o = uruchom(p);
        const WierszCalc* trzon = o.Calc.dokladny(c.trzon);
        EXPECT_NE(trzon, nullptr) << c.zh << " " << c.z;
        if (!trzon) continue;
        const auto& w = wiersz(o.Output, c.z);
        EXPECT_EQ(w.Ns, trzon->Nssum) << c.zh << " " << c.z;
        EXPECT_LT(wartosc(w.Ns), wartosc(wiersz(o.Calc, c.z).Nssum)) << c.zh << " " << c.z;
    }
}

} // namespace
} // namespace vireno::test
