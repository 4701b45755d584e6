/*
 * Builds a new project with a single layer, appends layers numbered on from the table, and holds
 * the user-pile coefficient keys.
 */
#include "model/projekt.hpp"

namespace vireno {

// Six soil classes, each with its Sp, Ss and Sw keys in that order.
const std::array<std::string_view, liczba_wsp_uzytkownika> klucze_wsp_uzytkownika{
    "PILE_USER_Sp_NONCOHESIVE_DENSE_FINE_SILTY_SAND", "PILE_USER_Ss_NONCOHESIVE_DENSE_FINE_SILTY_SAND",
    "PILE_USER_Sw_NONCOHESIVE_DENSE_FINE_SILTY_SAND", "PILE_USER_Sp_NONCOHESIVE_LOOSE_FINE_SILTY_SAND",
    "PILE_USER_Ss_NONCOHESIVE_LOOSE_FINE_SILTY_SAND", "PILE_USER_Sw_NONCOHESIVE_LOOSE_FINE_SILTY_SAND",
    "PILE_USER_Sp_NONCOHESIVE_DENSE_OTHER_SAND",      "PILE_USER_Ss_NONCOHESIVE_DENSE_OTHER_SAND",
    "PILE_USER_Sw_NONCOHESIVE_DENSE_OTHER_SAND",      "PILE_USER_Sp_NONCOHESIVE_LOOSE_OTHER_SAND",
    "PILE_USER_Ss_NONCOHESIVE_LOOSE_OTHER_SAND",      "PILE_USER_Sw_NONCOHESIVE_LOOSE_OTHER_SAND",
    "PILE_USER_Sp_COHESIVE_SOLID",                    "PILE_USER_Ss_COHESIVE_SOLID",
    "PILE_USER_Sw_COHESIVE_SOLID",                    "PILE_USER_Sp_COHESIVE_PLASTIC",
    "PILE_USER_Ss_COHESIVE_PLASTIC",                  "PILE_USER_Sw_COHESIVE_PLASTIC",
};

Projekt nowy_projekt(double wsp_q_t, int ustawienie_analysis) {
    Projekt p;
    // Only setting 1 turns the analysis flag on.
    p.RESULTS_LOAD_CAPACITY_ANALYSIS = ustawienie_analysis == 1;
    dodaj_warstwe(p.Input, wsp_q_t);
    return p;
}

Warstwa& dodaj_warstwe(TabelaInput& input, double wsp_q_t) {
    Warstwa w;
    // Numbering follows the table's size, so the layers already present are assumed to be numbered
    // 1..n.
    w.Nr = static_cast<int>(input.size()) + 1;
    w.Gm = wsp_q_t;
    input.push_back(std::move(w));
    return input.back();
}

// The count is the last layer's Nr, which equals the size while the numbering stays consecutive.
int liczba_warstw(const TabelaInput& input) { return input.empty() ? 0 : input.back().Nr; }

} // namespace vireno
