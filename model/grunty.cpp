/*
 * Holds the soil catalogue and looks entries up by exact name or by code with a linear scan. The
 * public functions turn a missing entry into code 1 or group 0, or into no name, and give code 1
 * the empty name.
 */
#include "model/grunty.hpp"

namespace vireno {

// Each entry is name, code, abbreviation, group; codes do not follow list order (24 and 25 sit
// after 12), so lookups scan rather than index.
const std::array<Grunt, 24> katalog_gruntow{{
    {"Żwir", 2, "Ż", 1},
    {"Żwir gliniasty", 3, "Żg", 5},
    {"Pospółka", 4, "Po", 1},
    {"Pospółka gliniasta", 5, "Pog", 5},
    {"Piasek gruby", 6, "Pr", 2},
    {"Piasek średni", 7, "Ps", 2},
    {"Piasek drobny", 8, "Pd", 3},
    {"Piasek pylasty", 9, "Ppyl", 4},
    {"Piasek gliniasty", 10, "Pg", 6},
    {"Pył piaszczysty", 11, "Pyłp", 8},
    {"Pył", 12, "Pył", 8},
    {"Glina", 24, "G", 6},
    {"Glina zwięzła", 25, "Gz", 7},
    {"Glina piaszczysta", 13, "Gp", 6},
    {"Glina pylasta", 14, "Gpyl", 6},
    {"Glina piaszczysta zwięzła", 15, "Gpz", 7},
    {"Glina pylasta zwięzła", 16, "Gpylz", 7},
    {"Ił piaszczysty", 17, "Ip", 7},
    {"Ił", 18, "I", 7},
    {"Ił pylasty", 19, "Ipyl", 7},
    {"Humus", 20, "H", 10},
    {"Namuł", 21, "Nm", 9},
    {"Torf", 22, "T", 10},
    {"Gytia", 23, "Gy", 10},
}};

namespace {

// Returns a pointer into the static catalogue, valid for the whole run, or null.
const Grunt* po_nazwie(std::string_view nazwa) {
    for (const auto& g : katalog_gruntow)
        if (g.nazwa == nazwa) return &g;
    return nullptr;
}

const Grunt* po_kodzie(int kod) {
    for (const auto& g : katalog_gruntow)
        if (g.kod == kod) return &g;
    return nullptr;
}

} // namespace

int kod_gruntu(std::string_view nazwa) {
    const Grunt* g = po_nazwie(nazwa);
    return g ? g->kod : kod_brak_gruntu;
}

int grupa_gruntu(std::string_view nazwa) {
    const Grunt* g = po_nazwie(nazwa);
    return g ? g->grupa : 0;
}

std::optional<std::string> nazwa_gruntu(int kod) {
    // No entry carries code 1, so it is answered here as the empty text rather than falling
    // through to nullopt.
    if (kod == kod_brak_gruntu) return std::string();
    const Grunt* g = po_kodzie(kod);
    if (!g) return std::nullopt;
    return std::string(g->nazwa);
}

std::optional<std::string> skrot_gruntu(int kod) {
    if (kod == kod_brak_gruntu) return std::string();
    const Grunt* g = po_kodzie(kod);
    if (!g) return std::nullopt;
    return std::string(g->skrot);
}

} // namespace vireno
