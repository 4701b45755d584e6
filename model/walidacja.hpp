#pragma once
// The completeness check (before the layer parameters are derived) and the full validation
// (before every calculation). Both only read the project; each failed check adds a message.

#include "model/liczby.hpp"
#include "model/projekt.hpp"

#include <optional>
#include <string>
#include <vector>

namespace vireno {

// Messages of the completeness check, in order; empty when the data are complete.
std::vector<std::string> sprawdz_kompletnosc(const Projekt& p);
// The heading text: the first three messages each followed by CR, the user-pile one not.
std::string polacz_komunikaty_kompletnosci(const std::vector<std::string>& komunikaty);

// The input a message is about, so that the window can put the focus there: a typed field,
// a choice, a list, or a layer (an index of Input) in the data grid or the parameter grid. Nothing
// set: the message concerns no single input.
struct MiejsceKomunikatu {
    std::string Projekt::*pole = nullptr;
    std::optional<int> Projekt::*wybor = nullptr;
    int Projekt::*kod = nullptr; // a code picked from a list
    int warstwa = -1;
    bool parametry_warstwy = false;

    bool operator==(const MiejsceKomunikatu&) const = default;
};

struct WynikWalidacji {
    bool poprawny = true;
    std::vector<std::string> komunikaty;
    std::vector<MiejsceKomunikatu> miejsca; // beside the messages; may be shorter
};

// The technology coefficients a layer needs and lacks: Sp under a base resistance, Ss under a
// shaft resistance or negative friction, Sw under a shaft resistance. Typed 0 is a value.
// Throws BladKonwersji.
std::vector<Wspolczynnik> brakujace_wspolczynniki(const Projekt& p, const Warstwa& w,
                                                  Separator sep);
// The cells of the coefficient table whose emptiness stops the calculation: the class of each
// layer lacking a coefficient and that coefficient, once each, in the table's order. None for
// the user pile, whose coefficients are the project's own. Throws BladKonwersji.
std::vector<KomorkaTablicy> brakujace_komorki(const Projekt& p, Separator sep);

// The full validation, messages in the order of the checks. Throws BladKonwersji.
WynikWalidacji waliduj(const Projekt& p, Separator sep);

} // namespace vireno
