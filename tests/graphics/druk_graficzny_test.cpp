// The printed graphic page: its vertical geometry and pens, the formula box, the length the
// charts mark, and the page of the example projects as a reader of the PDF finds it.

#include "graphics/druk.hpp"
#include "graphics/druk_graficzny.hpp"
#include "model/grunty.hpp"
#include "model/pal.hpp"
#include "pdf.hpp"
#include "pomoc.hpp"

#include <QImage>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vireno {
namespace {

using namespace testy_grafiki;

// The printed pages use the comma separator.
const Separator sep = Separator::przecinek;

// 100 device units per centimetre, so device units read as hundredths of a centimetre.
const Strona setne(2970, 2100, Orientacja::pozioma);
// A landscape A4 page at 600 dots per inch.
const Strona a4_600(7016, 4961, Orientacja::pozioma);

// Here k is 50 units per metre, or 0.5 cm per metre at 100 units per cm, and y0 is 600. Each level
// is y0 + 50 × depth, so 1.1 m gives 655 and 1.2 m gives 660. The base at 12 + 1.2 − 0.1 = 13.1 m
// gives 1255, and the 23 m profile bottom gives 1750.
TEST(PionWykresu, SkalaWspolnaTrzechPaneli) {
    // A profile 23 m deep: 0.5 cm per metre from 6 cm down.
    const TabelaInput input = warstwy({{"Piasek średni", 8, 0.5}, {"Glina", 23, 0.3}});
    const PionWykresu v = pion_wykresu(setne, input, 1.2, 0.1, 12);
    EXPECT_DOUBLE_EQ(v.k, 50);
    EXPECT_EQ(v.y0, 600);
    EXPECT_EQ(v.y_top, 655);   // 1.1 m
    EXPECT_EQ(v.y_head, 660);  // 1.2 m
    EXPECT_EQ(v.y_base, 1255); // 6 + 0.5 × 13.1 = 12.55 cm
    // The profile's bottom at 17.5 cm, in every panel.
    for (double x0 : {x_przekroju, x_wykresu_Nt, x_wykresu_Nw}) {
        const UkladPrzekroju u = uklad_przekroju(setne, v, x0);
        EXPECT_EQ(pasy_przekroju(input, u.k, u.y0, u.uniesienie_opisu).back().y_dol, 1750);
        // All three panels are 820 units, 8.2 cm, wide.
        EXPECT_EQ(u.x_prawy - u.x_lewy, 820);
    }
    // No profile: nothing to scale.
    EXPECT_EQ(pion_wykresu(setne, {}, 1.2, 0.1, 12).k, 0);
}

TEST(PionWykresu, PioraWedlugWysokosciStrony) {
    // Pen widths come from the page height and are rounded to the nearest whole unit.
    EXPECT_EQ(pioro_cienkie(a4_600), 3);   // 4961 / 1500 = 3.31
    EXPECT_EQ(pioro_pala(a4_600), 7);      // 6.61
    EXPECT_EQ(pioro_znacznika(a4_600), 7); // 7.28
    // An empty profile still gives a layout with the same pens.
    const UkladWykresu u = uklad_wykresu(a4_600, pion_wykresu(a4_600, {}, 0, 0, 0), 10.7);
    EXPECT_EQ(u.cienkie, 3);
    EXPECT_EQ(u.znacznika, 7);
}

TEST(UkladWykresu, PolozeniaWCentymetrach) {
    const TabelaInput input = warstwy({{"Piasek średni", 23, 0.5}});
    // With 10.7 as the origin, the force axis runs from 1070 + 50 to 1070 + 820. The triangle and
    // the force label sit at +720 and the water label at +620. With 19.9 the label moves to 1990 +
    // 720 = 2710.
    const UkladWykresu u = uklad_wykresu(setne, pion_wykresu(setne, input, 1.2, 0.1, 12), 10.7);
    EXPECT_EQ(u.x_poczatku_osi_sil, 1120);
    EXPECT_EQ(u.x_konca_osi_sil, 1890);
    EXPECT_EQ(u.y_konca_osi_z, 1750);
    EXPECT_EQ(u.x_trojkata, 1790);
    EXPECT_EQ(u.x_opisu_wody, 1690);
    EXPECT_EQ(u.x_opisu_sily, 1790); // "Nt [kN]" at 17.9 cm, "Nw [kN]" at 27 cm
    EXPECT_EQ(uklad_wykresu(setne, {}, 19.9).x_opisu_sily, 2710);
    EXPECT_EQ(u.y_opisu_z, 1710);
    EXPECT_EQ(u.uniesienie_opisu_sily, -10); // below the force axis
}

TEST(WzoryWykresu, TrescPolozenieIRozmiar) {
    struct Przypadek {
        bool rura, grupa;
        std::vector<std::string> teksty;
        double x_Nt, x_Nw;
        int punkty;
    };
    // Each row holds the formula lines, the x in cm of the Nt and Nw columns and the font size. A
    // pipe moves the Nt column from 1.9 to 1.7. The group's second pair sits lower, at y 18.5.
    // Longer or more formulas get a smaller size: 8, 6, 7, 5.
    const std::vector<Przypadek> przypadki = {
        {false, false, {"Nt = m·(Np+Ns)+Tn, Tn ≤ 0", "Nw = m·Nsw"}, 1.9, 6.7, 8},
        {false,
         true,
         {"Nt = m·(Np+Ns)+Tn, Tn ≤ 0", "Nw = m·Nsw", "Ntgr = m·m2·(Np+m1·Ns)+mn·Tn, Tn ≤ 0",
          "Nwgr = m·m1·m2·Nsw"},
         1.9,
         6.7,
         6},
        {true, false, {"Nt = m·(a1·Np+a2·Ns)+Tn, Tn ≤ 0", "Nw = m·a2·Nsw"}, 1.7, 6.7, 7},
        {true,
         true,
         {"Nt = m·(a1·Np+a2·Ns)+Tn, Tn ≤ 0", "Nw = m·a2·Nsw",
          "Ntgr = m·m2·(a1·Np+m1·a2·Ns)+mn·Tn, Tn ≤ 0", "Nwgr = m·m1·m2·a2·Nsw"},
         1.7,
         6.7,
         5},
    };
    for (const Przypadek& p : przypadki) {
        Projekt pr;
        pr.PILE_TYPE = p.rura ? pal_rura_otwarta : pal_wiercony;
        pr.PILE_GROUP = p.grupa ? 1 : 0;
        const auto w = wzory_wykresu(pr);
        ASSERT_EQ(w.size(), p.teksty.size());
        for (std::size_t i = 0; i < w.size(); ++i) {
            EXPECT_EQ(w[i].tekst, p.teksty[i]);
            EXPECT_DOUBLE_EQ(w[i].x, i % 2 == 0 ? p.x_Nt : p.x_Nw);
            EXPECT_DOUBLE_EQ(w[i].y, i < 2 ? 18.15 : 18.5);
        }
        EXPECT_EQ(punkty_wzorow(p.rura, p.grupa), p.punkty);
    }
}

// With hz 1.2 and hf 0.1, L = 5 needs a base at 6.1, which is row 1 exactly. L = 4.5 needs 5.6,
// and the next deeper row is row 1. L = 4 matches row 0. L = 6.01 needs 7.11, deeper than the last
// row, so the answer is null, as it is for no rows.
TEST(WierszDlugosci, NastepnaGlebszaObliczonaDlugosc) {
    std::vector<WierszOutput> output(3);
    output[0].Z = 5.1;
    output[1].Z = 6.1;
    output[2].Z = 7.1;
    // hz 1.2, hf 0.1: a total length L has its base at L + 1.1.
    EXPECT_EQ(wiersz_dlugosci(output, 5, 1.2, 0.1), &output[1]);
    EXPECT_EQ(wiersz_dlugosci(output, 4.5, 1.2, 0.1), &output[1]);
    EXPECT_EQ(wiersz_dlugosci(output, 4, 1.2, 0.1), &output[0]);
    EXPECT_EQ(wiersz_dlugosci(output, 6.01, 1.2, 0.1), nullptr);
    EXPECT_EQ(wiersz_dlugosci({}, 6, 1.2, 0.1), nullptr);
}

// Pixels of the page's pure blue (water line, triangle and depth).
int niebieskie(const QImage& obraz) {
    // A pixel counts only when blue is strong and red and green are both weak, so black text and
    // grey lines are not counted.
    int n = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x) {
            const QRgb c = obraz.pixel(x, y);
            n += qBlue(c) > 200 && qRed(c) < 60 && qGreen(c) < 60;
        }
    return n;
}

QImage obraz_pdf(const std::filesystem::path& plik) {
    const std::string png = plik.string() + "-obraz";
    // This needs pdftoppm on the PATH. The page is rendered at 40 dpi into one PNG, which is
    // deleted after loading.
    const std::string polecenie =
        "pdftoppm -r 40 -png -singlefile '" + plik.string() + "' '" + png + "' 2>/dev/null";
    EXPECT_EQ(std::system(polecenie.c_str()), 0);
    QImage obraz(QString::fromStdString(png + ".png"));
    std::filesystem::remove(png + ".png");
    return obraz.convertToFormat(QImage::Format_RGB32);
}

class StronaWykresu : public ::testing::TestWithParam<const char*> {
  protected:
    // Prints only the graphic page for length L into the fixture's file and returns the text of
    // each page.
    std::vector<std::string> drukuj(const Przyklad& p, double L) {
        drukuj_pdf(plik.sciezka(), [&](Drukarka& d) {
            drukuj_wykres(d, p.wynik.obliczenia, L, p.dokladnosc, sep);
        });
        return strony_pdf(plik.sciezka());
    }
    PlikTestowy plik{"wykres.pdf"};
};

TEST_P(StronaWykresu, PanelePolaIWynikiWybranejDlugosci) {
    const Przyklad p = oblicz_przyklad(GetParam(), sep);
    ASSERT_TRUE(p.wynik.walidacja.poprawny);
    const double L = 12;
    const auto strony = drukuj(p, L);
    ASSERT_EQ(strony.size(), 1u);
    const std::string& s = strony[0];
    const bool grupa = p.projekt.PILE_GROUP == 1;

    const Projekt& pr = p.projekt;
    // The row is chosen from the visible output the same way wiersz_dlugosci does, so the printed
    // results of the chosen length can be predicted.
    const WierszOutput* o =
        wiersz_dlugosci(p.wynik.obliczenia.Output.widoczne(), L, na_liczbe(pr.PILE_HEAD_Z, sep),
                        na_liczbe(pr.PILE_HEAD_IN_FOUNDATION, sep));
    ASSERT_NE(o, nullptr);
    const auto kN = [&](const char* nazwa, const Real& x) {
        return std::string(nazwa) + liczba_na_tekst(p.dokladnosc, wartosc(x), sep) + " kN";
    };
    EXPECT_TRUE(
        po_kolei(s, {"Wykres przyrostu nośności pala wraz z głębokością",
                     "TYTUŁ OBLICZEŃ: " + pr.FILE_TITLE + ".", "PRZEKRÓJ GEOTECHNICZNY",
                     "PRZYROST NOŚNOŚCI NA WCISKANIE Nt", "PRZYROST NOŚNOŚCI NA WYCIĄGANIE Nw"}));
    // The formula box and the two result boxes share their lines.
    EXPECT_TRUE(
        po_kolei(s, {"Nt = m·(Np+Ns)+Tn, Tn ≤ 0", "Nw = m·Nsw", "Lc = 12 m", kN("Nt = ", o->Nt)}));
    EXPECT_TRUE(po_kolei(s, {"Lc = 12 m", kN("Nw = ", o->Nw)}));
    EXPECT_TRUE(po_kolei(s, {kN("Np = ", o->Np), kN("Ns = ", o->Ns), kN("Tn = ", o->Tn)}));
    EXPECT_TRUE(po_kolei(s, {"nośność rzeczywista pala", "przyrost nośności pala",
                             "nośność rzeczywista pala", "przyrost nośności pala"}));
    EXPECT_EQ(zawiera(s, "Ntgr = m·m2·(Np+m1·Ns)+mn·Tn, Tn ≤ 0"), grupa);
    EXPECT_EQ(zawiera(s, kN("Ntgr = ", o->Ntgr)), grupa);
    EXPECT_EQ(zawiera(s, kN("Nwgr = ", o->Nwgr)), grupa);
    // Every layer labelled once, on the cross-section.
    for (const Warstwa& w : pr.Input)
        EXPECT_TRUE(zawiera(s, w.Nazwa + (grupa_gruntu(w.Nazwa) <= 4 ? ", ID = " : ", IL = ") +
                                   liczba_na_tekst(2, wartosc(w.IDIL), sep)))
            << w.Nazwa;
    // The base depth of the chosen length: on the cross-section and beside both depth axes.
    const std::string podstawa = liczba_na_tekst(
        2, L + na_liczbe(pr.PILE_HEAD_Z, sep) - na_liczbe(pr.PILE_HEAD_IN_FOUNDATION, sep), sep);
    EXPECT_TRUE(po_kolei(s, {podstawa, podstawa, podstawa}));
    EXPECT_GT(niebieskie(obraz_pdf(plik.sciezka())), 0);
}

TEST_P(StronaWykresu, BezWodyNicNiebieskiego) {
    Przyklad p = oblicz_przyklad(GetParam(), sep);
    // Without ground water, and after recomputing, the rendered page must have no pure-blue pixels
    // at all.
    p.projekt.GROUND_WATER = 0;
    przyjmij_zmiany(p, sep);
    drukuj(p, 10);
    EXPECT_EQ(niebieskie(obraz_pdf(plik.sciezka())), 0);
}

TEST_P(StronaWykresu, RuraOtwartaWzoryZA1A2) {
    Przyklad p = oblicz_przyklad(GetParam(), sep);
    p.projekt.PILE_TYPE = pal_rura_otwarta;
    przyjmij_zmiany(p, sep);
    const std::string s = drukuj(p, 10).at(0);
    EXPECT_TRUE(po_kolei(s, {"Nt = m·(a1·Np+a2·Ns)+Tn, Tn ≤ 0", "Nw = m·a2·Nsw"}));
    EXPECT_FALSE(zawiera(s, "Nt = m·(Np+Ns)+Tn, Tn ≤ 0"));
}

// The print command's landscape jobs, after the text part: the graphic page, the pile's
// values, and the replacement foundation's for a group only.
TEST_P(StronaWykresu, ZadaniaPoziomeWKolejnosci) {
    const Przyklad p = oblicz_przyklad(GetParam(), sep);
    const bool grupa = p.projekt.PILE_GROUP == 1;
    OpcjeWydruku opcje;
    // All three landscape jobs are enabled. The error callback fails the test on any reported
    // problem. The PDF is closed inside the block before its pages are read.
    opcje.grafika = opcje.parametry_pala = opcje.parametry_fundamentu = true;
    opcje.dlugosc = 10;
    {
        PlikPdf pdf(QString::fromStdString(plik.sciezka().string()));
        ASSERT_TRUE(drukuj_raport(
            pdf, {p.wynik.obliczenia, p.dokladnosc, sep, {}}, opcje,
            [](const QString&, const QString& t) { ADD_FAILURE() << t.toStdString(); }));
        ASSERT_TRUE(pdf.zamknij());
    }
    std::string wszystko;
    for (const std::string& s : strony_pdf(plik.sciezka()))
        wszystko += s;
    EXPECT_TRUE(po_kolei(wszystko, {"Wykres przyrostu nośności pala wraz z głębokością",
                                    "Parametry pośrednie nośności pala", "OZNACZENIA:"}));
    // The replacement-foundation page appears only for a pile group.
    EXPECT_EQ(zawiera(wszystko, "Parametry pośrednie fundamentu zastępczego"), grupa);
}

INSTANTIATE_TEST_SUITE_P(Przyklady, StronaWykresu,
                         ::testing::Values("pal_pojedynczy.vrn", "grupa_tarcie_negatywne.vrn"));

} // namespace
} // namespace vireno
