#pragma once
// The catalogue of 24 soil names and what the calculation derives from a name.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vireno {

struct Grunt {
    std::string_view nazwa;
    int kod;
    std::string_view skrot;
    int grupa;
};

// In the order of the pick list.
extern const std::array<Grunt, 24> katalog_gruntow;

constexpr int kod_brak_gruntu = 1;

// 1 for the empty name and any name outside the catalogue (matched exactly).
int kod_gruntu(std::string_view nazwa);
// 0 for the empty name and any name outside the catalogue.
int grupa_gruntu(std::string_view nazwa);
// Codes 2..25 give their names, 1 the empty name, any other code no name.
std::optional<std::string> nazwa_gruntu(int kod);
// Codes 2..25 give their abbreviations, 1 the empty text, any other code nothing.
std::optional<std::string> skrot_gruntu(int kod);

inline bool niespoisty(int grupa) { return grupa >= 1 && grupa <= 4; }
inline bool spoisty(int grupa) { return grupa >= 5 && grupa <= 8; }

} // namespace vireno
