#pragma once
// Helpers shared by the file tests: a scratch folder and whole-file access.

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

class Folder {
  public:
    Folder() {
        std::random_device los;
        sciezka_ = std::filesystem::temp_directory_path() /
                   ("vireno_files_" + std::to_string(los()) + std::to_string(los()));
        std::filesystem::create_directories(sciezka_);
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::permissions(sciezka_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(sciezka_, ec);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    std::filesystem::path operator/(std::string_view nazwa) const { return sciezka_ / nazwa; }
    const std::filesystem::path& sciezka() const { return sciezka_; }
    std::size_t liczba_plikow() const {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& w : std::filesystem::directory_iterator(sciezka_))
            ++n;
        return n;
    }

  private:
    std::filesystem::path sciezka_;
};

inline std::string bajty_pliku(const std::filesystem::path& p) {
    std::ifstream we(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(we), std::istreambuf_iterator<char>()};
}

inline void zapisz_bajty(const std::filesystem::path& p, std::string_view bajty) {
    std::ofstream wy(p, std::ios::binary);
    wy.write(bajty.data(), static_cast<std::streamsize>(bajty.size()));
}

inline std::filesystem::path fixture(std::string_view nazwa) {
    return std::filesystem::path(VIRENO_FIXTURES) / "files" / nazwa;
}

} // namespace vireno::test
