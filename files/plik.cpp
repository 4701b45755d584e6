#include "files/plik.hpp"

#include "files/blad_pliku.hpp"

#include <array>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>

namespace vireno {

namespace fs = std::filesystem;

namespace {

constexpr const char* blad_zapisu = "Nie można zapisać pliku ";

struct ZamknijPlik {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

bool tylko_do_odczytu(fs::perms p) {
    constexpr fs::perms zapis =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return (p & zapis) == fs::perms::none;
}

// Creates a new, uniquely named file beside the target; never opens an existing one.
std::FILE* utworz_tymczasowy(const fs::path& cel, fs::path& tymczasowy) {
    std::random_device los;
    for (int proba = 0; proba < 16; ++proba) {
        const unsigned long long znacznik = (static_cast<unsigned long long>(los()) << 32) ^ los();
        char przyrostek[24];
        std::snprintf(przyrostek, sizeof przyrostek, ".%016llx.tmp", znacznik);
        tymczasowy = cel;
        tymczasowy += przyrostek;
        if (std::FILE* f = std::fopen(tymczasowy.c_str(), "wbx")) return f;
        if (errno != EEXIST) return nullptr;
    }
    return nullptr;
}

bool zapisz_calosc(std::FILE* f, std::string_view bajty) {
    return std::fwrite(bajty.data(), 1, bajty.size(), f) == bajty.size() && std::fflush(f) == 0;
}

} // namespace

std::string wczytaj_bajty(const fs::path& plik, std::size_t limit) {
    std::error_code ec;
    const auto stan = fs::status(plik, ec);
    if (!fs::exists(stan)) throw BladPliku("Nie znaleziono pliku ", plik);
    if (!fs::is_regular_file(stan))
        throw BladPliku("Nie można odczytać pliku ", plik, " (to nie jest zwykły plik).");
    std::ifstream we(plik, std::ios::binary);
    if (!we) throw BladPliku("Nie można odczytać pliku ", plik);
    // Read piece by piece: the size on disk may change while reading, the bound may not.
    std::string bajty;
    std::array<char, 64 * 1024> kawalek{};
    while (bajty.size() <= limit && we) {
        we.read(kawalek.data(), static_cast<std::streamsize>(kawalek.size()));
        bajty.append(kawalek.data(), static_cast<std::size_t>(we.gcount()));
    }
    if (we.bad()) throw BladPliku("Nie można odczytać pliku ", plik);
    if (bajty.size() > limit)
        throw BladPliku("Plik ", plik,
                        " jest zbyt duży (ponad " + std::to_string(limit / (1024 * 1024)) +
                            " MB) i nie zostanie wczytany.");
    return bajty;
}

void zapisz_atomowo(const fs::path& plik, std::string_view bajty) {
    std::error_code ec;
    fs::path cel = plik;
    if (fs::is_symlink(fs::symlink_status(cel, ec))) {
        // Replace the file the link points to, not the link.
        const fs::path wskazany = fs::canonical(cel, ec);
        if (!ec) cel = wskazany;
    }
    const auto stan = fs::status(cel, ec);
    const bool istnieje = fs::exists(stan);
    if (istnieje && !fs::is_regular_file(stan))
        throw BladPliku(blad_zapisu, plik, " (to nie jest zwykły plik).");
    if (istnieje && tylko_do_odczytu(stan.permissions()))
        throw BladPliku(blad_zapisu, plik, " (plik tylko do odczytu).");

    fs::path tymczasowy;
    std::FILE* surowy = utworz_tymczasowy(cel, tymczasowy);
    if (!surowy) throw BladPliku(blad_zapisu, plik);
    std::unique_ptr<std::FILE, ZamknijPlik> f(surowy);
    const bool zapisany = zapisz_calosc(f.get(), bajty);
    const bool zamkniety = std::fclose(f.release()) == 0;
    if (zapisany && zamkniety && istnieje) {
        std::error_code bez_znaczenia; // a file with default permissions is still a good file
        fs::permissions(tymczasowy, stan.permissions(), bez_znaczenia);
    }
    if (zapisany && zamkniety) fs::rename(tymczasowy, cel, ec);
    if (!zapisany || !zamkniety || ec) {
        fs::remove(tymczasowy, ec);
        throw BladPliku(blad_zapisu, plik);
    }
}

} // namespace vireno
