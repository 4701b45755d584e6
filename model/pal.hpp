#pragma once
// Pile kinds and technologies with their list texts and codes, the pile geometry, and the
// technology coefficients Sp, Ss, Sw.

#include "model/liczby.hpp"
#include "model/projekt.hpp"
#include "model/tablica_wspolczynnikow.hpp"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace vireno {

// rodzaj_pala codes
constexpr int pal_uzytkownika = 1;
constexpr int pal_prefabrykowany = 2;
constexpr int pal_rura_zamknieta = 3;
constexpr int pal_rura_otwarta = 4;
constexpr int pal_wiercony = 5;
constexpr int pal_vibro = 7;
constexpr int pal_franki = 10;
constexpr int pal_cfa = 11;

// The pile kind list, in its order.
extern const std::array<std::string_view, 8> lista_rodzajow_pali;

// Index of the kind list (none = no selection) to rodzaj_pala; index 8 gives 13.
int rodzaj_z_indeksu(std::optional<int> indeks);
// rodzaj_pala to the list index; 0 and unknown codes give none.
std::optional<int> indeks_z_rodzaju(int rodzaj);

// Text of a technology code 1..8; empty for any other code.
std::string_view tekst_technologii(int technologia);
// Code of a technology text; 0 for an empty or unknown text.
int technologia_z_tekstu(std::string_view tekst);
// Technology codes offered for a kind, in list order (empty: no list).
std::vector<int> lista_technologii(int rodzaj);
// A stored technology as the kind's list restores it: the code, or 0 when not offered.
int przywroc_technologie(int rodzaj, int technologia);

struct GeometriaPala {
    double srednica = 0;
    double srednica_sprowadzona = 0;
    double pole_podstawy = 0;
    double obwod_trzonu = 0;
    std::optional<double> srednica_wewnetrzna_rury; // kind 4 only
};

// Rounded to 0.001 with π = 3.14159. Throws BladKonwersji.
GeometriaPala geometria_pala(const Projekt& p, Separator sep);

// The technology under which the coefficient table holds the project's pile: kinds without a
// technology list under 0, whatever the file stored.
int technologia_tablicy(const Projekt& p);
// The project's own coefficient row when it belongs to the project's kind and technology;
// null otherwise (then the table's row applies).
const PozycjaTablicy* wiersz_projektu(const Projekt& p);
// Whether every coefficient of the project is its own (its row, or the user pile's table):
// then no coefficient table changes its numbers.
bool wspolczynniki_wlasne(const Projekt& p);
// The project computes from now on with `tablica`'s row of its kind and technology; none when
// the table holds no such position (the user pile, no kind or technology chosen).
void przyjmij_wiersz_tablicy(Projekt& p, const TablicaWspolczynnikow& tablica);
// The coefficient row a run of the project uses: its own (wiersz_projektu), else `tablica`'s
// row of its kind and technology; null for the user pile and when neither holds one.
const PozycjaTablicy* pozycja_tablicy(const Projekt& p, const TablicaWspolczynnikow* tablica);

// Coefficients of a layer of the given soil group and state value, unrounded: the user pile's
// own table, every other kind's project row (wiersz_projektu), else its row of `tablica`.
// What none gives stays empty. Throws BladKonwersji (user pile coefficients).
WspolczynnikiTechnologiczne wspolczynniki_technologiczne(const Projekt& p,
                                                         const TablicaWspolczynnikow& tablica,
                                                         int grupa, double idil, Separator sep);

} // namespace vireno
