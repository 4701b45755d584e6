#pragma once
// Project files changed key by key: an example with some values replaced, written as a new
// file, so a test shows only the keys it is about.

#include "pliki_testowe.hpp"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace vireno::test {

using Zmiany = std::vector<std::pair<std::string, std::string>>;

// The bytes of `wzor` with the value of every listed key replaced (the key must be there).
inline std::string ze_zmianami(const std::filesystem::path& wzor, const Zmiany& zmiany) {
    std::string t = bajty_pliku(wzor);
    for (const auto& [klucz, wartosc] : zmiany) {
        const std::string poczatek = "\n" + klucz + "=";
        const std::size_t i = t.find(poczatek);
        if (i == std::string::npos) throw std::runtime_error("no key " + klucz);
        const std::size_t od = i + poczatek.size();
        t.replace(od, t.find('\r', od) - od, wartosc);
    }
    return t;
}

} // namespace vireno::test
