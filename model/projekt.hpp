#pragma once
// Every project input under its project-file key, as the user typed it, and the layer table.
// Numeric inputs are texts in the locale's format (empty = not given); choices are optional
// (no value = no option chosen); the pile kind and technology are codes (0 = none chosen).

#include "model/tablica_wspolczynnikow.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vireno {

// One record of the layer table `Input`.
struct Warstwa {
    int Nr = 0;
    std::string Nazwa;
    std::optional<double> H, IDIL, Gm, Gamma, Gamma_p, Q, T, Tn, Sp, Ss, Sw;
    std::optional<int> ZmianaGamma, ZmianaGamma_p, ZmianaQ, ZmianaT, ZmianaTn, ZmianaSp, ZmianaSs,
        ZmianaSw;
    std::optional<int> WystepujeTn;

    bool operator==(const Warstwa&) const = default;
};

using TabelaInput = std::vector<Warstwa>;

// The user pile's 18 technology coefficients: Sp, Ss, Sw within each of six soil classes.
constexpr int liczba_wsp_uzytkownika = 18;
enum class KlasaUzytkownika {
    niespoiste_zageszczone_drobne = 0, // fine and silty sands, ID > 0.67
    niespoiste_luzne_drobne = 1,       // fine and silty sands, 0.20 <= ID <= 0.67
    niespoiste_zageszczone_inne = 2,   // other non-cohesive soils, ID > 0.67
    niespoiste_luzne_inne = 3,         // other non-cohesive soils, 0.20 <= ID <= 0.67
    spoiste_zwarte = 4,                // cohesive soils, IL < 0
    spoiste_plastyczne = 5,            // cohesive soils, 0 <= IL <= 0.75
};
constexpr int indeks_wsp_uzytkownika(KlasaUzytkownika k, Wspolczynnik w) {
    return static_cast<int>(k) * 3 + static_cast<int>(w);
}

// Sections and keys of the opened file that Vireno does not use (a companion program's own,
// a later version's), kept to be written back unchanged, in the file's order.
struct WpisObcy {
    std::string klucz;
    std::string wartosc; // as stored
    bool operator==(const WpisObcy&) const = default;
};
struct SekcjaObca {
    std::string nazwa;
    std::vector<WpisObcy> wpisy;
    bool operator==(const SekcjaObca&) const = default;
};

struct Projekt {
    std::string FILE_TITLE;
    std::string GROUND_LEVEL;
    // Who and what the calculation is for; every report prints them for the checker.
    std::string OBJECT_NAME;
    std::string PROJECT_NUMBER;
    std::string DESIGNER;
    std::string CHECKER;

    std::optional<int> RECENT_SOIL_LAYER = 0;
    std::string RECENT_SOIL_LAYER_NO;
    std::optional<int> NEGATIVE_FRICTION = 0;
    std::string NEGATIVE_FRICTION_NO;
    std::optional<int> GROUND_WATER = 0;
    std::string GROUND_WATER_Z;

    int PILE_TYPE = 0;       // rodzaj_pala code
    int PILE_TECHNOLOGY = 0; // technologia_pala code
    std::string PILE_DIAMETER;
    std::optional<int> PILE_WITH_EXPANDED_BASE = 0;
    std::string PILE_EXPANDED_DIAMETER;
    std::string PILE_HEAD_Z;
    std::string PILE_HEAD_IN_FOUNDATION;

    std::string PILE_USER_NAME;
    std::optional<int> PILE_USER_CROSS_SECTION; // 2 circular, 1 square, 4 compound
    std::string PILE_USER_DIAMETER;
    std::string PILE_USER_CIRCUMFERENCE;
    std::string PILE_USER_BASE_AREA;
    std::optional<int> PILE_USER_SHAFT_VARIABLE;
    bool PILE_USER_FRICTION_REDUCTION = false;
    std::string PILE_USER_FRICTION_REDUCTION_LENGTH;
    std::array<std::string, liczba_wsp_uzytkownika> PILE_USER_WSP; // see indeks_wsp_uzytkownika
    // The coefficient row of the kind and technology the project computes with: read from its
    // file, or taken from the coefficient table when the kind or technology was chosen. None:
    // the table's row (a file older than the row, the user pile, no kind chosen).
    std::optional<PozycjaTablicy> wspolczynniki_projektu;

    std::optional<int> PILE_GROUP; // 0 single pile, 1 group
    std::string PILE_GROUP_DISTANCE;
    std::string PILE_GROUP_LENGTH;
    std::string PILE_GROUP_WIDTH;
    std::string PILE_GROUP_NO;
    std::optional<int> PILE_NO_IN_FOUNDATION; // 1..4
    std::optional<int> PILE_INTERPOLATION_LEVEL = 1;
    std::string PILE_INTERPOLATION_LEVEL_Z;

    std::optional<int> RESULTS_SCOPE = 1;
    std::string RESULTS_LENGTH_RANGE_BEGIN;
    std::string RESULTS_LENGTH_RANGE_END;
    bool RESULTS_MIN_NT_REQUIRED = false;
    bool RESULTS_MIN_NW_REQUIRED = false;
    std::string RESULTS_MIN_NT_REQUIRED_VALUE;
    std::string RESULTS_MIN_NW_REQUIRED_VALUE;
    bool RESULTS_LOAD_CAPACITY_ANALYSIS = false;

    TabelaInput Input;

    std::vector<SekcjaObca> obce; // a new project has none

    bool operator==(const Projekt&) const = default;
};

// The project-file key of each user coefficient, in table order.
extern const std::array<std::string_view, liczba_wsp_uzytkownika> klucze_wsp_uzytkownika;

// The new-project state: one layer with Nr = 1 and Gm = wsp_q_t; the analysis option follows
// the setting ANALYSIS (on exactly when it equals 1).
Projekt nowy_projekt(double wsp_q_t, int ustawienie_analysis);

// Appends a layer numbered after the last one, starting with Gm = wsp_q_t.
Warstwa& dodaj_warstwe(TabelaInput& input, double wsp_q_t);

// The number of layers: Nr of the last record (0 for an empty table).
int liczba_warstw(const TabelaInput& input);

} // namespace vireno
