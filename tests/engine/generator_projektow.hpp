/*
 * Builds random but valid projects from a seeded mt19937, so one seed always yields the same
 * sequence of projects. Every helper draws from the single engine los_, so each call to projekt()
 * continues the stream, and adding, removing or reordering a draw changes every project that
 * follows. projekt() draws the layers first, because depths, water level, head depth and
 * interpolation depth are all bounded by the bottom depth H. Derived parameters are filled in only
 * after every input is set.
 */
#pragma once
// Valid projects drawn from a seeded generator: the same seed gives the same projects on every
// platform the standard library's mt19937 and distributions agree on (libstdc++ here).

#include "../wspolne/tablica_programu.hpp"
#include "model/grunty.hpp"
#include "projekt_testowy.hpp"

#include <algorithm>
#include <initializer_list>
#include <random>
#include <string>

namespace vireno::test {

class Generator {
  public:
    // The seed alone fixes the whole stream; there is no reseeding.
    explicit Generator(unsigned ziarno) : los_(ziarno) {}

    Projekt projekt() {
        const Separator s = Separator::przecinek;
        Projekt p = nowy_projekt(0.9, 0);
        p.Input.clear();
        // Both bounds are inclusive, so there are 1 to 12 layers.
        const int n = calkowita(1, 12);
        double H = 0;
        for (int i = 0; i < n; ++i) {
            Warstwa& w = dodaj_warstwe(p.Input, wybor({0.9, 1.0, 0.8}));
            const bool ostatnia = i + 1 == n;
            const Grunt& g = katalog_gruntow[static_cast<std::size_t>(
                calkowita(0, static_cast<int>(katalog_gruntow.size()) - 1))];
            w.Nazwa = g.nazwa;
            // H is the bottom of the current layer and grows by at least 0.2 per layer. For
            // example, 2.00 plus 1.237 rounds to 3.24, so layer bottoms rise strictly.
            H = zaokraglij_001(H + rzeczywista(0.2, ostatnia ? 12.0 : 5.0));
            w.H = H;
            // Soils of group 4 or lower draw IDIL from 0 to 1, and the last layer starts at 0.2.
            // Other soils draw from -0.3 to 1.0, and the last layer is capped at 0.75.
            if (g.grupa <= 4)
                w.IDIL = zaokraglij_001(rzeczywista(ostatnia ? 0.2 : 0.0, 1.0));
            else
                w.IDIL = zaokraglij_001(rzeczywista(-0.3, ostatnia ? 0.75 : 1.0));
        }
        // The layer number is always drawn, even when recent soil is not chosen, so the stream
        // advances either way.
        const std::string liczba = std::to_string(calkowita(0, n - 1));
        if (szansa(0.3)) {
            p.RECENT_SOIL_LAYER = 1;
            p.RECENT_SOIL_LAYER_NO = liczba;
        }
        if (szansa(0.4)) {
            p.NEGATIVE_FRICTION = 1;
            // The max keeps the upper bound at least 1 when there is a single layer.
            p.NEGATIVE_FRICTION_NO = std::to_string(calkowita(1, std::max(1, n - 1)));
        }
        if (szansa(0.5)) {
            p.GROUND_WATER = 1;
            p.GROUND_WATER_Z = tekst(rzeczywista(0, H), s);
        }
        static const int rodzaje[] = {1, 2, 3, 4, 5, 7, 10, 11};
        p.PILE_TYPE = rodzaje[calkowita(0, 7)];
        const auto technologie = lista_technologii(p.PILE_TYPE);
        // A kind with no listed technologies gets technology 0.
        p.PILE_TECHNOLOGY = technologie.empty()
                                ? 0
                                : technologie[static_cast<std::size_t>(
                                      calkowita(0, static_cast<int>(technologie.size()) - 1))];
        const double D = zaokraglij_001(rzeczywista(0.2, 1.2));
        p.PILE_DIAMETER = tekst(D, s);
        p.PILE_WITH_EXPANDED_BASE = 0;
        // Because of the short-circuit, the user pile skips this chance draw entirely.
        if (p.PILE_TYPE != pal_uzytkownika && szansa(0.3)) {
            p.PILE_WITH_EXPANDED_BASE = 1;
            p.PILE_EXPANDED_DIAMETER = tekst(D + rzeczywista(0.05, 0.6), s);
        }
        if (p.PILE_TYPE == pal_uzytkownika) {
            p.PILE_USER_CROSS_SECTION = 2;
            p.PILE_USER_DIAMETER = p.PILE_DIAMETER;
            p.PILE_USER_CIRCUMFERENCE = tekst(3.14159 * D, s);
            p.PILE_USER_BASE_AREA = tekst(3.14159 * D * D / 4 + 0.01, s);
            p.PILE_USER_SHAFT_VARIABLE = calkowita(0, 1);
            p.PILE_USER_FRICTION_REDUCTION = szansa(0.5);
            p.PILE_USER_FRICTION_REDUCTION_LENGTH = tekst(1.0, s);
            for (auto& k : p.PILE_USER_WSP)
                k = tekst(rzeczywista(0.4, 1.2), s);
        }
        // The head stays at least 0.02 above the bottom of the last layer.
        p.PILE_HEAD_Z = tekst(rzeczywista(0, H - 0.02), s);
        p.PILE_HEAD_IN_FOUNDATION = tekst(rzeczywista(0, 1.2), s);
        if (szansa(0.5)) {
            grupa(p, rzeczywista(0.5, 4), rzeczywista(1, 12), rzeczywista(1, 12), calkowita(2, 30),
                  s);
        } else {
            p.PILE_GROUP = 0;
        }
        p.PILE_NO_IN_FOUNDATION = calkowita(1, 4);
        p.PILE_INTERPOLATION_LEVEL = calkowita(1, 3);
        p.PILE_INTERPOLATION_LEVEL_Z = tekst(rzeczywista(0, H), s);
        p.RESULTS_SCOPE = calkowita(1, 3);
        const int od = calkowita(1, 10);
        p.RESULTS_LENGTH_RANGE_BEGIN = std::to_string(od);
        // The end is the start plus 0 to 10, so the range is never reversed.
        p.RESULTS_LENGTH_RANGE_END = std::to_string(od + calkowita(0, 10));
        p.RESULTS_MIN_NT_REQUIRED = szansa(0.6);
        p.RESULTS_MIN_NW_REQUIRED = szansa(0.4);
        p.RESULTS_MIN_NT_REQUIRED_VALUE = tekst(rzeczywista(0, 3000), s);
        p.RESULTS_MIN_NW_REQUIRED_VALUE = tekst(rzeczywista(0, 1500), s);
        p.RESULTS_LOAD_CAPACITY_ANALYSIS = szansa(0.6);
        wyprowadz_parametry(p, testy::tablica_programu(), s);
        // Kinds without coefficient rows get typed coefficients now and then.
        if (p.PILE_TYPE > 2 && szansa(0.7))
            wspolczynniki(p, rzeczywista(0.5, 1.2), rzeczywista(0.5, 1.2), rzeczywista(0.4, 1.0));
        return p;
    }

  private:
    double rzeczywista(double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(los_);
    }
    int calkowita(int a, int b) { return std::uniform_int_distribution<int>(a, b)(los_); }
    // Each call consumes one real draw and is true with probability p.
    bool szansa(double p) { return rzeczywista(0, 1) < p; }
    double wybor(std::initializer_list<double> z) {
        return z.begin()[calkowita(0, static_cast<int>(z.size()) - 1)];
    }

    std::mt19937 los_;
};

} // namespace vireno::test
