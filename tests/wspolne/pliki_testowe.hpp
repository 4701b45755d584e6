/*
 * Gives each test a uniquely named folder under the system temp directory, which it can fill with
 * files and count and which is removed with the object. The two helpers read or write a file's
 * bytes unchanged in binary mode.
 */
#pragma once
// File helpers shared by the test suites: a scratch folder removed afterwards, and whole-file
// reading.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace vireno::test {

class Folder {
  public:
    // Two random numbers form the name, so concurrently running tests rarely share a folder.
    // create_directories leaves an existing folder as it is.
    Folder() {
        std::random_device los;
        sciezka_ = std::filesystem::temp_directory_path() /
                   ("vireno_" + std::to_string(los()) + std::to_string(los()));
        std::filesystem::create_directories(sciezka_);
    }
    ~Folder() {
        // A test may have taken the write permission away.
        std::error_code ec;
        // The error_code overloads keep the destructor from throwing. If restoring access or
        // removing fails, the folder is left behind.
        std::filesystem::permissions(sciezka_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(sciezka_, ec);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    std::filesystem::path operator/(std::string_view nazwa) const { return sciezka_ / nazwa; }
    const std::filesystem::path& sciezka() const { return sciezka_; }
    // Counts only the top-level entries, subfolders included as one each.
    std::size_t liczba_plikow() const {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& w : std::filesystem::directory_iterator(sciezka_))
            ++n;
        return n;
    }

  private:
    std::filesystem::path sciezka_;
};

// A missing or unreadable file gives an empty string, since the stream fails at once.
inline std::string bajty_pliku(const std::filesystem::path& p) {
    std::ifstream we(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(we), std::istreambuf_iterator<char>()};
}

inline void zapisz_bajty(const std::filesystem::path& p, std::string_view bajty) {
    std::ofstream wy(p, std::ios::binary);
    wy.write(bajty.data(), static_cast<std::streamsize>(bajty.size()));
}

} // namespace vireno::test
