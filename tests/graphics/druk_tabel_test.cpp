// The printed tables of intermediate values: their columns and cells, the rows' and legend's
// pages, and the documents as a reader of the PDF finds them.

#include "graphics/druk_tabel.hpp"
#include "model/pal.hpp"
#include "pdf.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vireno {
namespace {

using namespace testy_grafiki;
using V = std::vector<std::string>;

const Separator sep = Separator::przecinek;

// A landscape A4 page at 600 dots per inch, as the PDF writer reports it.
const Strona strona_a4(7016, 4961, Orientacja::pozioma);

V symbole(const std::vector<KolumnaParametrow>& k) {
    V s;
    for (const auto& c : k)
        s.push_back(c.symbol);
    return s;
}

TEST(KolumnyParametrow, SymboleISzerokosciWypelniajaStrone) {
    const V pal = {"Lc",     "Z",   "RzHz", "γm", "qrmax",  "qr",  "Sp", "Np",
                   "trmax",  "tr",  "Ss",   "Ns", "trwmax", "trw", "Sw", "Nsw",
                   "trnmax", "trn", "Tn",   "mn", "m1t",    "m1w", "m2"};
    V rura = pal;
    rura.insert(rura.end(), {"a1", "a2"});
    const V fundament = {"Lc",   "Z",     "RzHz",   "γm",    "qrmax", "qrFz",   "Sp",
                         "NpFz", "trmax", "trFz",   "Ss",    "NsFz",  "trwmax", "trwFz",
                         "Sw",   "NswFz", "trnmax", "trnFz", "TnFz"};
    struct Przypadek {
        TabelaParametrow t;
        bool rura;
        V symbole;
        double szerokosc;
    };
    for (const Przypadek& p : {Przypadek{TabelaParametrow::pal, false, pal, 1.16},
                               Przypadek{TabelaParametrow::pal, true, rura, 1.066},
                               Przypadek{TabelaParametrow::fundament, false, fundament, 1.404},
                               Przypadek{TabelaParametrow::fundament, true, fundament, 1.404}}) {
        const auto k = kolumny_parametrow(p.t, p.rura);
        EXPECT_EQ(symbole(k), p.symbole);
        EXPECT_DOUBLE_EQ(szerokosc_kolumny(p.t, p.rura), p.szerokosc);
        // From 1.5 cm to within the frame's right edge at 28.2 cm.
        EXPECT_LE(1.5 + static_cast<double>(k.size()) * p.szerokosc, 28.2);
        EXPECT_GT(1.5 + static_cast<double>(k.size()) * p.szerokosc, 28.1);
        EXPECT_TRUE(k[3].gamma_m);
        EXPECT_EQ(k[0].jednostka, "[m]");
        EXPECT_EQ(k[1].jednostka, "[m ppt]");
    }
}

TEST(KolumnyParametrow, DlugoscTylkoNaPelnychMetrach) {
    struct Przypadek {
        double Z, hz, hf;
        const char* tekst;
    };
    for (const Przypadek& p : {Przypadek{8.2, 1.2, 0.0, "7,00"}, Przypadek{8.5, 1.2, 0.0, "-"},
                               // 7.3 - 1.2 + 0.9 is 6.9999… in binary: still a whole length.
                               Przypadek{7.3, 1.2, 0.9, "7,00"},
                               // Each term is rounded to 0.01 before the sum.
                               Przypadek{7.304, 1.2, 0.9, "7,00"}, Przypadek{7.306, 1.2, 0.9, "-"}})
        EXPECT_EQ(tekst_dlugosci(p.Z, p.hz, p.hf, sep), p.tekst) << p.Z;
}

class KomorkiParametrow : public ::testing::Test {
  protected:
    KomorkiParametrow() {
        w.Z = 5;
        w.RzHz = 1.234;
        w.Gm = 0.9;
        w.Qrmax = 3000;
        w.Qr = 2500.04;
        w.Sp = 1.0;
        w.Np = 300.06;
        w.Qrmax2 = 3600;
        w.Qr2 = 3100;
        w.Sp2 = 1.1;
        w.Np2 = 350;
        w.QrFz = 2000;
        w.NpFz = 4000;
        w.Qr2Fz = 2100;
        w.Np2Fz = 4200;
        w.Nssum = 512.25;
        w.Tnsum = 12.5;
        w.Mn = 0.855;
        w.M2 = 1;
        w.A1 = 0.7;
        w.A2 = 0.8;
        w.NssumFz = 9000;
    }
    WierszCalc w;
};

TEST_F(KomorkiParametrow, FormatKolumnIDrugaPodstawa) {
    auto k = komorki_parametrow(TabelaParametrow::pal, false, w, 1.0, 0.0, sep);
    ASSERT_EQ(k.size(), 23u);
    EXPECT_EQ(V(k.begin(), k.begin() + 8),
              (V{"4,00", "5,00", "1,23", "0,90", "3000,0", "2500,0", "1,0", "300,1"}));
    EXPECT_EQ(k[11], "512,2"); // Ns from Nssum, halves to even
    EXPECT_EQ(k[18], "12,5");  // Tn from Tnsum
    EXPECT_EQ(k[19], "0,86");  // mn, two decimals
    EXPECT_EQ(k[12], "0,0");   // an unassigned column reads as 0

    // At a boundary whose lower layer bears more, the base columns show the second base.
    w.P = 2;
    k = komorki_parametrow(TabelaParametrow::pal, false, w, 1.0, 0.0, sep);
    EXPECT_EQ(V(k.begin() + 4, k.begin() + 8), (V{"3600,0", "3100,0", "1,1", "350,0"}));
    k = komorki_parametrow(TabelaParametrow::fundament, false, w, 1.0, 0.0, sep);
    ASSERT_EQ(k.size(), 19u);
    EXPECT_EQ(V(k.begin() + 4, k.begin() + 8), (V{"3600,0", "2100,0", "1,1", "4200,0"}));
    EXPECT_EQ(k[11], "9000,0"); // NsFz from NssumFz

    // Not when the second base bears less.
    w.Qrmax2 = 2900;
    k = komorki_parametrow(TabelaParametrow::pal, false, w, 1.0, 0.0, sep);
    EXPECT_EQ(k[4], "3000,0");
    EXPECT_EQ(k[7], "300,1");
}

TEST_F(KomorkiParametrow, WspolczynnikiRuryOtwartejNaKoncu) {
    const auto k = komorki_parametrow(TabelaParametrow::pal, true, w, 1.0, 0.0, sep);
    ASSERT_EQ(k.size(), 25u);
    EXPECT_EQ(k[23], "0,70");
    EXPECT_EQ(k[24], "0,80");
}

TEST(LegendaParametrow, LinieWKolejnosciKolumn) {
    for (TabelaParametrow t : {TabelaParametrow::pal, TabelaParametrow::fundament})
        for (bool rura : {false, true}) {
            const auto kolumny = kolumny_parametrow(t, rura);
            const auto legenda = legenda_parametrow(t, rura, sep);
            ASSERT_EQ(legenda.size(), kolumny.size());
            for (std::size_t i = 0; i < kolumny.size(); ++i) {
                EXPECT_EQ(legenda[i].symbol, kolumny[i].symbol);
                EXPECT_EQ(legenda[i].gamma_m, kolumny[i].gamma_m);
            }
        }
    const auto legenda = legenda_parametrow(TabelaParametrow::pal, true, sep);
    EXPECT_EQ(legenda[16].opis,
              "jednostkowa, obliczeniowa, maksymalna wartość tarcia negatywnego gruntu - zgodnie "
              "z PN-83/B-02482, punkt 2.2.6 (wsp. materiałowy równy 1,1 - zgodnie z "
              "PN-81/B-03020, punkt 3.2).");
    EXPECT_EQ(legenda_parametrow(TabelaParametrow::pal, false, Separator::kropka)[17].opis,
              "jednostkowa, obliczeniowa wartość tarcia negatywnego gruntu (dla torfu, namułu, "
              "gytii i humusu wartość stała równa 1.1x10kPa, dla pozostałych gruntów wartość "
              "interpolowana od poziomu terenu).");
    EXPECT_EQ(legenda.back().opis, "współczynnik redukcyjny nośności pobocznicy dla pali "
                                   "rurowych z dnem otwartym - zgodnie z PN-83/B-02482, punkt "
                                   "2.2.8, tablica 5 i tablica 6.");
    const auto fz = legenda_parametrow(TabelaParametrow::fundament, false, sep);
    EXPECT_EQ(fz[17].opis, legenda_parametrow(TabelaParametrow::pal, false, sep)[17].opis);
    EXPECT_EQ(fz.back().opis, "wartość tarcia negatywnego gruntu.");
}

TEST(RozkladTabeli, DwadziesciaWierszyNaPierwszejStronie) {
    const RozkladTabeli r = rozklad_tabeli(strona_a4, 25, 23);
    ASSERT_EQ(r.wiersze.size(), 25u);
    for (std::size_t i = 0; i < 20; ++i) {
        EXPECT_EQ(r.wiersze[i].strona, 0);
        EXPECT_NEAR(r.wiersze[i].y, 6.5 + 0.6 * static_cast<double>(i), 1e-9);
    }
    EXPECT_NEAR(r.wiersze[19].y, 17.9, 1e-9);
    for (std::size_t i = 20; i < 25; ++i) {
        EXPECT_EQ(r.wiersze[i].strona, 1);
        EXPECT_NEAR(r.wiersze[i].y, 6.5 + 0.6 * static_cast<double>(i - 20), 1e-9);
    }
    // The legend 1 cm below the last row (9.5), its lines 0.5 then 0.4 apart while they stay
    // above 18 cm; the rest on a third page from 5.5 cm.
    EXPECT_EQ(r.oznaczenia.strona, 1);
    EXPECT_NEAR(r.oznaczenia.y, 10.5, 1e-9);
    EXPECT_NEAR(r.legenda[0].y, 11.0, 1e-9);
    EXPECT_EQ(r.legenda[17].strona, 1);
    EXPECT_NEAR(r.legenda[17].y, 17.8, 1e-9);
    EXPECT_EQ(r.legenda[18].strona, 2);
    EXPECT_NEAR(r.legenda[18].y, 5.5, 1e-9);
    EXPECT_NEAR(r.legenda[22].y, 7.1, 1e-9);
    EXPECT_EQ(r.strony, 3);
}

// 21 rows: the 21st would open the second page alone, so the 20th goes with it.
TEST(RozkladTabeli, OstatniWierszNieSamNaNowejStronie) {
    const RozkladTabeli r = rozklad_tabeli(strona_a4, 21, 2);
    EXPECT_EQ(r.wiersze[18].strona, 0);
    EXPECT_EQ(r.wiersze[19].strona, 1);
    EXPECT_NEAR(r.wiersze[19].y, 6.5, 1e-9);
    EXPECT_EQ(r.wiersze[20].strona, 1);
    EXPECT_NEAR(r.wiersze[20].y, 7.1, 1e-9);
}

TEST(RozkladTabeli, LegendaOdNowejStronyGdyTabelaJaWypelnia) {
    // Twenty rows end at 18.5 cm: no page for a 21st row, the legend starts a page at 5.5.
    const RozkladTabeli r = rozklad_tabeli(strona_a4, 20, 2);
    EXPECT_EQ(r.wiersze.back().strona, 0);
    EXPECT_EQ(r.oznaczenia.strona, 1);
    EXPECT_NEAR(r.oznaczenia.y, 5.5, 1e-9);
    EXPECT_NEAR(r.legenda[1].y, 6.4, 1e-9);
    EXPECT_EQ(r.strony, 2);
}

// A run with a calculation point above the cap and 25 below it, 1 m apart.
class DrukTabel : public ::testing::Test {
  protected:
    DrukTabel() {
        p.FILE_TITLE = "Próba wydruku";
        p.PILE_HEAD_Z = "1,0";
        p.PILE_HEAD_IN_FOUNDATION = "0,0";
        p.PILE_TYPE = pal_prefabrykowany;
        o.Calc.dopisz(0.5).Qrmax = 111;
        for (int z = 1; z <= 25; ++z) {
            WierszCalc& w = o.Calc.dopisz(z);
            w.Qrmax = 1000 + z;
            w.A1 = 0.5;
        }
    }

    std::vector<std::string> drukuj(TabelaParametrow t) {
        o.wejscie = utworz_wejscie(p, sep);
        drukuj_pdf(plik.sciezka(), [&](Drukarka& d) { drukuj_parametry(d, t, o, sep); });
        return strony_pdf(plik.sciezka());
    }

    Projekt p;
    Obliczenia o;
    PlikTestowy plik{"tabela.pdf"};
};

TEST_F(DrukTabel, WierszeNaDwochStronachPodPowtorzonymNaglowkiem) {
    const auto strony = drukuj(TabelaParametrow::pal);
    ASSERT_EQ(strony.size(), 3u);
    for (const std::string& s : strony)
        EXPECT_TRUE(
            po_kolei(s, {"Parametry pośrednie nośności pala", "TYTUŁ OBLICZEŃ: Próba wydruku."}));
    // The point above the cap is not printed.
    EXPECT_FALSE(zawiera(strony[0], "111,0"));
    EXPECT_TRUE(po_kolei(strony[0], {"Lc", "qrmax", "m2", "[m]", "[m ppt]", "[kPa]", "0,00", "1,00",
                                     "1001,0", "19,00", "20,00", "1020,0"}));
    EXPECT_FALSE(zawiera(strony[0], "1021,0"));
    EXPECT_FALSE(zawiera(strony[0], "OZNACZENIA:"));
    EXPECT_TRUE(po_kolei(strony[1], {"Lc", "qrmax", "m2", "[m]", "20,00", "21,00", "1021,0",
                                     "25,00", "1025,0", "OZNACZENIA:", "Lc",
                                     "długość całkowita pala", "RzHz", "poziom interpolacji"}));
    EXPECT_TRUE(po_kolei(strony[2], {"m2", "współczynnik korekcyjny dla pala w grupie wbijanego"}));
    // The legend's page repeats no column headings.
    EXPECT_FALSE(zawiera(strony[2], "[m ppt]"));
    // a1 and a2 belong to the open-ended pipe alone.
    for (const std::string& s : strony) {
        EXPECT_FALSE(zawiera(s, "a1")) << s;
        EXPECT_FALSE(zawiera(s, "0,50"));
    }
}

TEST_F(DrukTabel, RuraOtwartaDodajeA1A2) {
    p.PILE_TYPE = pal_rura_otwarta;
    const auto strony = drukuj(TabelaParametrow::pal);
    ASSERT_GE(strony.size(), 2u);
    EXPECT_TRUE(po_kolei(strony[0], {"m1w", "m2", "a1", "a2", "1,00", "1001,0", "0,50", "0,00"}));
    const std::string reszta = strony[1] + (strony.size() > 2 ? strony[2] : "");
    EXPECT_TRUE(po_kolei(reszta, {"OZNACZENIA:", "a1", "współczynnik redukcyjny nośności podstawy",
                                  "a2", "współczynnik redukcyjny nośności pobocznicy"}));
}

TEST_F(DrukTabel, FundamentZastepczyZPodtytulemNaKazdejStronie) {
    // 25 rows end on the second page; the legend's last line passes 18 cm onto a third.
    const auto strony = drukuj(TabelaParametrow::fundament);
    ASSERT_EQ(strony.size(), 3u);
    EXPECT_FALSE(zawiera(strony[2], "[m ppt]"));
    for (const std::string& s : strony)
        EXPECT_TRUE(zawiera(s, "Parametry pośrednie fundamentu zastępczego"));
    EXPECT_TRUE(po_kolei(strony[0], {"qrmax", "qrFz", "NpFz", "TnFz", "[kN]", "1,00"}));
    EXPECT_TRUE(po_kolei(strony.back(), {"TnFz", "wartość tarcia negatywnego gruntu."}));
}

} // namespace
} // namespace vireno
