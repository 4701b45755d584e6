#include "graphics/czcionki.hpp"
#include "graphics/wykresy.hpp"
#include "pomoc.hpp"

#include <QPainter>
#include <gtest/gtest.h>

namespace vireno {
namespace {

using namespace testy_grafiki;

const QRgb kolor_osi = QColor(160, 90, 0).rgb();
const QRgb niebieski = QColor(0, 0, 255).rgb();
const QRgb szary = QColor(128, 128, 128).rgb();

// One 16 m layer (k = 30), cap underside 1.2 m, 0.1 m of pile in the cap: y_head = 51,
// y_top = 48. Compression from -120 to 1230 kN (sx = 0.2, x0 = 124), tension up to 540 kN
// (sw = 0.5). A layer boundary at 4 m steps the curve from 300 to 500 kN.
class Wykres : public ::testing::Test {
  protected:
    Wykres() : input(warstwy({{"Piasek średni", 16, 0.55}})) {
        graph = {punkt(1.2, -120, 0, 1, 0), punkt(4, 300, 500, 2, 100), punkt(16, 1230, 0, 1, 540)};
        output = {dlugosc(5, 3.9, 400, 200, 1, 2), dlugosc(8, 6.9, 700, 300, 1, 0),
                  dlugosc(12, 10.9, 1000, 400, 2, 1)};
        dane.Graph = graph;
        dane.Output = output;
        dane.k = skala_pionowa(input, margines_gorny);
        dane.hz = 1.2;
        dane.hf = 0.1;
        dane.poziom_wody = 3.2;
    }

    static WierszGraph punkt(double z, double Nt, double Nt2, int P, double Nw) {
        WierszGraph g;
        g.Z = z;
        g.Nt = Nt;
        g.Nt2 = Nt2;
        g.P = P;
        g.Nw = Nw;
        return g;
    }
    static WierszOutput dlugosc(double z, double Lc, double Nt, double Nw, int w1, int w2) {
        WierszOutput w;
        w.Z = z;
        w.Lc = Lc;
        w.Nt = w.Ntgr = Nt;
        w.Nw = w.Nwgr = Nw;
        w.Np = 0.5 * Nt;
        w.Ns = 0.5 * Nt;
        w.Tn = 0;
        w.Warunek = w1;
        w.Warunek2 = w2;
        return w;
    }

    TabelaInput input;
    std::vector<WierszGraph> graph;
    std::vector<WierszOutput> output;
    DaneWykresu dane;
};

int ile(const QImage& obraz, int y, int x_od, int x_do, QRgb c) {
    int n = 0;
    for (int x = x_od; x <= x_do; ++x)
        n += kolor(obraz, x, y) == c;
    return n;
}

// The outline of a 7 x 7 result marker centred on (x, y), two pixels thick.
void expect_znacznik(const QImage& obraz, int x, int y, QRgb c) {
    for (int d : {-3, -2, 2, 3}) {
        EXPECT_EQ(kolor(obraz, x + d, y), c) << x << "," << y << " dx " << d;
        EXPECT_EQ(kolor(obraz, x, y + d), c) << x << "," << y << " dy " << d;
        EXPECT_EQ(kolor(obraz, x + d, y + d), c) << x << "," << y << " corner " << d;
    }
    EXPECT_NE(kolor(obraz, x, y), c);
    EXPECT_NE(kolor(obraz, x + 1, y - 1), c);
}

TEST_F(Wykres, SkaleIOsieWykresuNt) {
    const Wykresy w(input, dane);
    EXPECT_DOUBLE_EQ(w.skala_Nt().sx, 0.2);
    EXPECT_EQ(w.skala_Nt().x0, 124);
    EXPECT_DOUBLE_EQ(w.skala_Nw(), 0.5);
    const QImage& obraz = w.wykres_Nt();

    // Depth axis at x0 from the cap underside to H - 45, with its arrowhead.
    for (int y : {52, 300, 494})
        EXPECT_EQ(kolor(obraz, 124, y), kolor_osi) << y;
    EXPECT_EQ(kolor(obraz, 120, 487), kolor_osi);
    EXPECT_EQ(kolor(obraz, 128, 487), kolor_osi);
    // Force axis on the cap underside from x 100 (where the curve starts) to W - 30.
    for (int x : {110, 300, 390})
        EXPECT_EQ(kolor(obraz, x, 51), kolor_osi) << x;
    EXPECT_EQ(kolor(obraz, 382, 47), kolor_osi);
    EXPECT_EQ(kolor(obraz, 382, 55), kolor_osi);
    EXPECT_NE(kolor(obraz, 99, 51), kolor_osi);
    // Ticks every 200 kN, the round step whose four-digit labels keep apart at 0.2 px/kN;
    // none at 1400 (not below 1230) nor below zero.
    for (int x : {164, 204, 244, 284, 324, 364}) {
        EXPECT_EQ(kolor(obraz, x, 48), kolor_osi) << x;
        EXPECT_EQ(kolor(obraz, x, 54), kolor_osi) << x;
        EXPECT_NE(kolor(obraz, x, 47), kolor_osi) << x;
    }
    EXPECT_NE(kolor(obraz, 344, 48), kolor_osi);
    EXPECT_NE(kolor(obraz, 84, 48), kolor_osi);
    // "1000" centred on its tick.
    const QRect tysiac = tusz(obraz, QRect(300, 25, 50, 22));
    ASSERT_FALSE(tysiac.isNull());
    EXPECT_NEAR(tysiac.center().x(), 324, 2);
    EXPECT_GE(tysiac.top(), 35);
    // Depth-axis marks at every result depth.
    for (int y : {165, 255, 375}) {
        EXPECT_EQ(kolor(obraz, 121, y), kolor_osi) << y;
        EXPECT_EQ(kolor(obraz, 127, y), kolor_osi) << y;
    }
}

TEST_F(Wykres, ZwienczenieIWoda) {
    const Wykresy w(input, dane);
    const QImage& obraz = w.wykres_Nt();
    const QRgb pal = QColor(100, 90, 70).rgb();
    EXPECT_EQ(kolor(obraz, 45, 48), pal);
    EXPECT_EQ(kolor(obraz, 54, 51), pal);
    EXPECT_EQ(kolor(obraz, 50, 49), QColor(140, 140, 140).rgb());
    EXPECT_EQ(kolor(obraz, 55, 49), QColor(255, 255, 125).rgb());

    // Water at 3.2 m: a dotted blue line on row 111 and a triangle with its tip on it.
    const int kropki = ile(obraz, 111, 130, 370, niebieski);
    EXPECT_GT(kropki, 40);
    EXPECT_LT(kropki, 200);
    EXPECT_EQ(kolor(obraz, 390, 111), niebieski);
    EXPECT_EQ(kolor(obraz, 390, 104), niebieski);
    EXPECT_EQ(kolor(obraz, 385, 101), niebieski);
    EXPECT_NE(kolor(obraz, 384, 106), niebieski);
    EXPECT_EQ(ile(w.wykres_Nt(), 111, 130, 370, niebieski),
              ile(w.wykres_Nw(), 111, 130, 370, niebieski));

    dane.poziom_wody.reset();
    const Wykresy sucho(input, dane);
    EXPECT_EQ(ile(sucho.wykres_Nt(), 111, 10, 410, niebieski), 0);
}

TEST_F(Wykres, KrzywaZeSchodkiemNaGranicy) {
    const Wykresy w(input, dane);
    // Row 135 (4 m): a dotted horizontal step from 300 kN (x 184) to 500 kN (x 224).
    const int kropki = ile(w.wykres_Nt(), 135, 186, 222, czarny);
    EXPECT_GT(kropki, 5);
    EXPECT_LT(kropki, 37);
    // The tension curve has no step: it only crosses the row.
    EXPECT_LE(ile(w.wykres_Nw(), 135, 100, 410, czarny), 2);
}

TEST_F(Wykres, ZnacznikiWedlugWarunkow) {
    const Wykresy w(input, dane);
    // Compression: black for codes 1/2 and 2/1, red for 1/0.
    expect_znacznik(w.wykres_Nt(), 204, 165, czarny);
    expect_znacznik(w.wykres_Nt(), 264, 255, czerwony);
    expect_znacznik(w.wykres_Nt(), 324, 375, czarny);
    // Tension: always black.
    expect_znacznik(w.wykres_Nw(), 200, 165, czarny);
    expect_znacznik(w.wykres_Nw(), 250, 255, czarny);
    expect_znacznik(w.wykres_Nw(), 300, 375, czarny);
    EXPECT_EQ(ile(w.wykres_Nw(), 255, 0, 419, czerwony), 0);
    // The tension depth axis is fixed at x 100.
    EXPECT_EQ(kolor(w.wykres_Nw(), 100, 300), kolor_osi);
    EXPECT_EQ(kolor(w.wykres_Nw(), 97, 255), kolor_osi);
    // Legend square at (49, 500)-(56, 507), the dotted legend line on row 503.
    expect_znacznik(w.wykres_Nt(), 52, 503, czarny);
    EXPECT_GT(ile(w.wykres_Nt(), 503, 230, 250, czarny), 4);
}

TEST_F(Wykres, NakladkaOstatniejDlugosci) {
    const Wykresy w(input, dane);
    ASSERT_EQ(w.biezacy(), 2u);
    const QImage& nt = w.nakladka_Nt();
    const QRgb pal = QColor(100, 90, 70).rgb();
    // Lc = 10.9: pile body rows 51..374 (324 px), base line on row 375 out to 1000 kN.
    EXPECT_EQ(kolor(nt, 50, 200), QColor(215, 195, 195).rgb());
    EXPECT_EQ(kolor(nt, 45, 200), pal);
    EXPECT_EQ(kolor(nt, 54, 200), pal);
    EXPECT_EQ(kolor(nt, 50, 51), pal);
    EXPECT_EQ(kolor(nt, 50, 374), pal);
    EXPECT_TRUE(przezroczysty(nt, 55, 200));
    EXPECT_TRUE(przezroczysty(nt, 50, 50));
    EXPECT_EQ(kolor(nt, 200, 375), szary);
    EXPECT_EQ(kolor(nt, 324, 375), szary);
    EXPECT_TRUE(przezroczysty(nt, 325, 375));
    EXPECT_EQ(kolor(nt, 324, 52), szary);
    EXPECT_EQ(kolor(nt, 324, 300), szary);
    EXPECT_EQ(kolor(w.nakladka_Nw(), 300, 300), szary);
    EXPECT_EQ(kolor(w.nakladka_Nw(), 200, 375), szary);
    // The base depth 12,00 above the base line; result values at their fixed places.
    expect_tekst(nt, QRect(60, 355, 60, 19), 66, 359);
    expect_tekst(nt, QRect(45, 508, 35, 17), 53, 512);
    expect_tekst(nt, QRect(45, 523, 35, 17), 53, 527);
    expect_tekst(nt, QRect(185, 508, 34, 17), 192, 512);
    expect_tekst(w.nakladka_Nw(), QRect(45, 508, 35, 17), 53, 512);
    // A single pile shows no group values; the tension chart has one line of values.
    EXPECT_TRUE(tusz(nt, QRect(300, 505, 120, 20)).isNull());
    EXPECT_TRUE(tusz(w.nakladka_Nw(), QRect(0, 526, 420, 14)).isNull());

    dane.grupa = true;
    const Wykresy grupa(input, dane);
    expect_tekst(grupa.nakladka_Nt(), QRect(300, 505, 45, 20), 307, 512);
    expect_tekst(grupa.nakladka_Nw(), QRect(300, 505, 45, 20), 307, 512);
}

TEST_F(Wykres, WyborDlugosciNieRysujeWykresowOdNowa) {
    Wykresy w(input, dane);
    const QImage nt = w.wykres_Nt().copy();
    const QImage nw = w.wykres_Nw().copy();

    // k = 30: row 165 is 5 m, less half a metre: the first base at or below 4.5 m is 5 m.
    EXPECT_EQ(w.wybierz_dlugosc(165), 0u);
    EXPECT_EQ(w.biezacy(), 0u);
    EXPECT_EQ(w.wykres_Nt(), nt);
    EXPECT_EQ(w.wykres_Nw(), nw);
    // Lc = 3.9: the body now ends at row 164 and the base line lies on row 165.
    EXPECT_EQ(kolor(w.nakladka_Nt(), 50, 164), QColor(100, 90, 70).rgb());
    EXPECT_TRUE(przezroczysty(w.nakladka_Nt(), 50, 200));
    EXPECT_EQ(kolor(w.nakladka_Nt(), 150, 165), szary);
    EXPECT_TRUE(przezroczysty(w.nakladka_Nt(), 324, 300));
    EXPECT_EQ(kolor(w.nakladka_Nw(), 200, 100), szary);

    // Row 180 is 5.5 m: still the 5 m base; one row lower the next base, 8 m.
    EXPECT_EQ(w.wybierz_dlugosc(180), 0u);
    EXPECT_EQ(w.wybierz_dlugosc(181), 1u);
    EXPECT_EQ(w.wybierz_dlugosc(530), 2u);
    EXPECT_EQ(w.biezacy(), 2u);

    w.pokaz_dlugosc(7); // no such row: the selection stays
    EXPECT_EQ(w.biezacy(), 2u);

    // The picture the user sees: the overlay over the chart.
    const QImage razem = w.obraz_Nt();
    EXPECT_EQ(kolor(razem, 50, 200), QColor(215, 195, 195).rgb());
    EXPECT_EQ(kolor(razem, 124, 300), kolor_osi);
}

TEST_F(Wykres, EkranSkalowanyRysujeWPelnejRozdzielczosci) {
    const Wykresy zwykly(input, dane);
    const Wykresy skalowany(input, dane, 1.5);
    const QImage& obraz = skalowany.wykres_Nt();
    EXPECT_EQ(obraz.size(), QSize(630, 810));
    EXPECT_DOUBLE_EQ(obraz.devicePixelRatio(), 1.5);
    EXPECT_DOUBLE_EQ(skalowany.obraz_Nt().devicePixelRatio(), 1.5);
    // The same drawing in picture pixels: the depth axis at x 124, the overlay's base line on
    // row 375, the texts laid out alike.
    EXPECT_EQ(kolor(obraz, 186, 450), kolor_osi);
    EXPECT_EQ(kolor(skalowany.nakladka_Nt(), 300, 562), szary);
    EXPECT_EQ(skalowany.napisy_Nt().napisy(), zwykly.napisy_Nt().napisy());
}

TEST(GlebokoscPoziomu, PrzesunietaMaOdnosnikDoSwojejLinii) {
    // A depth written 15 px above its line at row 200, once on a free place, once where
    // another text already is.
    for (const bool zajete : {false, true}) {
        QImage obraz = bialy_obraz();
        MapaNapisow m(obraz.rect());
        if (zajete) m.zajmij(QRect(340, 180, 60, 14));
        QPainter p(&obraz);
        p.setFont(czcionka_rysunku());
        p.setPen(Qt::black);
        const QRect r = pisz_glebokosc_poziomu(p, m, 350, 185, 200, QStringLiteral("3,20"));
        p.end();
        const int x = r.left() + r.width() / 2;
        if (!zajete) {
            EXPECT_EQ(r.top(), 185);
            EXPECT_FALSE(ciemny(kolor(obraz, x, 199)));
            continue;
        }
        // Below the line as far as it stood above it, joined to the line.
        EXPECT_EQ(r.top(), 200 + 15 - r.height());
        EXPECT_FALSE(r.intersects(QRect(340, 180, 60, 14)));
        for (int y = 200; y <= r.top(); ++y)
            EXPECT_TRUE(ciemny(kolor(obraz, x, y))) << y;
    }
}

TEST_F(Wykres, BezDlugosciBezNakladki) {
    dane.Output = {};
    Wykresy w(input, dane);
    EXPECT_EQ(w.biezacy(), std::nullopt);
    EXPECT_EQ(w.wybierz_dlugosc(200), std::nullopt);
    EXPECT_TRUE(tusz(w.nakladka_Nt(), w.nakladka_Nt().rect()).isNull());
}

} // namespace
} // namespace vireno
