// No text of a drawing overprints another: the profile, both charts with a selected length and
// the printed graphic page, for the example projects and for a deep profile of many layers.

#include "graphics/druk_graficzny.hpp"
#include "graphics/napisy.hpp"
#include "graphics/przekroj.hpp"
#include "graphics/wykresy.hpp"
#include "model/pal.hpp"
#include "pdf.hpp"
#include "pomoc.hpp"

#include <QPainter>
#include <gtest/gtest.h>
#include <ostream>

namespace vireno {
namespace {

using namespace testy_grafiki;

// Every drawing in this file uses the comma separator.
const Separator sep = Separator::przecinek;

// 60 layers of 2 m down to 120 m, the example's soils in turn.
void gleboki_profil(Projekt& p) {
    // The template is copied before the table is cleared. The layers cycle through the example's
    // soils, and H is each layer's bottom depth: 2, 4, up to 120 m.
    const TabelaInput wzor = p.Input;
    p.Input.clear();
    for (int i = 0; i < 60; ++i) {
        Warstwa w = wzor[static_cast<std::size_t>(i) % wzor.size()];
        w.Nr = i + 1;
        w.H = 2.0 * (i + 1);
        p.Input.push_back(w);
    }
}

// One parameter row. The zmien field may be null, which leaves the example as loaded.
struct Rysunek {
    const char* nazwa;
    const char* projekt;
    void (*zmien)(Projekt&);
    double L;               // the printed chosen length
    bool wszystkie = false; // every layer shows its depth and its text
    bool rura = false;      // printed as an open-ended pipe: the longest formula lines
};
std::ostream& operator<<(std::ostream& o, const Rysunek& r) {
    return o << r.nazwa;
}

const Rysunek rysunki[] = {
    {"pojedynczy", "pal_pojedynczy.vrn", nullptr, 12, true},
    {"grupa", "grupa_tarcie_negatywne.vrn", nullptr, 12, true},
    {"rura_w_grupie", "grupa_tarcie_negatywne.vrn", nullptr, 12, true, true},
    {"gleboki", "pal_pojedynczy.vrn", gleboki_profil, 100, false},
};

::testing::AssertionResult rozlaczne(const MapaNapisow& m, const QRect& obszar) {
    // The check fails on an empty map, so a drawing that records no texts cannot pass. Each
    // rectangle must lie inside the area, and each pair is compared once (j > i).
    const std::vector<QRect>& r = m.napisy();
    const auto opis = [](const QRect& q) {
        return "(" + std::to_string(q.x()) + ", " + std::to_string(q.y()) + ", " +
               std::to_string(q.width()) + " x " + std::to_string(q.height()) + ")";
    };
    if (r.empty()) return ::testing::AssertionFailure() << "no texts";
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (!obszar.contains(r[i]))
            return ::testing::AssertionFailure() << "text " << opis(r[i]) << " off the picture";
        for (std::size_t j = i + 1; j < r.size(); ++j)
            if (r[i].intersects(r[j]))
                return ::testing::AssertionFailure()
                       << "texts " << opis(r[i]) << " and " << opis(r[j]) << " overprint";
    }
    return ::testing::AssertionSuccess();
}

Przyklad oblicz(const Rysunek& r) {
    Przyklad p = oblicz_przyklad(r.projekt, sep, r.zmien);
    // Switching to an open-ended pipe only takes effect after przyjmij_zmiany recomputes the
    // project.
    if (r.rura) {
        p.projekt.PILE_TYPE = pal_rura_otwarta;
        przyjmij_zmiany(p, sep);
    }
    return p;
}

class Czytelnosc : public ::testing::TestWithParam<Rysunek> {};

TEST_P(Czytelnosc, Przekroj) {
    const Przyklad p = oblicz(GetParam());
    const TabelaInput& input = p.projekt.Input;
    QImage obraz = bialy_obraz();
    MapaNapisow m = mapa_przekroju();
    {
        QPainter malarz(&obraz);
        ASSERT_TRUE(rysuj_przekroj(malarz, input, true, sep, &m));
    }
    EXPECT_TRUE(rozlaczne(m, QRect(0, 0, 1000, wysokosc_obrazu)));
    // The profile's bottom depth is never the one left out.
    const auto dno = std::find_if(m.napisy().begin(), m.napisy().end(),
                                  [](const QRect& r) { return r.top() == 495 - 12; });
    EXPECT_NE(dno, m.napisy().end());
    if (GetParam().wszystkie) {
        // When every layer shows its depth and text, the count is two per layer plus one.
        EXPECT_EQ(m.napisy().size(), 1 + 2 * input.size());
    }
}

TEST_P(Czytelnosc, WykresyZWybranaDlugoscia) {
    const Przyklad p = oblicz(GetParam());
    ASSERT_TRUE(p.wynik.walidacja.poprawny);
    const DaneWykresu dane = dane_wykresu(p.wynik.obliczenia, p.dokladnosc, sep);
    ASSERT_FALSE(dane.Output.empty());
    Wykresy w(p.projekt.Input, dane);
    const QRect obraz(0, 0, szerokosc_obrazu, wysokosc_obrazu);
    // The shallowest, middle and deepest computed lengths are each selected in turn, since label
    // positions move with the selected length.
    for (std::size_t wiersz : {std::size_t{0}, dane.Output.size() / 2, dane.Output.size() - 1}) {
        w.pokaz_dlugosc(wiersz);
        EXPECT_TRUE(rozlaczne(w.napisy_Nt(), obraz)) << "Nt, length " << wiersz;
        EXPECT_TRUE(rozlaczne(w.napisy_Nw(), obraz)) << "Nw, length " << wiersz;
    }
}

TEST_P(Czytelnosc, StronaGraficzna) {
    const Przyklad p = oblicz(GetParam());
    ASSERT_TRUE(p.wynik.walidacja.poprawny);
    PlikTestowy plik("czytelnosc.pdf");
    MapaNapisow m;
    QRect strona;
    // The page size is only known inside the callback, so the bounds are captured there and
    // checked after the PDF is closed.
    drukuj_pdf(plik.sciezka(), [&](Drukarka& d) {
        strona = QRect(0, 0, static_cast<int>(d.strona().szerokosc()),
                       static_cast<int>(d.strona().wysokosc()));
        drukuj_wykres(d, p.wynik.obliczenia, GetParam().L, p.dokladnosc, sep, &m);
    });
    EXPECT_TRUE(rozlaczne(m, strona));
}

INSTANTIATE_TEST_SUITE_P(Rysunki, Czytelnosc, ::testing::ValuesIn(rysunki),
                         [](const auto& i) { return std::string(i.param.nazwa); });

} // namespace
} // namespace vireno
