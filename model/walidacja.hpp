#pragma once
// The completeness check (before the layer parameters are derived) and the full validation
// (before every calculation). Both only read the project; each failed check adds a message.

#include <string>
#include <vector>

#include "model/liczby.hpp"
#include "model/projekt.hpp"

namespace vireno {

// Messages of the completeness check, in order; empty when the data are complete.
std::vector<std::string> sprawdz_kompletnosc(const Projekt& p);
// The heading text: the first three messages each followed by CR, the user-pile one not.
std::string polacz_komunikaty_kompletnosci(const std::vector<std::string>& komunikaty);

struct WynikWalidacji {
    bool poprawny = true;
    std::vector<std::string> komunikaty;
};

// The full validation, messages in the order of the checks. Throws BladKonwersji.
WynikWalidacji waliduj(const Projekt& p, Separator sep);

} // namespace vireno
