/*
 * Sorts a layer into one of the twelve soil classes, lists the kind and technology pairs the table
 * holds, builds the table with one empty row per pair and finds a row by its pair. It also
 * compares two rows cell by cell and describes the differing cells. rozne_komorki returns cells
 * grouped by class in enum order, and opis_komorek relies on that grouping to name each class
 * once.
 */
#include "model/tablica_wspolczynnikow.hpp"

#include "model/grunty.hpp"
#include "model/pal.hpp"
#include "model/parametry.hpp"

#include <algorithm>
#include <utility>

namespace vireno {

// The entries follow the enum's values, so klasy_tablicy[static_cast<std::size_t>(k)] describes
// class k.
const std::array<OpisKlasy, liczba_klas_tablicy> klasy_tablicy{{
    {"DROBNE_ID_PONAD_0.67", "piaski drobne i pylaste, ID > 0,67",
     "NONCOHESIVE_DENSE_FINE_SILTY_SAND"},
    {"DROBNE_ID_0.20_0.67", "piaski drobne i pylaste, ID = 0,67 ÷ 0,20",
     "NONCOHESIVE_LOOSE_FINE_SILTY_SAND"},
    {"DROBNE_ID_PONIZEJ_0.20", "piaski drobne i pylaste, ID < 0,20",
     "NONCOHESIVE_VERY_LOOSE_FINE_SILTY_SAND"},
    {"INNE_ID_PONAD_0.67", "pozostałe grunty niespoiste, ID > 0,67",
     "NONCOHESIVE_DENSE_OTHER_SAND"},
    {"INNE_ID_0.20_0.67", "pozostałe grunty niespoiste, ID = 0,67 ÷ 0,20",
     "NONCOHESIVE_LOOSE_OTHER_SAND"},
    {"INNE_ID_PONIZEJ_0.20", "pozostałe grunty niespoiste, ID < 0,20",
     "NONCOHESIVE_VERY_LOOSE_OTHER_SAND"},
    {"SPOISTE_IL_PONIZEJ_0", "grunty spoiste, IL < 0", "COHESIVE_SOLID"},
    {"SPOISTE_IL_0_0.75", "grunty spoiste, IL = 0 ÷ 0,75", "COHESIVE_PLASTIC"},
    {"SPOISTE_IL_PONAD_0.75", "grunty spoiste, IL > 0,75", "COHESIVE_SOFT"},
    {"ORGANICZNE_IL_PONIZEJ_0", "grunty organiczne, IL < 0", "ORGANIC_SOLID"},
    {"ORGANICZNE_IL_0_0.75", "grunty organiczne, IL = 0 ÷ 0,75", "ORGANIC_PLASTIC"},
    {"ORGANICZNE_IL_PONAD_0.75", "grunty organiczne, IL > 0,75", "ORGANIC_SOFT"},
}};

const std::array<KlasaTablicy, liczba_klas_tablicy> kolejnosc_klas{
    KlasaTablicy::drobne_zageszczone,
    KlasaTablicy::drobne_srednie,
    KlasaTablicy::inne_zageszczone,
    KlasaTablicy::inne_srednie,
    KlasaTablicy::spoiste_zwarte,
    KlasaTablicy::spoiste_plastyczne,
    // outside the standard's table
    KlasaTablicy::drobne_luzne,
    KlasaTablicy::inne_luzne,
    KlasaTablicy::spoiste_miekkie,
    KlasaTablicy::organiczne_zwarte,
    KlasaTablicy::organiczne_plastyczne,
    KlasaTablicy::organiczne_miekkie,
};

KlasaTablicy klasa_tablicy(int grupa, double idil) {
    using K = KlasaTablicy;
    // Group 3 or 4 is fine sand, any group of 4 or less is non-cohesive, and a higher group is
    // cohesive when spoisty holds and organic otherwise. A boundary value goes to the middle
    // class: ID 0.67 and 0.20 give the medium class, IL 0 and 0.75 the plastic one. Example: group
    // 3 with ID 0.50 gives drobne_srednie, and group 1 with 0.70 gives inne_zageszczone.
    const double v = wartosc_dziesietna(idil);
    // The non-cohesive side takes soils outside the catalogue (group 0) with the other sands.
    if (grupa <= 4) {
        const bool drobne = grupa == 3 || grupa == 4;
        if (v > 0.67) return drobne ? K::drobne_zageszczone : K::inne_zageszczone;
        if (v >= 0.20) return drobne ? K::drobne_srednie : K::inne_srednie;
        return drobne ? K::drobne_luzne : K::inne_luzne;
    }
    const bool organiczne = !spoisty(grupa);
    if (v < 0) return organiczne ? K::organiczne_zwarte : K::spoiste_zwarte;
    if (v <= 0.75) return organiczne ? K::organiczne_plastyczne : K::spoiste_plastyczne;
    return organiczne ? K::organiczne_miekkie : K::spoiste_miekkie;
}

// True only when no class has any of Sp, Ss, Sw; a row with a source text but no numbers still
// counts as empty.
bool PozycjaTablicy::pusta() const {
    return std::all_of(klasy.begin(), klasy.end(), [](const WspolczynnikiTechnologiczne& k) {
        return !k.Sp && !k.Ss && !k.Sw;
    });
}

// Walks the classes by enum value and Sp, Ss, Sw within each, so the result is grouped by class.
// An empty cell against any number, 0 included, counts as different.
std::vector<KomorkaTablicy> rozne_komorki(const PozycjaTablicy& a, const PozycjaTablicy& b) {
    std::vector<KomorkaTablicy> rozne;
    for (std::size_t i = 0; i < liczba_klas_tablicy; ++i)
        for (Wspolczynnik k : wspolczynniki)
            if (wspolczynnik(a.klasy[i], k) != wspolczynnik(b.klasy[i], k))
                rozne.push_back({static_cast<KlasaTablicy>(i), k});
    return rozne;
}

std::string opis_komorek(const std::vector<KomorkaTablicy>& komorki) {
    std::string opis;
    for (std::size_t i = 0; i < komorki.size(); ++i) {
        // A class heading is written only when the class changes from the previous cell, so cells
        // of one class must be adjacent; an empty list gives an empty text.
        const bool nowa_klasa = i == 0 || komorki[i - 1].klasa != komorki[i].klasa;
        if (nowa_klasa) {
            if (i > 0) opis += "; ";
            opis += klasy_tablicy[static_cast<std::size_t>(komorki[i].klasa)].opis;
            opis += ": ";
        } else {
            opis += ", ";
        }
        opis += nazwa(komorki[i].wsp);
    }
    return opis;
}

std::vector<RodzajTechnologia> pozycje_tablicy() {
    std::vector<RodzajTechnologia> p;
    // Kinds follow lista_rodzajow_pali and the user pile is skipped. A kind with an empty
    // technology list still gets one position, with technology 0.
    for (std::size_t i = 0; i < lista_rodzajow_pali.size(); ++i) {
        const int rodzaj = rodzaj_z_indeksu(static_cast<int>(i));
        if (rodzaj == pal_uzytkownika) continue;
        const std::vector<int> technologie = lista_technologii(rodzaj);
        if (technologie.empty()) p.push_back({rodzaj, 0});
        for (int t : technologie)
            p.push_back({rodzaj, t});
    }
    return p;
}

TablicaWspolczynnikow::TablicaWspolczynnikow() {
    for (const RodzajTechnologia& rt : pozycje_tablicy()) {
        PozycjaTablicy p;
        p.rodzaj = rt.rodzaj;
        p.technologia = rt.technologia;
        pozycje_.push_back(std::move(p));
    }
}

// Linear search returning the first matching row; the pointer points into this table's own vector.
const PozycjaTablicy* TablicaWspolczynnikow::znajdz(int rodzaj, int technologia) const {
    const auto it = std::find_if(pozycje_.begin(), pozycje_.end(), [&](const PozycjaTablicy& p) {
        return p.rodzaj == rodzaj && p.technologia == technologia;
    });
    return it == pozycje_.end() ? nullptr : &*it;
}

PozycjaTablicy* TablicaWspolczynnikow::znajdz(int rodzaj, int technologia) {
    // The cast only removes the const that as_const added, since *this is not const here.
    return const_cast<PozycjaTablicy*>(std::as_const(*this).znajdz(rodzaj, technologia));
}

} // namespace vireno
