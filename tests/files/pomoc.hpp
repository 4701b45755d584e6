#pragma once
// Helpers shared by the file tests: a scratch folder and whole-file access.

#include "../wspolne/pliki_testowe.hpp"
#include "model/liczby.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <string_view>

namespace vireno::test {

constexpr Separator oba_separatory[] = {Separator::przecinek, Separator::kropka};

// "12,5" in the comma locale, "12.5" in the dot locale.
inline std::string w_lokalu(std::string t, Separator s) {
    for (char& c : t)
        if (c == ',') c = znak(s);
    return t;
}

inline std::filesystem::path fixture(std::string_view nazwa) {
    return std::filesystem::path(VIRENO_FIXTURES) / "files" / nazwa;
}

} // namespace vireno::test
