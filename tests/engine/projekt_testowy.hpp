#pragma once
// A valid project built in code, so that each case changes one thing: a 0.40 m prefabricated
// driven pile, cap underside at 1.50 m with 0.50 m in the cap, single pile, m = 1.0, level of
// interpolation option 1, whole-profile scope, no fill, no negative friction, no water.

#include "../wspolne/tablica_programu.hpp"
#include "engine/etapy.hpp"
#include "engine/obliczenia.hpp"
#include "model/liczby.hpp"
#include "model/pal.hpp"
#include "model/parametry.hpp"
#include "model/projekt.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vireno::test {

struct W {
    std::string nazwa;
    double H;
    double IDIL;
};

inline std::string tekst(double x, Separator s = Separator::przecinek) {
    return liczba_na_tekst(2, x, s);
}

inline Projekt projekt_testowy(const std::vector<W>& warstwy = {{"Piasek średni", 20, 0.5}},
                               Separator s = Separator::przecinek) {
    Projekt p = nowy_projekt(0.9, 0);
    p.Input.clear();
    for (const W& w : warstwy) {
        Warstwa& x = dodaj_warstwe(p.Input, 0.9);
        x.Nazwa = w.nazwa;
        x.H = w.H;
        x.IDIL = w.IDIL;
    }
    p.PILE_TYPE = pal_prefabrykowany;
    p.PILE_TECHNOLOGY = 1;
    p.PILE_DIAMETER = tekst(0.4, s);
    p.PILE_HEAD_Z = tekst(1.5, s);
    p.PILE_HEAD_IN_FOUNDATION = tekst(0.5, s);
    p.PILE_GROUP = 0;
    p.PILE_NO_IN_FOUNDATION = 4;
    return p;
}

inline void grupa(Projekt& p, double rozstaw, double A, double B, int n,
                  Separator s = Separator::przecinek) {
    p.PILE_GROUP = 1;
    p.PILE_GROUP_DISTANCE = tekst(rozstaw, s);
    p.PILE_GROUP_LENGTH = tekst(A, s);
    p.PILE_GROUP_WIDTH = tekst(B, s);
    p.PILE_GROUP_NO = std::to_string(n);
}

// Sp, Ss, Sw typed over in every layer (kinds without coefficient rows).
inline void wspolczynniki(Projekt& p, double Sp, double Ss, double Sw) {
    for (Warstwa& w : p.Input) {
        w.Sp = Sp, w.Ss = Ss, w.Sw = Sw;
        w.ZmianaSp = w.ZmianaSs = w.ZmianaSw = 1;
    }
}

// Derives the layer parameters, validates and runs.
inline Obliczenia uruchom(Projekt p, Separator s = Separator::przecinek) {
    wyprowadz_parametry(p, testy::tablica_programu(), s);
    WynikObliczen w = oblicz(p, testy::tablica_programu(), s);
    EXPECT_TRUE(w.walidacja.poprawny)
        << (w.walidacja.komunikaty.empty() ? std::string() : w.walidacja.komunikaty.front());
    return std::move(w.obliczenia);
}

template <class Wiersz> std::vector<double> glebokosci(const Tabela<Wiersz>& t) {
    std::vector<double> z;
    for (const auto& w : t)
        z.push_back(w.Z);
    return z;
}

template <class Wiersz> const Wiersz& wiersz(const Tabela<Wiersz>& t, double z) {
    const Wiersz* w = t.dokladny(z);
    if (!w) throw std::out_of_range("brak wiersza " + std::to_string(z));
    return *w;
}

} // namespace vireno::test
