// Hostile projects, as a mutated file or a careless entry gives them: every one ends with a
// message or with finite numbers, and drawing it never runs away.

#include "../wspolne/projekty_testowe.hpp"
#include "pomoc.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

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

// A value no pile has (often a unit slip) is refused like missing data: exit status 2, "valid"
// false and the message naming the field and its range; nothing is computed from it.
TEST(WrogieProjekty, NiewiarygodneDaneOdrzucone) {
    struct Przypadek {
        const char* opis;
        Zmiany zmiany;
        const char* komunikat;
    };
    const std::string srednica = "Średnica pala/długość boku pala musi mieścić się w przedziale "
                                 "od 0,10 m do 3,00 m.";
    const std::string gm = "Błędny współczynnik materiałowy γm warstwy gruntu nr 2. Współczynnik "
                           "musi mieścić się w przedziale od 0,50 do 1,50.";
    const Przypadek przypadki[] = {
        {"diameter 10^300 in digits",
         {{"PILE_DIAMETER", "1" + std::string(300, '0')}},
         srednica.c_str()},
        {"diameter in millimetres", {{"PILE_DIAMETER", "400"}}, srednica.c_str()},
        {"γm 0", {{"LAYER2_FAC_Q_T", "0"}}, gm.c_str()},
        {"γm negative", {{"LAYER2_FAC_Q_T", "-0.90"}}, gm.c_str()},
        {"base 99999 m",
         {{"PILE_WITH_EXPANDED_BASE", "1"}, {"PILE_EXPANDED_DIAMETER", "99999"}},
         "Poszerzona średnica pala nie może być większa od 1,20m."},
        {"5 m in the cap",
         {{"PILE_HEAD_IN_FOUNDATION", "5"}},
         "Błędna długość pala w zwieńczeniu. Długość nie może przekraczać 2,00 m."},
    };
    for (const auto& p : przypadki) {
        const FolderPolecen f;
        zapisz_bajty(f / "p.vrn", ze_zmianami(przyklad("pal_pojedynczy.vrn"), p.zmiany));
        const Wynik w = uruchom("'" + (f / "p.vrn") + "' --json --xlsx '" + (f / "r.xlsx") + "'");
        EXPECT_EQ(w.status, 2) << p.opis;
        EXPECT_FALSE(std::filesystem::exists(f / "r.xlsx")) << p.opis;
        const auto json = nlohmann::json::parse(w.wyjscie, nullptr, false);
        ASSERT_FALSE(json.is_discarded()) << p.opis << ": " << w.wyjscie;
        EXPECT_EQ(json["valid"], false) << p.opis;
        bool jest = false;
        for (const auto& k : json["messages"])
            jest = jest || k.get<std::string>().find(p.komunikat) != std::string::npos;
        EXPECT_TRUE(jest) << p.opis << ": " << json["messages"].dump();
        EXPECT_TRUE(json["output"].empty()) << p.opis;
    }
}

} // namespace
