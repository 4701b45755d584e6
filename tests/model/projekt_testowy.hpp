#pragma once
// A small valid project that each validation and derivation case changes in one place.

#include "../wspolne/tablica_programu.hpp"
#include "model/liczby.hpp"
#include "model/pal.hpp"
#include "model/parametry.hpp"
#include "model/projekt.hpp"

#include <string>

namespace vireno::testy {

constexpr Separator oba_separatory[] = {Separator::przecinek, Separator::kropka};

// A number written for a comma locale, in the given locale's format.
inline std::string w_formacie(std::string tekst, Separator s) {
    for (char& c : tekst)
        if (c == ',') c = znak(s);
    return tekst;
}

inline Warstwa& dodaj(Projekt& p, const std::string& nazwa, double h, double idil) {
    Warstwa& w = dodaj_warstwe(p.Input, 0.9);
    w.Nazwa = nazwa;
    w.H = h;
    w.IDIL = idil;
    return w;
}

// Sand 0–2 m, clay 2–6 m, medium sand 6–12 m; a single driven prefabricated pile 0.40 m
// with its cap underside at 1.00 m and 0.50 m of pile inside the cap; parameters derived.
inline Projekt poprawny_projekt(Separator s) {
    Projekt p;
    dodaj(p, "Piasek drobny", 2.0, 0.5);
    dodaj(p, "Glina", 6.0, 0.3);
    dodaj(p, "Piasek średni", 12.0, 0.6);
    p.PILE_TYPE = pal_prefabrykowany;
    p.PILE_TECHNOLOGY = 1;
    p.PILE_DIAMETER = w_formacie("0,40", s);
    p.PILE_HEAD_Z = w_formacie("1,00", s);
    p.PILE_HEAD_IN_FOUNDATION = w_formacie("0,50", s);
    p.PILE_GROUP = 0;
    p.PILE_NO_IN_FOUNDATION = 1;
    wyprowadz_parametry(p, testy::tablica_programu(), s);
    return p;
}

} // namespace vireno::testy
