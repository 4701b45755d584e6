/*
 * Maps pile kinds and technologies between list positions, codes and texts, builds the pile
 * geometry from the project's typed fields, and picks the technology coefficients Sp, Ss, Sw for a
 * layer. Coefficients come from one of three places: the user pile's own table, the project's
 * stored row, or the shared coefficient table. The project's row in wspolczynniki_projektu is
 * written only by przyjmij_wiersz_tablicy. wiersz_projektu accepts that row only while the kind
 * and technology still match it, and pozycja_tablicy falls back to the table otherwise.
 */
#include "model/pal.hpp"

#include "model/grunty.hpp"
#include "model/parametry.hpp"

#include <algorithm>
#include <cmath>

namespace vireno {

// The order matches the first eight entries of rodzaje_wg_indeksu, so list position i selects code
// rodzaje_wg_indeksu[i].
const std::array<std::string_view, 8> lista_rodzajow_pali{
    "pal użytkownika",
    "żelbetowy prefabrykowany",
    "z rury stalowej z dnem zamkniętym",
    "z rury stalowej z dnem otwartym",
    "wiercony bez iniekcji pod podstawą",
    "Vibro",
    "Franki",
    "CFA",
};

namespace {

// Index 8 is not offered by the list but the map carries it (code 13).
constexpr std::array<int, 9> rodzaje_wg_indeksu{
    pal_uzytkownika,
    pal_prefabrykowany,
    pal_rura_zamknieta,
    pal_rura_otwarta,
    pal_wiercony,
    pal_vibro,
    pal_franki,
    pal_cfa,
    13,
};

constexpr std::array<std::string_view, 8> teksty_technologii{
    "wbijany",
    "wwibrowywany",
    "wpłukiwany (ostatni 1m wbijany)",
    "wiercony w zawiesinie (bez rury obsadowej)",
    "wiercony w rurze obsadowej wyciąganej",
    "wiercony w rurze obsadowej pozostawianej",
    "wiercony w rurze obsadowej wyciąganej głowicą pokrętną",
    "wiercony metodą obrotowo-ssącą z płuczką wodną",
};

// Every area, perimeter and equivalent diameter below uses this approximation rather than the
// exact π, so replacing it changes the computed geometry.
constexpr double pi = 3.14159;

} // namespace

int rodzaj_z_indeksu(std::optional<int> indeks) {
    // No selection, a negative index and an index past the map all give 0, which no branch of
    // geometria_pala handles; index 8 gives 13 and index 9 gives 0.
    if (!indeks || *indeks < 0 || *indeks >= static_cast<int>(rodzaje_wg_indeksu.size())) return 0;
    return rodzaje_wg_indeksu[static_cast<std::size_t>(*indeks)];
}

std::optional<int> indeks_z_rodzaju(int rodzaj) {
    // Each code appears once in the map, so the position found is unique; 0 is not in the map and
    // gives none.
    const auto it = std::find(rodzaje_wg_indeksu.begin(), rodzaje_wg_indeksu.end(), rodzaj);
    if (it == rodzaje_wg_indeksu.end()) return std::nullopt;
    return static_cast<int>(it - rodzaje_wg_indeksu.begin());
}

std::string_view tekst_technologii(int technologia) {
    // Codes are 1-based over teksty_technologii: code 3 reads entry 2, and 0 or 9 give an empty
    // view.
    if (technologia < 1 || technologia > static_cast<int>(teksty_technologii.size())) return {};
    return teksty_technologii[static_cast<std::size_t>(technologia - 1)];
}

int technologia_z_tekstu(std::string_view tekst) {
    const auto it = std::find(teksty_technologii.begin(), teksty_technologii.end(), tekst);
    if (tekst.empty() || it == teksty_technologii.end()) return 0;
    // Adding 1 keeps the code in step with tekst_technologii: "wwibrowywany" gives 2.
    return static_cast<int>(it - teksty_technologii.begin()) + 1;
}

std::vector<int> lista_technologii(int rodzaj) {
    // Driven and tube kinds offer the first three technologies and drilled piles the last five;
    // Vibro, Franki, CFA, 13 and unknown codes offer none, so technologia_tablicy files them under
    // 0.
    switch (rodzaj) {
    case pal_uzytkownika:
        return {1, 2, 3, 4, 5, 6, 7, 8};
    case pal_prefabrykowany:
    case pal_rura_zamknieta:
    case pal_rura_otwarta:
        return {1, 2, 3};
    case pal_wiercony:
        return {4, 5, 6, 7, 8};
    default:
        return {};
    }
}

int przywroc_technologie(int rodzaj, int technologia) {
    const auto lista = lista_technologii(rodzaj);
    // A code that the kind does not offer is dropped: drilled kind 5 with stored technology 2
    // gives 0.
    return std::find(lista.begin(), lista.end(), technologia) != lista.end() ? technologia : 0;
}

GeometriaPala geometria_pala(const Projekt& p, Separator sep) {
    GeometriaPala g;
    const int rodzaj = p.PILE_TYPE;
    // The user pile's area, perimeter and diameter are typed directly; the equivalent diameter is
    // that of a circle of area A: A = 0.1257 gives sqrt(0.5028 / 3.14159) = 0.40006, stored as
    // 0.400.
    if (rodzaj == pal_uzytkownika) {
        const double A = na_liczbe(p.PILE_USER_BASE_AREA, sep);
        g.pole_podstawy = A;
        g.obwod_trzonu = na_liczbe(p.PILE_USER_CIRCUMFERENCE, sep);
        g.srednica = na_liczbe(p.PILE_USER_DIAMETER, sep);
        g.srednica_sprowadzona = std::sqrt(4 * A / pi);
    } else if (rodzaj >= pal_prefabrykowany) {
        // The shaft size gives the perimeter; the base size (expanded or not) the base.
        const double D = na_liczbe(p.PILE_DIAMETER, sep);
        const double B =
            p.PILE_WITH_EXPANDED_BASE == 1 ? na_liczbe(p.PILE_EXPANDED_DIAMETER, sep) : D;
        g.srednica = D;
        // Square section of side B: 2B/√π is the diameter of a circle of area B², so B = 0.4 gives
        // area 0.16 and equivalent diameter 0.451.
        if (rodzaj == pal_prefabrykowany) {
            g.pole_podstawy = B * B;
            g.obwod_trzonu = 4 * D;
            g.srednica_sprowadzona = 2 * B / std::sqrt(pi);
        } else {
            // Every other kind from 3 up, including Vibro, Franki, CFA and 13, is circular: B =
            // 0.5 gives area 0.19635, stored as 0.196.
            g.pole_podstawy = pi * B * B / 4;
            g.obwod_trzonu = pi * D;
            g.srednica_sprowadzona = B;
        }
    }
    // Rounding comes after all arithmetic, so the derived values are computed from the unrounded
    // inputs.
    g.srednica = zaokraglij_0001(g.srednica);
    g.srednica_sprowadzona = zaokraglij_0001(g.srednica_sprowadzona);
    g.pole_podstawy = zaokraglij_0001(g.pole_podstawy);
    g.obwod_trzonu = zaokraglij_0001(g.obwod_trzonu);
    // Only kind 4 fills the inner diameter, and it takes the already rounded outer diameter; every
    // other kind leaves it empty.
    if (rodzaj == pal_rura_otwarta) g.srednica_wewnetrzna_rury = zaokraglij_0001(0.96 * g.srednica);
    return g;
}

namespace {

// The column of the user's table for a layer: the user pile's six columns are the six classes
// of the standard's table. Organic soils, soils outside the catalogue, loose sands below
// ID 0.20 and cohesive soils above IL 0.75 have no column.
std::optional<KlasaUzytkownika> klasa_uzytkownika(int grupa, double v) {
    // Group 0 has no column, whatever the state value.
    if (grupa == 0) return std::nullopt;
    // Only the first liczba_klas_normy entries of kolejnosc_klas are columns of the user's table;
    // the position found in them is the user class.
    const auto normy = kolejnosc_klas.begin() + liczba_klas_normy;
    const auto it = std::find(kolejnosc_klas.begin(), normy, klasa_tablicy(grupa, v));
    if (it == normy) return std::nullopt;
    return static_cast<KlasaUzytkownika>(it - kolejnosc_klas.begin());
}

WspolczynnikiTechnologiczne uzytkownika(const Projekt& p, int grupa, double v, Separator sep) {
    const auto klasa = klasa_uzytkownika(grupa, v);
    // No column means every coefficient stays empty.
    if (!klasa) return {};
    // Each coefficient is one text field of PILE_USER_WSP, converted only when asked for, so a bad
    // text throws BladKonwersji from here.
    auto wsp = [&](Wspolczynnik w) {
        return na_liczbe(
            p.PILE_USER_WSP[static_cast<std::size_t>(indeks_wsp_uzytkownika(*klasa, w))], sep);
    };
    return {wsp(Wspolczynnik::Sp), wsp(Wspolczynnik::Ss), wsp(Wspolczynnik::Sw)};
}

} // namespace

int technologia_tablicy(const Projekt& p) {
    return lista_technologii(p.PILE_TYPE).empty() ? 0 : p.PILE_TECHNOLOGY;
}

const PozycjaTablicy* wiersz_projektu(const Projekt& p) {
    const auto& w = p.wspolczynniki_projektu;
    // A row stored for another kind or technology is ignored but not cleared, so it applies again
    // if the user switches back to that kind and technology.
    if (!w || p.PILE_TYPE == pal_uzytkownika || w->rodzaj != p.PILE_TYPE ||
        w->technologia != technologia_tablicy(p))
        return nullptr;
    return &*w;
}

bool wspolczynniki_wlasne(const Projekt& p) {
    return p.PILE_TYPE == pal_uzytkownika || wiersz_projektu(p);
}

void przyjmij_wiersz_tablicy(Projekt& p, const TablicaWspolczynnikow& tablica) {
    // The user pile never takes a table row, and a table without the position clears the project's
    // row; the row found is copied into the project.
    const PozycjaTablicy* w = p.PILE_TYPE == pal_uzytkownika
                                  ? nullptr
                                  : tablica.znajdz(p.PILE_TYPE, technologia_tablicy(p));
    p.wspolczynniki_projektu = w ? std::optional<PozycjaTablicy>(*w) : std::nullopt;
}

const PozycjaTablicy* pozycja_tablicy(const Projekt& p, const TablicaWspolczynnikow* tablica) {
    if (p.PILE_TYPE == pal_uzytkownika) return nullptr;
    // The project's own row takes precedence over the table's row.
    if (const PozycjaTablicy* w = wiersz_projektu(p)) return w;
    return tablica ? tablica->znajdz(p.PILE_TYPE, technologia_tablicy(p)) : nullptr;
}

WspolczynnikiTechnologiczne wspolczynniki_technologiczne(const Projekt& p,
                                                         const TablicaWspolczynnikow& tablica,
                                                         int grupa, double idil, Separator sep) {
    if (p.PILE_TYPE == pal_uzytkownika) return uzytkownika(p, grupa, idil, sep);
    const PozycjaTablicy* pozycja = pozycja_tablicy(p, &tablica);
    if (!pozycja) return {};
    // The soil class picks one of the row's per-class coefficient sets.
    return pozycja->klasy[static_cast<std::size_t>(klasa_tablicy(grupa, idil))];
}

} // namespace vireno
