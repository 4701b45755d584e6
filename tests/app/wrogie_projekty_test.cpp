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
                    (f / "nw.png") + "' --pdf '" + (f / "r.pdf") + "' --parts 5");
        // Either refused (nothing drawn) or drawn whole; never a crash.
        EXPECT_TRUE(w.status == 0 || w.status == 2) << p.opis << ": " << w.status;
        for (const char* plik : {"nt.png", "nw.png", "r.pdf"})
            EXPECT_EQ(std::filesystem::exists(f / plik), w.status == 0) << p.opis << " " << plik;
    }
}

} // namespace
