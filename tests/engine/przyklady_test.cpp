// The example projects compute as the command line computes them.

#include "../wspolne/tablica_programu.hpp"
#include "engine/wyniki_pliku.hpp"
#include "files/projekt_plik.hpp"
#include "projekt_testowy.hpp"

#include <filesystem>
#include <gtest/gtest.h>

namespace vireno::test {
namespace {

TEST(Przyklady, KazdyPoprawnyPrzykladDajeWyniki) {
    const std::filesystem::path katalog(VIRENO_EXAMPLES);
    if (!std::filesystem::is_directory(katalog)) GTEST_SKIP() << "no examples";
    int poprawnych = 0;
    for (const auto& e : std::filesystem::directory_iterator(katalog)) {
        if (e.path().extension() != ".vrn") continue;
        SCOPED_TRACE(e.path().filename().string());
        Projekt p;
        wczytaj_projekt(e.path(), p, 0.9, 1, Separator::przecinek);
        wyprowadz_parametry(p, testy::tablica_programu(), Separator::przecinek);
        const WynikObliczen w = oblicz(p, testy::tablica_programu(), Separator::przecinek);
        if (!w.walidacja.poprawny) {
            EXPECT_FALSE(w.walidacja.komunikaty.empty());
            continue;
        }
        ++poprawnych;
        EXPECT_FALSE(w.obliczenia.Output.widoczne().empty());
        EXPECT_EQ(wyniki_do_pliku(w.obliczenia).size(), w.obliczenia.Output.widoczne().size());
    }
    EXPECT_GT(poprawnych, 0);
}

} // namespace
} // namespace vireno::test
