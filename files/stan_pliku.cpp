/*
 * Records a file's size, modification time and byte hash, and later checks the file on disk
 * against such a record. stan_pliku takes the time before reading the bytes through wczytaj_bajty.
 * zmieniony_od compares only size and hash, so a missing file counts as unchanged and an
 * unreadable one as changed.
 */
#include "files/stan_pliku.hpp"

#include "files/blad_pliku.hpp"
#include "files/plik.hpp"

namespace vireno {

namespace fs = std::filesystem;

std::uint64_t skrot_bajtow(std::string_view bajty) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const char c : bajty) {
        // The cast mixes each byte in as 0..255, so bytes above 0x7F hash the same whatever the
        // signedness of char.
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ULL;
    }
    return h;
}

StanPliku stan_bajtow(std::string_view bajty, fs::file_time_type czas) {
    return {bajty.size(), czas, skrot_bajtow(bajty)};
}

std::optional<StanPliku> stan_pliku(const fs::path& plik) {
    std::error_code ec;
    // The time before the bytes: a change while reading then shows as a change next time.
    const fs::file_time_type czas = fs::last_write_time(plik, ec);
    // A directory or other non-regular path gives nothing, just like a failed time lookup.
    if (ec || !fs::is_regular_file(plik, ec)) return std::nullopt;
    try {
        return stan_bajtow(wczytaj_bajty(plik), czas);
    } catch (const BladPliku&) {
        return std::nullopt;
    }
}

bool zmieniony_od(const StanPliku& wtedy, const fs::path& plik) {
    std::error_code ec;
    if (!fs::exists(plik, ec)) return false;
    const std::optional<StanPliku> teraz = stan_pliku(plik);
    // The time is never compared, so a touched file with equal bytes is not a change.
    return !teraz || teraz->rozmiar != wtedy.rozmiar || teraz->skrot != wtedy.skrot;
}

} // namespace vireno
