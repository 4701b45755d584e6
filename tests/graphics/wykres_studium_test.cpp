#include "graphics/wykres_studium.hpp"
#include "pomoc.hpp"

#include <QPainter>
#include <gtest/gtest.h>

namespace vireno {
namespace {

using namespace testy_grafiki;

KrzywaStudium pionowa(const char* opis, double n) {
    KrzywaStudium k{QString::fromUtf8(opis), {}, std::nullopt};
    for (double z = 1; z <= 9; z += 1)
        k.punkty.emplace_back(z, n);
    return k;
}

// Pixels of the chart (above the legend) within a small distance of the colour.
int piksele_koloru(const QImage& obraz, const QColor& kolor) {
    int n = 0;
    for (int y = 0; y < obraz.height() * 7 / 10; ++y)
        for (int x = 0; x < obraz.width(); ++x) {
            const QColor c = obraz.pixelColor(x, y);
            if (std::abs(c.red() - kolor.red()) + std::abs(c.green() - kolor.green()) +
                    std::abs(c.blue() - kolor.blue()) <
                40)
                ++n;
        }
    return n;
}

// Technologies alike in one direction give the same curve: every one of them must still show
// its colour on the line, not only in the legend.
TEST(WykresStudium, KrzyweTeSameWidacWszystkie) {
    const std::vector<KrzywaStudium> krzywe = {pionowa("A", 500), pionowa("B", 500),
                                               pionowa("C", 1000), pionowa("D", 500)};
    QImage obraz(800, 600, QImage::Format_RGB32);
    {
        QPainter p(&obraz);
        rysuj_wykres_studium(p, obraz.rect(), warstwy({{"Piasek drobny", 10, 0.5}}), krzywe,
                             std::nullopt, true, false, Separator::przecinek);
    }
    int pojedyncza = 0;
    for (std::size_t i = 0; i < krzywe.size(); ++i) {
        const int n = piksele_koloru(obraz, kolor_krzywej(i));
        SCOPED_TRACE(i);
        EXPECT_GT(n, 0);
        if (i == 2) pojedyncza = n;
    }
    // Three curves on one line share it in turns, each with a fair share.
    for (std::size_t i : {0u, 1u, 3u})
        EXPECT_GT(piksele_koloru(obraz, kolor_krzywej(i)) * 5, pojedyncza) << i;
}

} // namespace
} // namespace vireno
