/*
 * Builds an AutoCAD command script that draws the soil profile: layer boundary lines, each layer's
 * soil short name with ID or IL, an optional groundwater mark, two depth scales and depth and
 * level labels. linie_skryptu converts each layer's bottom depth H to whole drawing units once,
 * through jednostki, and every later step reuses those units, with y negative below ground. The
 * helpers append entries to one shared list; an empty entry is an Enter that ends a command or
 * prompt, so their counts belong to the command syntax. skrypt_autocad and zapisz_skrypt_autocad
 * both start from linie_skryptu and differ only in how the text is encoded.
 */
#include "reports/skrypt_autocad.hpp"

#include "engine/obliczenia.hpp"
#include "files/kodowanie.hpp"
#include "model/grunty.hpp"
#include "reports/linie_pliku.hpp"

#include <cmath>
#include <cstdint>

namespace vireno {

namespace {

using Linie = std::vector<std::string>;
using Jednostki = std::int64_t;

// The profile column: W wide, the other x positions derive from it.
constexpr Jednostki W = 170;
constexpr Jednostki srodek_tekstu = W / 2;         // 85
constexpr Jednostki x_trojkata = 289;              // 1.7·W
constexpr Jednostki x_opisu_wody = 324;            // 1.8·W + 18
constexpr Jednostki koniec_linii_wody = 382;       // 2.25·W = 382.5, halves to even
constexpr Jednostki podzialka_prawa_metr = W - 10; // 160
constexpr Jednostki podzialka_prawa = W - 5;       // 165
constexpr Jednostki x_rzednych = W + 10;           // 180

// Depth in metres to whole drawing units, halves to even.
Jednostki jednostki(double metry) {
    // 100 units per metre, so for example 3.2 m becomes 320 units.
    const double u = std::nearbyint(100 * metry);
    // Written as a negated "<=" so that a NaN depth, which compares false, is refused too; the
    // limit applies above and below zero alike.
    if (!(std::fabs(u) <= 100 * najwieksza_glebokosc))
        throw NaruszenieZalozen("Profil głębszy niż " + std::to_string(najwieksza_glebokosc) +
                                " m");
    return static_cast<Jednostki>(u);
}

// An AutoCAD point entry "x,y", e.g. punkt(170, -320) gives "170,-320".
std::string punkt(Jednostki x, Jednostki y) {
    return std::to_string(x) + "," + std::to_string(y);
}

void dodaj(Linie& l, std::initializer_list<std::string> wpisy) {
    l.insert(l.end(), wpisy.begin(), wpisy.end());
}

void puste(Linie& l, int ile = 1) {
    for (int i = 0; i < ile; ++i)
        l.emplace_back();
}

// "+" in front of a level not below zero; a negative level carries its own minus.
std::string rzedna(double poziom, Separator sep) {
    // The sign is taken from the same rounded value that is printed.
    const double g = zaokraglij_001(poziom);
    return (g >= 0 ? "+" : "") + liczba_na_tekst(2, g, sep);
}

// A non-cohesive group gets " ID=", any other " IL="; a code without a short name leaves the name
// empty, and a missing IDIL prints as 0.
std::string opis_warstwy(const Warstwa& w, Separator sep) {
    return skrot_gruntu(kod_gruntu(w.Nazwa)).value_or("") +
           (niespoisty(grupa_gruntu(w.Nazwa)) ? " ID=" : " IL=") +
           liczba_na_tekst(2, w.IDIL.value_or(0), sep);
}

// One depth scale: ticks every 10 units down to D, the whole metres longer, then the axis.
void podzialka(Linie& l, Jednostki x0, Jednostki x_metr, Jednostki x_krotka, Jednostki D) {
    for (int i = 0; i < 2; ++i) {
        dodaj(l, {"_line", punkt(x0, 0), punkt(x_metr, 0)});
        puste(l);
    }
    // A tick every 10 units (0.1 m); each multiple of 100 (a whole metre) reaches x_metr, the rest
    // x_krotka. For D = 320 there are ticks at 10…320, long ones at 100, 200 and 300.
    for (Jednostki t = 10; t <= D; t += 10) {
        dodaj(l, {"_line", punkt(x0, -t), punkt(t % 100 == 0 ? x_metr : x_krotka, -t)});
        puste(l);
    }
    // T is the first multiple of 10 above D, so T − 10 is the last tick.
    const Jednostki T = (D >= 0 ? D / 10 : (D - 9) / 10) * 10 + 10;
    // The axis ends at the last tick, not at D: D = 325 gives T = 330 and an axis down to −320.
    dodaj(l, {"_line", punkt(x0, 0), punkt(x0, -(T - 10))});
    puste(l);
}

void woda(Linie& l, double z, Separator sep) {
    const Jednostki w = jednostki(z);
    dodaj(l, {"_-layer", "_m", "QVR_woda", "_c", "5"});
    puste(l, 4);
    dodaj(l, {"_line", punkt(W, -w), punkt(koniec_linii_wody, -w)});
    puste(l);
    // A three-sided polygon inscribed around (289, 12 units above the water) with a vertex on the
    // water line, so one corner touches the line below it.
    dodaj(l, {"_polygon", "3", punkt(x_trojkata, -(w - 12)), "_I", punkt(x_trojkata, -w)});
    dodaj(l, {"_spline", punkt(x_trojkata, -w), punkt(x_trojkata - 5, -(w + 8)),
              punkt(x_trojkata + 10, -(w + 18)), punkt(x_trojkata + 5, -(w + 33))});
    puste(l, 5);
    dodaj(l, {"_-text", "_j", "_ml", punkt(x_opisu_wody, -(w - 17)), "0",
              liczba_na_tekst(2, z, sep) + "m"});
    puste(l, 3);
}

} // namespace

std::vector<std::string> linie_skryptu(const WejscieObliczen& we, Separator sep) {
    const Projekt& p = we.projekt;
    // Each layer's bottom in units, in input order; a missing H counts as 0, and D, the scales'
    // depth, is the last layer's bottom.
    std::vector<Jednostki> h;
    for (const Warstwa& w : p.Input)
        h.push_back(jednostki(w.H.value_or(0)));
    const Jednostki D = h.empty() ? 0 : h.back();
    const bool jest_poziom_terenu = we.rzedna_terenu.has_value();
    const double poziom_terenu = we.rzedna_terenu.value_or(0);

    Linie l;
    dodaj(l, {"-layout", "_s", "model", "_-style", "QVR_opis", "simplex", "20", "0.65", "15", "n",
              "n"});
    puste(l);
    dodaj(l, {"_-layer", "_m", "QVR_warstwy", "_c", "9"});
    puste(l);
    for (int i = 0; i < 2; ++i) {
        dodaj(l, {"_line", "0,0", punkt(W, 0)});
        puste(l);
    }
    // A horizontal line across the column at each layer's bottom.
    for (const Jednostki hi : h) {
        dodaj(l, {"_line", punkt(0, -hi), punkt(W, -hi)});
        puste(l);
    }

    dodaj(l, {"_-layer", "_m", "QVR_opis", "_c", "3"});
    puste(l, 2);
    // The title is centred 50 units (0.5 m) above the ground line.
    dodaj(l, {"_-text", "_j", "_mc", punkt(srodek_tekstu, 50), "0", p.FILE_TITLE});
    puste(l);
    for (std::size_t i = 0; i < h.size(); ++i) {
        // Each label sits halfway between the previous bottom (0 for the first layer) and this
        // one: bottoms 150 and 320 put it at 235.
        const double poprzedni = i == 0 ? 0.0 : static_cast<double>(h[i - 1]);
        const auto c = static_cast<Jednostki>(
            std::nearbyint(poprzedni + (static_cast<double>(h[i]) - poprzedni) / 2));
        dodaj(l, {"_-text", "_j", "_mc", punkt(srodek_tekstu, -c), "0",
                  opis_warstwy(p.Input[i], sep)});
        puste(l);
    }
    puste(l, 2);

    if (we.poziom_wody) woda(l, *we.poziom_wody, sep);

    dodaj(l, {"_-style", "QVR_podziałka", "simplex", "20", "0.7", "15", "n", "n"});
    puste(l);
    dodaj(l, {"_-layer", "_m", "QVR_podziałka", "_c", "2"});
    puste(l);
    // The left scale runs right from x = 0, the right one runs left from the column's edge, since
    // 160 and 165 are both smaller than W.
    podzialka(l, 0, 10, 5, D);
    podzialka(l, W, podzialka_prawa_metr, podzialka_prawa, D);

    dodaj(l, {"_-text", "_j", "_mr", "-20,0", "0", "[m ppt] 0"});
    puste(l);
    for (Jednostki t = 100; t <= D; t += 100) {
        // Whole metres are written right-aligned at x = −20, 3 units above their tick.
        dodaj(l, {"_-text", "_j", "_mr", punkt(-20, -(t - 3)), "0", std::to_string(t / 100)});
        puste(l);
    }
    if (jest_poziom_terenu) {
        dodaj(l, {"_-text", "_j", "_ml", punkt(x_rzednych, 0), "0",
                  rzedna(poziom_terenu, sep) + " [m npm]"});
        puste(l);
        const double G = zaokraglij_001(poziom_terenu);
        // Each whole metre's level is the rounded ground level minus the metres: ground 105.25 at
        // 2 m gives +103.25.
        for (Jednostki t = 100; t <= D; t += 100) {
            dodaj(l, {"_-text", "_j", "_ml", punkt(x_rzednych, -(t - 3)), "0",
                      rzedna(G - static_cast<double>(t / 100), sep)});
            puste(l);
        }
    }
    for (std::size_t i = 0; i < h.size(); ++i) {
        // Each bottom depth is printed from the unrounded H at x = 12, 17 units above its line.
        dodaj(l, {"_-text", "_j", "_ml", punkt(12, -(h[i] - 17)), "0",
                  liczba_na_tekst(2, p.Input[i].H.value_or(0), sep)});
        puste(l);
    }
    puste(l, 2);
    return l;
}

std::string skrypt_autocad(const WejscieObliczen& w, Separator sep) {
    return cp1250_na_utf8(utf8_na_cp1250(polacz_linie(linie_skryptu(w, sep))));
}

void zapisz_skrypt_autocad(const std::filesystem::path& plik, const WejscieObliczen& w,
                           Separator sep) {
    // AutoCAD reads a script in the Windows code page whatever the system's.
    zapisz_linie(plik, linie_skryptu(w, sep), KodowanieTekstu::cp1250);
}

} // namespace vireno
