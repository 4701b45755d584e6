/*
 * Locates the program's read-only data. It finds the executable's folder through the Linux /proc
 * link, derives the candidate data folders from it, picks the first candidate that holds every
 * required file, and builds a message saying why each candidate failed.
 */
#include "files/dane_programu.hpp"

#include <system_error>

namespace vireno {

namespace fs = std::filesystem;

// The kernel's link resolves symbolic links and needs no argv[0], which a shell may have found
// on the PATH.
fs::path katalog_programu() {
    std::error_code blad;
    const fs::path program = fs::read_symlink("/proc/self/exe", blad);
    // If the link cannot be read, the current working directory is returned instead.
    return blad ? fs::current_path() : program.parent_path();
}

std::vector<fs::path> katalogi_danych(const fs::path& katalog_programu) {
    return {katalog_programu / "Source",
            (katalog_programu / ".." / "share" / "vireno").lexically_normal()};
}

std::string brakujacy_plik(const fs::path& katalog, std::span<const std::string_view> pliki) {
    std::error_code blad;
    for (std::string_view plik : pliki)
        if (!fs::is_regular_file(katalog / plik, blad)) return std::string(plik);
    return {};
}

fs::path znajdz_katalog_danych(std::span<const fs::path> kandydaci,
                               std::span<const std::string_view> pliki) {
    for (const fs::path& k : kandydaci)
        if (brakujacy_plik(k, pliki).empty()) return k;
    return {};
}

std::string opis_braku_danych(std::span<const fs::path> kandydaci,
                              std::span<const std::string_view> pliki) {
    std::string opis = "Brak plików danych programu. Szukano w:";
    for (const fs::path& k : kandydaci) {
        std::error_code blad;
        opis += "\n   " + k.string();
        // A missing folder is reported as such, and an existing one names its first absent file.
        opis += fs::is_directory(k, blad) ? " (brak pliku " + brakujacy_plik(k, pliki) + ")"
                                          : " (brak katalogu)";
    }
    return opis;
}

} // namespace vireno
