// Hostile projects, as a mutated file or a careless entry gives them: every one ends with a
// message or with finite numbers, and drawing it never runs away.

#include "../wspolne/projekty_testowe.hpp"
#include "pomoc.hpp"

#include <gtest/gtest.h>

namespace {

using namespace vireno::test;

TEST(WrogieProjekty, WykresyIWydrukKonczaSie) {
    struct Przypadek {
        const char* opis;
        Zmiany zmiany;
    };
    const Przypadek przypadki[] = {
        // Nt about 2·10^12 kN: ticks at 1000 kN would be two billion.
        {"base 99999 m", {{"PILE_WITH_EXPANDED_BASE", "1"}, {"PILE_EXPANDED_DIAMETER", "99999"}}},
        {"diameter 10^308", {{"PILE_DIAMETER", "1" + std::string(308, '0')}}},
        {"diameter 99999", {{"PILE_DIAMETER", "99999"}}},
    };
    for (const auto& p : przypadki) {
        const FolderPolecen f;
        zapisz_bajty(f / "p.vrn", ze_zmianami(przyklad("pal_pojedynczy.vrn"), p.zmiany));
        const Wynik w =
            uruchom("'" + (f / "p.vrn") + "' --png-nt '" + (f / "nt.png") + "' --png-nw '" +
                    (f / "nw.png") + "' --pdf '" + (f / "r.pdf") + "' --parts=5");
        // Either refused (nothing drawn) or drawn whole; never a crash.
        EXPECT_TRUE(w.status == 0 || w.status == 2) << p.opis << ": " << w.status;
        for (const char* plik : {"nt.png", "nw.png", "r.pdf"})
            EXPECT_EQ(std::filesystem::exists(f / plik), w.status == 0) << p.opis << " " << plik;
    }
}

// A number converts completely, as the engineer reads it, or not at all; a count of layers
// is a whole number in range.
TEST(WrogieProjekty, LiczbyZnaczaToCoNapisano) {
    struct Przypadek {
        const char* opis;
        Zmiany zmiany;
        int status;
    };
    const Przypadek przypadki[] = {
        // 0.3 layers of negative friction: the friction was dropped, Nt rose (unsafe).
        {"plus sign", {{"NEGATIVE_FRICTION_NO", "+3"}}, 3},
        // Read as 1.3 m.
        {"exponent", {{"PILE_DIAMETER", "1e300"}}, 3},
        {"blank of grouping", {{"PILE_GROUP_DISTANCE", "1 500"}}, 3},
        // Read as one layer, the other four ignored.
        {"layer count beyond int", {{"LAYERS_NO", "2147483648"}}, 1},
        {"fraction of a layer", {{"RECENT_SOIL_LAYER_NO", "0.5"}}, 2},
        {"negative count", {{"NEGATIVE_FRICTION_NO", "-1"}}, 2},
        {"fraction of a pile", {{"PILE_GROUP_NO", "6.5"}}, 2},
        // What users rely on: either mark is the decimal separator.
        {"comma", {{"PILE_DIAMETER", "0,35"}}, 0},
    };
    const Wynik wzor = uruchom("'" + przyklad("grupa_tarcie_negatywne.vrn") + "' --json");
    ASSERT_EQ(wzor.status, 0);
    for (const auto& p : przypadki) {
        const FolderPolecen f;
        zapisz_bajty(f / "p.vrn", ze_zmianami(przyklad("grupa_tarcie_negatywne.vrn"), p.zmiany));
        const Wynik w = uruchom("'" + (f / "p.vrn") + "' --json");
        EXPECT_EQ(w.status, p.status) << p.opis;
        if (p.status == 0) {
            EXPECT_EQ(w.wyjscie, wzor.wyjscie) << p.opis;
        }
    }
}

} // namespace
