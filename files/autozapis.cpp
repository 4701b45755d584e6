#include "files/autozapis.hpp"

#include "files/blad_pliku.hpp"
#include "files/plik.hpp"

namespace vireno {

namespace fs = std::filesystem;

namespace {

fs::path kopia(const fs::path& katalog) {
    return katalog / "autozapis.vrn";
}

// The project's own file name, byte for byte: the copy's code page could not hold every name.
fs::path nazwa(const fs::path& katalog) {
    return katalog / "autozapis.plik";
}

} // namespace

void zapisz_autozapis(const fs::path& katalog, const Projekt& p,
                      const std::vector<WynikDlugosci>& wyniki, Separator sep,
                      const fs::path& nazwapliku) {
    const std::string bajty = projekt_do_ini(p, wyniki, sep).bajty();
    zapisz_atomowo(nazwa(katalog), nazwapliku.string());
    zapisz_atomowo(kopia(katalog), bajty);
}

std::optional<Autozapis> znajdz_autozapis(const fs::path& katalog) {
    std::error_code ec;
    if (!fs::is_regular_file(kopia(katalog), ec)) return std::nullopt;
    Autozapis a;
    a.kopia = kopia(katalog);
    a.czas = fs::last_write_time(a.kopia, ec);
    try {
        a.plik_projektu = wczytaj_bajty(nazwa(katalog), 64 * 1024);
    } catch (const BladPliku&) {
        // The copy is worth offering without the name: it saves as a new project then.
    }
    return a;
}

void usun_autozapis(const fs::path& katalog) {
    std::error_code ec;
    fs::remove(kopia(katalog), ec);
    fs::remove(nazwa(katalog), ec);
}

} // namespace vireno
