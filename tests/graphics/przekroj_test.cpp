/*
 * Checks the soil profile drawing by painting layer tables into a white picture through the shared
 * helpers and reading back pixel colours and text ink boxes. A layer's H is the depth of its
 * bottom, and the deepest H fills rows 15 to 495, so the scale k is 480 px divided by that depth.
 * The band sits between columns 10 and 410, outlined one pixel thick in a boundary colour, with
 * white outside. Labels are checked by the box of their dark ink, not by exact pixels, so any font
 * passes.
 */
#include "graphics/geometria.hpp"
#include "graphics/przekroj.hpp"
#include "pomoc.hpp"

#include <QPainter>
#include <gtest/gtest.h>

namespace vireno {
namespace {

using namespace testy_grafiki;

// Each name is drawn as a single 8 m band without labels, and its fill is sampled at two points
// inside the band, away from the outline and the texts. The empty name and names outside the
// catalogue, "Beton" among them, expect white.
TEST(KolorGruntu, BarwaPasaWedlugNazwyGruntu) {
    struct Przypadek {
        const char* nazwa;
        QColor kolor;
    };
    const Przypadek przypadki[] = {
        {"", {255, 255, 255}},
        {"Beton", {255, 255, 255}},
        {"Żwir", {255, 255, 0}},
        {"Żwir gliniasty", {255, 220, 185}},
        {"Pospółka", {255, 255, 40}},
        {"Pospółka gliniasta", {255, 200, 150}},
        {"Piasek gruby", {255, 255, 90}},
        {"Piasek średni", {255, 255, 125}},
        {"Piasek drobny", {255, 255, 165}},
        {"Piasek pylasty", {255, 255, 210}},
        {"Piasek gliniasty", {255, 180, 110}},
        {"Pył piaszczysty", {0, 230, 205}},
        {"Pył", {0, 255, 230}},
        {"Glina piaszczysta", {140, 255, 180}},
        {"Glina pylasta", {50, 255, 130}},
        {"Glina piaszczysta zwięzła", {165, 255, 200}},
        {"Glina pylasta zwięzła", {90, 255, 150}},
        {"Ił piaszczysty", {150, 255, 245}},
        {"Ił", {45, 255, 230}},
        {"Ił pylasty", {100, 255, 240}},
        {"Humus", {190, 190, 190}},
        {"Namuł", {205, 205, 205}},
        {"Torf", {160, 160, 160}},
        {"Gytia", {170, 170, 170}},
        {"Glina", {195, 255, 180}},
        {"Glina zwięzła", {168, 255, 147}},
    };
    for (const auto& p : przypadki) {
        const QImage obraz = przekroj({{p.nazwa, 8, 0.5}}, false);
        EXPECT_EQ(kolor(obraz, 300, 100), p.kolor.rgb()) << p.nazwa;
        EXPECT_EQ(kolor(obraz, 200, 400), p.kolor.rgb()) << p.nazwa;
    }
    // Codes 0 and 26 lie outside the catalogue's codes, so they also fall back to white.
    EXPECT_EQ(kolor_gruntu(0).rgb(), QColor(Qt::white).rgb());
    EXPECT_EQ(kolor_gruntu(26).rgb(), QColor(Qt::white).rgb());
}

// One 10 m layer gives k = 480 / 10 = 48, so the band fills the whole drawing height.
TEST(RysujPrzekroj, JednaWarstwaDziesiecMetrow) {
    const QImage obraz = przekroj({{"Piasek średni", 10, 0.55}}, false);
    const QRgb granica = QColor(195, 130, 80).rgb();
    const QRgb piasek = QColor(255, 255, 125).rgb();
    // The band spans rows 15 to 495 and columns 10 to 410, outlined in the boundary colour.
    for (int x : {10, 200, 410}) {
        EXPECT_EQ(kolor(obraz, x, 15), granica) << x;
        EXPECT_EQ(kolor(obraz, x, 495), granica) << x;
        // Rows 14 and 496 stay white, which makes the outline exactly one pixel thick at the top
        // and bottom.
        EXPECT_EQ(kolor(obraz, x, 14), bialy) << x;
        EXPECT_EQ(kolor(obraz, x, 496), bialy) << x;
    }
    for (int y : {16, 100, 494}) {
        EXPECT_EQ(kolor(obraz, 10, y), granica) << y;
        EXPECT_EQ(kolor(obraz, 410, y), granica) << y;
        EXPECT_EQ(kolor(obraz, 9, y), bialy) << y;
        EXPECT_EQ(kolor(obraz, 411, y), bialy) << y;
        // Columns 11 and 409 already carry the sand fill, so the side outline is one pixel wide
        // too.
        EXPECT_EQ(kolor(obraz, 11, y), piasek) << y;
        EXPECT_EQ(kolor(obraz, 409, y), piasek) << y;
    }
    // Texts by their top left corners: "0,00" at (15, 3), "10,00" at (15, 483), "1" at (30, 247).
    expect_tekst(obraz, QRect(0, 0, 80, 14), 15, 3);
    // Depth texts stand 12 px above their line: 495 - 12 = 483. The layer number stands 8 px above
    // the band's middle: (15 + 495) / 2 - 8 = 247.
    expect_tekst(obraz, QRect(0, 470, 80, 25), 15, 483);
    expect_tekst(obraz, QRect(20, 230, 40, 40), 30, 247);
}

// Worked example: the deepest H is 6 m, so k = 480 / 6 = 80, and the first bottom at 2.5 m lands
// on row 15 + 2.5 · 80 = 215.
TEST(RysujPrzekroj, GraniceWarstwNaZaokraglonejWysokosci) {
    // k = 80: the first band 15..215, the second 215..495, the first number at row 107.
    const QImage obraz = przekroj({{"Pył", 2.5, 0.3}, {"Żwir", 6, 0.7}}, false);
    const QRgb granica = QColor(195, 130, 80).rgb();
    EXPECT_EQ(kolor(obraz, 300, 214), QColor(0, 255, 230).rgb());
    EXPECT_EQ(kolor(obraz, 300, 215), granica);
    EXPECT_EQ(kolor(obraz, 300, 216), QColor(255, 255, 0).rgb());
    EXPECT_EQ(kolor(obraz, 300, 495), granica);
    // The first layer's number: middle (15 + 215) / 2 = 115, less 8, gives row 107. Its depth
    // "2,50" sits on row 215 - 12 = 203.
    expect_tekst(obraz, QRect(20, 95, 40, 30), 30, 107);
    expect_tekst(obraz, QRect(0, 195, 80, 19), 15, 203);

    // Layers 0.36 m and 16 m, k = 30: 10.8 px rounds to 11, the next boundary at 495.
    const QImage drugi = przekroj({{"Ił", 0.36, 0.3}, {"Torf", 16, 0.1}}, false);
    // With k = 30, 10.8 px is rounded to 11, so the boundary is on row 15 + 11 = 26. Truncating
    // would put it on row 25, which must stay clay fill.
    EXPECT_EQ(kolor(drugi, 300, 26), granica);
    EXPECT_EQ(kolor(drugi, 300, 25), QColor(45, 255, 230).rgb());
    EXPECT_EQ(kolor(drugi, 300, 27), QColor(160, 160, 160).rgb());
}

TEST(RysujPrzekroj, OpisyTylkoZEtykietami) {
    const std::vector<Pas> warstwy = {{"Piasek średni", 4, 0.55}, {"Glina", 10, 0.25}};
    const QImage bez = przekroj(warstwy, false);
    const QImage z = przekroj(warstwy, true);
    // Number texts in both; the name starts at x 70 only with labels, level with the number.
    const QRect nazwa(60, 0, 360, 540);
    // Without labels no dark ink lies right of column 60: only the numbers and depths are drawn,
    // left of it.
    EXPECT_TRUE(tusz(bez, nazwa).isNull());
    // With k = 48 the first band spans rows 15..207, and its middle row 111 falls in this strip.
    const QRect opis = tusz(z, QRect(60, 100, 360, 40));
    ASSERT_FALSE(opis.isNull());
    EXPECT_GE(opis.left(), 70);
    EXPECT_LE(opis.left(), 72);
    // The name is level with the layer number measured in columns 20..60, within one pixel.
    EXPECT_NEAR(opis.top(), tusz(z, QRect(20, 100, 40, 40)).top(), 1);

    // A label is not clipped to the band: a long one runs on past its right edge at 410.
    const QImage dlugi =
        przekroj({{"Piasek średni przewarstwiony gliną pylastą i żwirem", 4, 0.5}}, true);
    // Columns 411..419 lie right of the outline, so ink there means the text ran past the band.
    EXPECT_FALSE(tusz(dlugi, QRect(411, 0, 9, 540)).isNull());
}

// A second layer whose bottom H is 0 is not below the first: drawing is refused and nothing may be
// painted.
TEST(RysujPrzekroj, SpagNiePonizejTerenuNicNieRysuje) {
    QImage obraz(szerokosc_obrazu, wysokosc_obrazu, QImage::Format_RGB32);
    obraz.fill(Qt::red);
    // A deep copy serves as the reference, so painting on the picture cannot change it.
    const QImage przed = obraz.copy();
    TabelaInput input = warstwy({{"Piasek średni", 4, 0.55}, {"Glina", 0, 0.25}});
    QPainter p(&obraz);
    EXPECT_FALSE(rysuj_przekroj(p, input, true, Separator::przecinek));
    // The painter is ended first, so every paint operation has reached the picture before the
    // comparison.
    p.end();
    EXPECT_EQ(obraz, przed);
}

} // namespace
} // namespace vireno
