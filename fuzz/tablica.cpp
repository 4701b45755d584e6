// The coefficient table's reader on any text: a table it accepts writes and reads back equal.

#include "files/plik_wspolczynnikow.hpp"
#include "pomoc.hpp"

#include <cstdint>
#include <string_view>

namespace vireno::fuzz {
namespace {

void uruchom(std::string_view tekst) {
    TablicaWspolczynnikow t;
    try {
        t = tablica_z_tekstu(tekst, "fuzz.ini");
    } catch (const BladTablicy&) {
        return;
    }
    try {
        wymagaj(tablica_z_tekstu(tekst_tablicy(t), "zapisana.ini") == t,
                "zapisana tablica czyta się inaczej");
    } catch (const BladTablicy&) {
        blad("zapisanej tablicy nie da się wczytać");
    }
}

} // namespace
} // namespace vireno::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    vireno::fuzz::uruchom({reinterpret_cast<const char*>(dane), rozmiar});
    return 0;
}
