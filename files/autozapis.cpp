/*
 * Writes, lists, reads and deletes autosave copies. Writing puts a description line before the
 * project's ini bytes and saves both in one atomic write. The line holds the percent-encoded
 * project path, then the project file's size, hash and time, or dashes when no state is known.
 * Reading parses that line back into an Autozapis and keeps the rest as the project text. Copies
 * are recognised by file name, and listing and removal report failures through error codes, not
 * exceptions.
 */
#include "files/autozapis.hpp"

#include "files/blad_pliku.hpp"
#include "files/plik.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>

namespace vireno {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view przedrostek = "autozapis";
constexpr std::string_view rozszerzenie = ".vrn";

// "autozapis.vrn" or "autozapis-ID.vrn"; not the temporary files of an atomic write.
bool nazwa_kopii(const std::string& nazwa) {
    // The prefix ends in 's' and the extension starts with '.', so they cannot overlap and the
    // length subtraction cannot underflow. The middle must be empty or a dash followed by at least
    // one character, so "autozapis-.vrn" is rejected.
    if (!nazwa.starts_with(przedrostek) || !nazwa.ends_with(rozszerzenie)) return false;
    const std::string_view srodek = std::string_view(nazwa).substr(
        przedrostek.size(), nazwa.size() - przedrostek.size() - rozszerzenie.size());
    return srodek.empty() || (srodek.size() > 1 && srodek.front() == '-');
}

constexpr std::string_view naglowek = ";vireno-autozapis ";

// The name byte for byte, in characters that no code page and no line end can change.
std::string zakoduj(const std::string& nazwa) {
    std::string t;
    for (const unsigned char c : nazwa) {
        // Every other byte, including space and '%', becomes %XX with uppercase hex digits, so an
        // encoded name never holds a space and czytaj_opis can split the line on spaces; "a b"
        // becomes "a%20b".
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
            c == '/' || c == '.' || c == '_' || c == '-') {
            t += static_cast<char>(c);
        } else {
            char kod[4];
            // kod fits exactly three characters and the terminator, which is what one "%XX" needs.
            std::snprintf(kod, sizeof kod, "%%%02X", c);
            t += kod;
        }
    }
    return t;
}

std::optional<std::string> odkoduj(std::string_view t) {
    std::string nazwa;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] != '%') {
            nazwa += t[i];
            continue;
        }
        unsigned bajt = 0;
        // A '%' must be followed by two characters that parse fully as hex; a truncated or
        // malformed escape rejects the whole name.
        if (i + 3 > t.size() ||
            std::from_chars(t.data() + i + 1, t.data() + i + 3, bajt, 16).ptr != t.data() + i + 3)
            return std::nullopt;
        nazwa += static_cast<char>(bajt);
        i += 2;
    }
    return nazwa;
}

// The whole field must be consumed, so an empty field, trailing text or the "-" no-state marker
// fails.
template <typename T> bool liczba(std::string_view t, T& w, int podstawa = 10) {
    return !t.empty() &&
           std::from_chars(t.data(), t.data() + t.size(), w, podstawa).ptr == t.data() + t.size();
}

// "<name> <size> <hash> <time>", the last three "-" when the program knew no state.
std::string opis(const fs::path& nazwapliku, const std::optional<StanPliku>& stan) {
    std::string t = std::string(naglowek) + zakoduj(nazwapliku.string());
    // These dashes later fail to parse as numbers, which leaves stan_projektu empty when the copy
    // is read.
    if (!stan) return t + " - - -\r\n";
    char skrot[20];
    // The hash is written as 16 zero-padded hex digits, which liczba reads back with base 16.
    std::snprintf(skrot, sizeof skrot, "%016llx", static_cast<unsigned long long>(stan->skrot));
    return t + " " + std::to_string(stan->rozmiar) + " " + skrot + " " +
           std::to_string(stan->czas.time_since_epoch().count()) + "\r\n";
}

// Fills the name and the state from the first line; false when it is not such a line.
bool czytaj_opis(std::string_view linia, Autozapis& a) {
    if (!linia.starts_with(naglowek)) return false;
    linia.remove_prefix(naglowek.size());
    std::string_view pola[4];
    for (int i = 0; i < 4; ++i) {
        // The first three fields end at a space and the fourth takes the rest of the line; "x 10
        // 00ab 99" splits into "x", "10", "00ab" and "99".
        const std::size_t spacja = i < 3 ? linia.find(' ') : linia.size();
        if (spacja == std::string_view::npos) return false;
        pola[i] = linia.substr(0, spacja);
        // std::min keeps the last field's removal in range, because there spacja equals the size.
        linia.remove_prefix(std::min(linia.size(), spacja + 1));
    }
    const std::optional<std::string> nazwa = odkoduj(pola[0]);
    if (!nazwa) return false;
    a.plik_projektu = *nazwa;
    StanPliku s;
    fs::file_time_type::rep czas = 0;
    // The name is kept even if a state field fails; the line still counts as a description and
    // only the state stays empty.
    if (liczba(pola[1], s.rozmiar) && liczba(pola[2], s.skrot, 16) && liczba(pola[3], czas)) {
        s.czas = fs::file_time_type(fs::file_time_type::duration(czas));
        a.stan_projektu = s;
    }
    return true;
}

} // namespace

fs::path kopia_autozapisu(const fs::path& katalog, std::string_view identyfikator) {
    return katalog / (std::string(przedrostek) + "-" + std::string(identyfikator) +
                      std::string(rozszerzenie));
}

std::vector<fs::path> kopie_autozapisu(const fs::path& katalog) {
    std::vector<std::pair<fs::file_time_type, fs::path>> kopie;
    std::error_code ec;
    for (fs::directory_iterator i(katalog, ec), koniec; !ec && i != koniec; i.increment(ec)) {
        if (!nazwa_kopii(i->path().filename().string()) || !i->is_regular_file(ec)) continue;
        kopie.emplace_back(fs::last_write_time(i->path(), ec), i->path());
    }
    // Pairs compare by time first, so std::greater puts the newest copy first; equal times fall
    // back to the paths.
    std::sort(kopie.begin(), kopie.end(), std::greater<>());
    std::vector<fs::path> sciezki;
    for (auto& k : kopie)
        sciezki.push_back(std::move(k.second));
    return sciezki;
}

void zapisz_autozapis(const fs::path& kopia, const Projekt& p,
                      const std::vector<WynikDlugosci>& wyniki, Separator sep,
                      const fs::path& nazwapliku, const std::optional<StanPliku>& stan_projektu) {
    zapisz_atomowo(kopia, opis(nazwapliku, stan_projektu) + projekt_do_ini(p, wyniki, sep).bajty());
}

std::optional<Autozapis> czytaj_autozapis(const fs::path& kopia) {
    std::error_code ec;
    if (!fs::is_regular_file(kopia, ec)) return std::nullopt;
    Autozapis a;
    a.kopia = kopia;
    // The copy's time comes from the file's modification time, not from its description line.
    a.czas = fs::last_write_time(a.kopia, ec);
    try {
        a.projekt = wczytaj_bajty(a.kopia);
    } catch (const BladPliku&) {
        return a; // offered all the same: opening it then says what is wrong
    }
    // A copy without its first line is still worth offering: it saves as a new project then.
    const std::size_t koniec = a.projekt.find('\n');
    // A file with no line feed is kept whole as the project text.
    if (koniec != std::string::npos) {
        std::string_view linia = std::string_view(a.projekt).substr(0, koniec);
        if (linia.ends_with('\r')) linia.remove_suffix(1);
        // The first line is removed only when it parses as a description; otherwise it stays in
        // the project bytes.
        if (czytaj_opis(linia, a)) a.projekt.erase(0, koniec + 1);
    }
    return a;
}

void usun_autozapis(const fs::path& kopia) {
    std::error_code ec;
    // Failures, including a file that is already gone, are ignored.
    fs::remove(kopia, ec);
}

} // namespace vireno
