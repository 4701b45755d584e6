#pragma once
// Pictures for the drawing tests and what the tests look for in them: colours at points and
// the bounding box of text ink.

#include "../wspolne/tablica_programu.hpp"
#include "engine/obliczenia.hpp"
#include "files/projekt_plik.hpp"
#include "files/ustawienia.hpp"
#include "graphics/geometria.hpp"
#include "graphics/przekroj.hpp"
#include "model/parametry.hpp"
#include "model/projekt.hpp"
#include "model/walidacja.hpp"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vireno::testy_grafiki {

struct Pas {
    const char* nazwa;
    double H;
    double IDIL;
};

inline TabelaInput warstwy(const std::vector<Pas>& pasy) {
    TabelaInput input;
    for (const Pas& p : pasy) {
        Warstwa w;
        w.Nr = static_cast<int>(input.size()) + 1;
        w.Nazwa = p.nazwa;
        w.H = p.H;
        w.IDIL = p.IDIL;
        input.push_back(w);
    }
    return input;
}

inline QImage bialy_obraz() {
    QImage obraz(szerokosc_obrazu, wysokosc_obrazu, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    return obraz;
}

inline QImage przekroj(const std::vector<Pas>& pasy, bool etykiety) {
    QImage obraz = bialy_obraz();
    QPainter p(&obraz);
    rysuj_przekroj(p, warstwy(pasy), etykiety, Separator::przecinek);
    return obraz;
}

const QRgb bialy = QColor(Qt::white).rgb();
const QRgb czarny = QColor(Qt::black).rgb();
const QRgb czerwony = QColor(255, 0, 0).rgb();

// The opaque colour at a point (alpha ignored for an opaque pixel).
inline QRgb kolor(const QImage& obraz, int x, int y) {
    return obraz.pixel(x, y);
}
inline bool przezroczysty(const QImage& obraz, int x, int y) {
    return qAlpha(obraz.pixel(x, y)) == 0;
}

// Text ink: opaque and dark in every channel (no band fill, pen or line colour qualifies).
inline bool ciemny(QRgb c) {
    return qAlpha(c) >= 128 && std::max({qRed(c), qGreen(c), qBlue(c)}) < 100;
}

// The bounding box of the dark pixels within a region; null when there are none.
inline QRect tusz(const QImage& obraz, const QRect& obszar) {
    QRect wynik;
    const QRect r = obszar.intersected(obraz.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (ciemny(obraz.pixel(x, y))) wynik |= QRect(x, y, 1, 1);
    return wynik;
}

// A text written with its top left corner at (x, y): its ink starts at most a few pixels to
// the right of x and below y (the glyphs' side bearing and internal leading), whatever the face.
inline void expect_tekst(const QImage& obraz, const QRect& obszar, int x, int y) {
    const QRect t = tusz(obraz, obszar);
    ASSERT_FALSE(t.isNull()) << "no text near (" << x << ", " << y << ")";
    EXPECT_GE(t.left(), x);
    EXPECT_LE(t.left(), x + 2);
    EXPECT_GE(t.top(), y);
    EXPECT_LE(t.top(), y + 4);
    EXPECT_LE(t.bottom(), y + 13);
}

// An example project computed as vireno-calc does: open, check, derive, calculate.
// The date every example run carries, as the program that starts a run gives it.
inline constexpr std::chrono::year_month_day data_przykladow{
    std::chrono::year{2026}, std::chrono::month{3}, std::chrono::day{14}};

struct Przyklad {
    Projekt projekt;
    WynikObliczen wynik;
    int dokladnosc = 2;
};

inline Przyklad oblicz_przyklad(const std::string& nazwa, Separator sep) {
    const UstawieniaStartowe start = ustawienia_wbudowane();
    Przyklad p;
    p.dokladnosc = start.dokladnosc;
    wczytaj_projekt(std::filesystem::path(VIRENO_EXAMPLES) / nazwa, p.projekt, start.wsp_q_t,
                    start.analysis, sep);
    EXPECT_TRUE(sprawdz_kompletnosc(p.projekt).empty());
    wyprowadz_parametry(p.projekt, testy::tablica_programu(), sep);
    p.wynik = oblicz(p.projekt, testy::tablica_programu(), sep, data_przykladow);
    return p;
}

// Inputs a test changed after the run, taken into the run as if it had been computed with them.
inline void przyjmij_zmiany(Przyklad& p, Separator sep) {
    p.wynik.obliczenia.wejscie =
        utworz_wejscie(p.projekt, sep, p.wynik.obliczenia.wejscie->data_obliczen);
}

} // namespace vireno::testy_grafiki
