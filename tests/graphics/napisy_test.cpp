// Placing texts so that none overprints another: the map of boxes and the profile's layout.

#include "graphics/napisy.hpp"
#include "graphics/przekroj.hpp"

#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace vireno {
namespace {

TEST(MapaNapisow, PierwszeWolneMiejsceAlboNic) {
    MapaNapisow m(QRect(0, 0, 100, 100));
    m.zajmij(QRect(10, 10, 30, 13));
    m.zarezerwuj(QRect(0, 80, 100, 20));
    // Boxes that share an edge leave each other's ink alone; one pixel more overprints.
    EXPECT_TRUE(m.wolne(QRect(10, 23, 30, 13)));
    EXPECT_TRUE(m.wolne(QRect(40, 10, 30, 13)));
    EXPECT_FALSE(m.wolne(QRect(10, 22, 30, 13)));
    EXPECT_FALSE(m.wolne(QRect(39, 10, 30, 13)));
    // Out of the area and in a reserved region is no place either.
    EXPECT_FALSE(m.wolne(QRect(80, 40, 30, 13)));
    EXPECT_FALSE(m.wolne(QRect(10, 70, 30, 13)));

    const int przesuniecia[] = {0, 18, 31};
    EXPECT_EQ(m.umiesc(QRect(20, 5, 30, 13), przesuniecia), QRect(20, 23, 30, 13));
    EXPECT_EQ(m.umiesc(QRect(20, 5, 30, 13), przesuniecia), QRect(20, 36, 30, 13));
    EXPECT_EQ(m.umiesc(QRect(20, 5, 30, 13), przesuniecia), std::nullopt);
    EXPECT_EQ(m.napisy().size(), 3u);
    // A fixed text is registered where it is, reserved region or not.
    m.zajmij(QRect(0, 85, 40, 13));
    EXPECT_EQ(m.napisy().back(), QRect(0, 85, 40, 13));
    // A region given back is a place again.
    m.zwolnij(QRect(0, 80, 100, 20));
    EXPECT_TRUE(m.wolne(QRect(50, 80, 30, 13)));

    EXPECT_EQ(przesuniecia_naprzemian(5, 12), (std::vector<int>{0, -5, 5, -10, 10}));
    EXPECT_EQ(przesuniecia_naprzemian(0, 12), (std::vector<int>{0}));
}

// Texts 13 high; depths above their boundary by 12, numbers and names 8 above the middle.
UkladPrzekroju uklad() {
    UkladPrzekroju u;
    u.k = 1;
    u.y0 = 15;
    u.x_lewy = 10;
    u.x_prawy = 410;
    u.x_glebokosci = 15;
    u.uniesienie_glebokosci = 12;
    u.y_zera = 3;
    u.x_numeru = 30;
    u.x_nazwy = 70;
    u.uniesienie_opisu = 8;
    u.x_obok = 70;
    u.odnosnik = 12;
    return u;
}

std::vector<PasWarstwy> pasy(const std::vector<int>& spagi) {
    std::vector<PasWarstwy> v;
    int gora = 15;
    for (int dol : spagi) {
        v.push_back({gora, dol, (gora + dol) / 2 - 8});
        gora = dol;
    }
    return v;
}

TEST(RozmiescOpisy, GlebokoscPrzesunietaOWierszAlboPominieta) {
    const std::vector<PasWarstwy> p = pasy({200, 205, 210, 495});
    const std::vector<SzerokosciOpisu> sz(p.size(), {30, 14, 40});
    MapaNapisow m(QRect(0, 0, 420, 540));
    const auto o = rozmiesc_opisy(p, sz, 13, uklad(), false, m);
    ASSERT_EQ(o.size(), 4u);
    // The bottom depth on its place; the next boundary's one text height lower; the third,
    // with no room either way, left out.
    EXPECT_EQ(o[3].glebokosc, QRect(15, 483, 30, 13));
    EXPECT_EQ(o[0].glebokosc, QRect(15, 188, 30, 13));
    EXPECT_EQ(o[1].glebokosc, QRect(15, 206, 30, 13));
    EXPECT_EQ(o[2].glebokosc, std::nullopt);
    // A thick band keeps its number at its middle; thin bands without names lose theirs.
    EXPECT_EQ(o[0].opis, QRect(30, 99, 14, 13));
    EXPECT_EQ(o[1].opis, std::nullopt);
    EXPECT_EQ(o[3].opis, QRect(30, 344, 14, 13));
    EXPECT_FALSE(o[3].obok);
}

TEST(RozmiescOpisy, CienkaWarstwaMaOpisObokZOdnosnikiem) {
    // A band of 8 px under one of 25 px whose depth takes the middle.
    const std::vector<PasWarstwy> p = pasy({40, 48, 495});
    const std::vector<SzerokosciOpisu> sz(p.size(), {30, 150, 120});
    MapaNapisow m(QRect(0, 0, 420, 540));
    const auto o = rozmiesc_opisy(p, sz, 13, uklad(), true, m);
    ASSERT_TRUE(o[1].opis.has_value());
    EXPECT_TRUE(o[1].obok);
    EXPECT_EQ(o[1].opis->left(), 70);
    EXPECT_LE(std::abs(o[1].opis->center().y() - 44), 13);
    // A band tall enough whose middle is taken moves its text within the band instead.
    ASSERT_TRUE(o[0].opis.has_value());
    EXPECT_FALSE(o[0].obok);
    EXPECT_GE(o[0].opis->top(), 15);
    EXPECT_LE(o[0].opis->bottom(), 40);
    // Nothing overprints.
    for (std::size_t i = 0; i < m.napisy().size(); ++i)
        for (std::size_t j = i + 1; j < m.napisy().size(); ++j)
            EXPECT_FALSE(m.napisy()[i].intersects(m.napisy()[j])) << i << " " << j;
}

} // namespace
} // namespace vireno
