// The settings reader on any setup.ini: the start-up values are in range and finite, every
// reader answers, and writing one key leaves what the others read as it was.

#include "files/ustawienia.hpp"

#include "files/blad_pliku.hpp"
#include "files/plik.hpp"
#include "pomoc.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace vireno::fuzz {
namespace {

// One scratch file for the whole run, in a folder of its own under the system's temporary
// folder (scripts/fuzz points it at memory).
const std::filesystem::path& plik_ustawien() {
    // The folder's name outlives every static object: the clean-up at exit reads it last.
    static char katalog[4096];
    static const std::filesystem::path plik = [] {
        const std::string wzor =
            (std::filesystem::temp_directory_path() / "vireno-fuzz-XXXXXX").string();
        if (wzor.size() >= sizeof katalog) blad("za długa nazwa katalogu roboczego");
        wzor.copy(katalog, wzor.size());
        if (!::mkdtemp(katalog)) blad("nie można utworzyć katalogu roboczego");
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(katalog, ec);
        });
        return std::filesystem::path(katalog) / "setup.ini";
    }();
    return plik;
}

struct Odczyt {
    std::optional<UstawieniaStartowe> start;
    int precyzja_okna = 0, autocad = 0, eksport = 0;
    std::array<bool, 5> drukuj{};
    std::vector<std::string> ostatnie;
    std::string geometria;
    bool operator==(const Odczyt& o) const {
        const auto rowne = [](const std::optional<UstawieniaStartowe>& a,
                              const std::optional<UstawieniaStartowe>& b) {
            return a.has_value() == b.has_value() &&
                   (!a || (a->dokladnosc == b->dokladnosc && a->wsp_q_t == b->wsp_q_t &&
                           a->analysis == b->analysis));
        };
        return rowne(start, o.start) && precyzja_okna == o.precyzja_okna && autocad == o.autocad &&
               eksport == o.eksport && drukuj == o.drukuj && ostatnie == o.ostatnie &&
               geometria == o.geometria;
    }
};

Odczyt czytaj(const Ustawienia& u) {
    Odczyt o;
    try {
        o.start = ustawienia_startowe(u, Separator::przecinek);
        wymagaj(o.start->dokladnosc >= 0 && o.start->dokladnosc <= 2, "PRECISION poza 0..2");
        wymagaj(std::isfinite(o.start->wsp_q_t), "FAC_Q_T nie jest liczbą skończoną");
    } catch (const BladKonwersji&) {
    }
    o.precyzja_okna = u.precyzja_okna();
    o.autocad = u.autocad();
    o.eksport = u.eksport();
    for (int n = 1; n <= 5; ++n)
        o.drukuj[static_cast<std::size_t>(n - 1)] = u.drukuj(n);
    o.ostatnie = u.ostatnie_pliki();
    o.geometria = u.geometria("fuzz");
    u.kodowanie_tekstu();
    std::array<std::string, liczba_wsp_uzytkownika> pola;
    try {
        u.wczytaj_wsp_uzytkownika(pola, Separator::przecinek);
    } catch (const BladKonwersji&) {
    }
    return o;
}

void uruchom(std::string_view bajty) {
    const Ustawienia u(plik_ustawien());
    try {
        zapisz_atomowo(u.plik(), bajty);
    } catch (const BladPliku&) {
        blad("nie można zapisać pliku roboczego");
    }
    try {
        const Odczyt przed = czytaj(u);
        u.zapisz_dir("/projekty/fuzz");
        wymagaj(u.dir() == "/projekty/fuzz", "DIR zapisany, lecz czyta się inaczej");
        wymagaj(czytaj(u) == przed, "zapis DIR zmienił inne ustawienia");
    } catch (const BladPliku&) {
        // a file of more than najwiekszy_plik is refused whole
    }
}

} // namespace
} // namespace vireno::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    vireno::fuzz::uruchom({reinterpret_cast<const char*>(dane), rozmiar});
    return 0;
}
