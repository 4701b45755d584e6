#pragma once
// The table of technology coefficients Sp, Ss, Sw of the pile standard (its table 4) as data:
// one row of coefficients per pile kind, technology and soil class. The program ships the rows
// the standard's text gives us; the office completes the others from its copy of the
// standard. A coefficient nobody gave stays empty, never 0: an empty coefficient that a layer
// needs stops the calculation.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vireno {

// The soil classes the coefficients distinguish: the user pile's six columns, and the classes
// outside them (very loose sands, soft cohesive soils, organic soils), so that every layer
// falls into exactly one class. Class limits are compared on the decimal state value.
enum class KlasaTablicy {
    drobne_zageszczone = 0,     // fine and silty sands, ID > 0.67
    drobne_srednie = 1,         // fine and silty sands, 0.20 <= ID <= 0.67
    drobne_luzne = 2,           // fine and silty sands, ID < 0.20
    inne_zageszczone = 3,       // other non-cohesive soils (and soils outside the catalogue)
    inne_srednie = 4,           //   0.20 <= ID <= 0.67
    inne_luzne = 5,             //   ID < 0.20
    spoiste_zwarte = 6,         // cohesive soils, IL < 0
    spoiste_plastyczne = 7,     //   0 <= IL <= 0.75
    spoiste_miekkie = 8,        //   IL > 0.75
    organiczne_zwarte = 9,      // organic soils, IL < 0
    organiczne_plastyczne = 10, //  0 <= IL <= 0.75
    organiczne_miekkie = 11,    //   IL > 0.75
};
constexpr std::size_t liczba_klas_tablicy = 12;

struct OpisKlasy {
    std::string_view klucz;          // key in the table file
    std::string_view opis;           // shown to the user
    std::string_view klucz_projektu; // the class in a project file's keys
};
extern const std::array<OpisKlasy, liczba_klas_tablicy> klasy_tablicy;

// The classes as the window shows them: first the six columns of the standard's table 4 (the
// user pile's six columns, in their order), then the classes outside it, which only layers of
// organic soils and layers whose q or t the user typed need.
constexpr std::size_t liczba_klas_normy = 6;
extern const std::array<KlasaTablicy, liczba_klas_tablicy> kolejnosc_klas;

// The class of a layer of soil group `grupa` (0..10) and state value ID/IL.
KlasaTablicy klasa_tablicy(int grupa, double idil);

struct WspolczynnikiTechnologiczne {
    std::optional<double> Sp, Ss, Sw;
    bool operator==(const WspolczynnikiTechnologiczne&) const = default;
};

enum class Wspolczynnik { Sp = 0, Ss = 1, Sw = 2 };
constexpr std::array<Wspolczynnik, 3> wspolczynniki{Wspolczynnik::Sp, Wspolczynnik::Ss,
                                                    Wspolczynnik::Sw};
constexpr std::array<std::string_view, 3> nazwy_wspolczynnikow{"Sp", "Ss", "Sw"};
inline std::string_view nazwa(Wspolczynnik k) {
    return nazwy_wspolczynnikow[static_cast<std::size_t>(k)];
}
// One coefficient of a class (const or not).
template <typename W> auto& wspolczynnik(W& w, Wspolczynnik k) {
    return k == Wspolczynnik::Sp ? w.Sp : k == Wspolczynnik::Ss ? w.Ss : w.Sw;
}

// One cell of a row: a coefficient of a soil class.
struct KomorkaTablicy {
    KlasaTablicy klasa;
    Wspolczynnik wsp;
    bool operator==(const KomorkaTablicy&) const = default;
};

// One pile kind with one technology (0 for the kinds without a technology list).
struct PozycjaTablicy {
    int rodzaj = 0;
    int technologia = 0;
    std::string zrodlo; // where the values come from, as the user wrote it
    std::array<WspolczynnikiTechnologiczne, liczba_klas_tablicy> klasy{};

    bool pusta() const;
    bool operator==(const PozycjaTablicy&) const = default;
};

// The cells whose values differ (an empty cell differs from every number), in the table's
// order; the source text is no cell.
std::vector<KomorkaTablicy> rozne_komorki(const PozycjaTablicy& a, const PozycjaTablicy& b);
// "grunty spoiste, IL < 0: Sp, Ss; grunty organiczne, IL > 0,75: Sw": the cells by class.
std::string opis_komorek(const std::vector<KomorkaTablicy>& komorki);

// Every kind and technology the table holds, in list order: all kinds except the user pile
// (which carries its own coefficients), each with the technologies its list offers.
struct RodzajTechnologia {
    int rodzaj;
    int technologia;
};
std::vector<RodzajTechnologia> pozycje_tablicy();

class TablicaWspolczynnikow {
  public:
    // Every position of pozycje_tablicy(), empty.
    TablicaWspolczynnikow();

    const std::vector<PozycjaTablicy>& pozycje() const { return pozycje_; }
    // Null for a kind and technology the table does not hold.
    const PozycjaTablicy* znajdz(int rodzaj, int technologia) const;
    PozycjaTablicy* znajdz(int rodzaj, int technologia);

    bool operator==(const TablicaWspolczynnikow&) const = default;

  private:
    std::vector<PozycjaTablicy> pozycje_;
};

} // namespace vireno
