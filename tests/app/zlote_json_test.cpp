// Golden JSON: vireno-calc --json on the examples and a study, byte for byte as the files under
// fixtures/app/zlote. The JSON writer prints doubles with the shortest digits that read back
// to the same value, so an equal file means every column and run value is bit-identical and
// no column went missing. Regenerate with VIRENO_ZLOTE_ZAPISZ=1 only for a meant change.

#include "pomoc.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace vireno::test {
namespace {

TEST(ZloteJson, PrzykladyBajtWBajt) {
    const auto katalog = std::filesystem::path(VIRENO_FIXTURES) / "app" / "zlote";
    const struct {
        const char* nazwa;
        const char* projekt;
        const char* opcje;
    } przypadki[] = {
        {"grupa_tarcie_negatywne", "grupa_tarcie_negatywne", "--json"},
        {"pal_pojedynczy", "pal_pojedynczy", "--json"},
        {"niepoprawny", "niepoprawny", "--json"},
        {"studium_grupy", "grupa_tarcie_negatywne",
         "--study --json --study-kinds 2.1,5.4,11 --study-sizes 0.35,0.4 --study-nt 900 "
         "--study-nw 100"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const Wynik w = uruchom(przyklad(p.projekt) + ".vrn " + p.opcje);
        const auto plik = katalog / (std::string(p.nazwa) + ".json");
        if (std::getenv("VIRENO_ZLOTE_ZAPISZ")) {
            std::filesystem::create_directories(katalog);
            std::ofstream(plik, std::ios::binary) << w.wyjscie;
            continue;
        }
        std::ifstream we(plik, std::ios::binary);
        ASSERT_TRUE(we) << plik;
        std::stringstream zloty;
        zloty << we.rdbuf();
        EXPECT_EQ(w.wyjscie, zloty.str());
    }
}

} // namespace
} // namespace vireno::test
