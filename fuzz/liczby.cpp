// The number conversions on any text: a number that converts is finite, its digits as stored
// read back as the same number, and it formats and reads back within its rounding.

#include "model/liczby.hpp"

#include "pomoc.hpp"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace vireno::fuzz {
namespace {

// Runs every number conversion on one arbitrary text and aborts through wymagaj on a silent
// mismatch.
void uruchom(std::string_view tekst) {
    int calkowita = 0;
    if (czytaj_calkowita(tekst, calkowita)) {
        // Only one leading minus is stripped: "-12" passes, while "+12", " 12" and "--1" would
        // fail the digit check.
        const std::string_view cyfry = tekst.starts_with('-') ? tekst.substr(1) : tekst;
        wymagaj(!cyfry.empty() && cyfry.find_first_not_of("0123456789") == std::string_view::npos,
                "czytaj_calkowita przyjęła coś innego niż liczbę całkowitą");
        // std::stoll rereads the same text independently, so a value that was accepted but wrapped
        // or truncated shows up as a mismatch.
        wymagaj(std::stoll(std::string(tekst)) == calkowita,
                "liczba całkowita wczytana inaczej, niż ją zapisano");
    }
    for (const Separator sep : {Separator::przecinek, Separator::kropka}) {
        double x = 0;
        try {
            x = na_liczbe(tekst, sep);
        } catch (const BladKonwersji&) {
            // Text that does not convert is expected input, not a failure.
            continue;
        }
        wymagaj(std::isfinite(x), "na_liczbe dała liczbę nieskończoną");
        // The digits are rewritten with a dot and must convert back to exactly x.
        const std::string cyfry = cyfry_liczby(tekst, sep, Separator::kropka);
        wymagaj(na_liczbe(cyfry, Separator::kropka) == x, "cyfry liczby czytają się inaczej");
        const std::string pelna = liczba_do_pliku_pelna(x);
        wymagaj(na_liczbe(pelna, Separator::kropka) == x,
                "liczba zapisana w pliku czyta się inaczej");
        for (int miejsca = 0; miejsca <= 4; ++miejsca) {
            const std::string t = liczba_na_tekst(miejsca, x, sep);
            double y = 0;
            try {
                y = na_liczbe(t, sep);
            } catch (const BladKonwersji&) {
                blad("liczba_na_tekst dała tekst, którego na_liczbe nie czyta");
            }
            // The tolerance is half a unit in the last place plus small relative and absolute
            // slack. For miejsca = 2 and x = 3.14159, y may differ by up to about 0.0051.
            wymagaj(std::fabs(y - x) <= 0.5 * std::pow(10.0, -miejsca) + 1e-9 * std::fabs(x) + 1e-4,
                    "liczba_na_tekst zmieniła liczbę ponad zaokrąglenie");
        }
    }
}

} // namespace
} // namespace vireno::fuzz

// This is the entry point libFuzzer calls for each input; returning 0 keeps the input in the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    vireno::fuzz::uruchom({reinterpret_cast<const char*>(dane), rozmiar});
    return 0;
}
