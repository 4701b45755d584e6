/*
 * Checks the soil catalogue lookups: name to code and group, code to name and short form. Names
 * match only exactly, and anything else gives the no-soil code, which has empty texts, unlike
 * codes outside the catalogue.
 */
#include "model/grunty.hpp"

#include <gtest/gtest.h>

namespace vireno {
namespace {

// The names share leading words, so a prefix or word match would give the wrong code.
TEST(Grunty, KodyGrupySkrotyWybranychNazw) {
    struct Przypadek {
        const char* nazwa;
        int kod;
        int grupa;
        const char* skrot;
    };
    // Names that differ only by a word must not be confused with each other.
    const Przypadek przypadki[] = {
        {"Glina", 24, 6, "G"},
        {"Glina zwięzła", 25, 7, "Gz"},
        {"Glina piaszczysta", 13, 6, "Gp"},
        {"Glina pylasta", 14, 6, "Gpyl"},
        {"Glina piaszczysta zwięzła", 15, 7, "Gpz"},
        {"Glina pylasta zwięzła", 16, 7, "Gpylz"},
        {"Pył", 12, 8, "Pył"},
        {"Pył piaszczysty", 11, 8, "Pyłp"},
        {"Piasek gruby", 6, 2, "Pr"},
        {"Piasek średni", 7, 2, "Ps"},
        {"Żwir", 2, 1, "Ż"},
        {"Namuł", 21, 9, "Nm"},
        {"Humus", 20, 10, "H"},
        {"Torf", 22, 10, "T"},
        {"Gytia", 23, 10, "Gy"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(kod_gruntu(p.nazwa), p.kod) << p.nazwa;
        EXPECT_EQ(grupa_gruntu(p.nazwa), p.grupa) << p.nazwa;
        EXPECT_EQ(skrot_gruntu(p.kod), p.skrot) << p.nazwa;
    }
}

TEST(Grunty, NazwaSpozaKataloguToBrakGruntu) {
    // Matching is exact: a different case, missing diacritics, a trailing space or a carriage
    // return each miss.
    for (const char* nazwa :
         {"", "Zwir", "żwir", "ŻWIR", "glina", "Pyl", "Pył ", "Il", "Piasek sredni", "Torf\r"}) {
        EXPECT_EQ(kod_gruntu(nazwa), kod_brak_gruntu) << nazwa;
        EXPECT_EQ(grupa_gruntu(nazwa), 0) << nazwa;
    }
    EXPECT_EQ(nazwa_gruntu(kod_brak_gruntu), "");
    EXPECT_EQ(skrot_gruntu(kod_brak_gruntu), "");
    // Codes outside the catalogue give no value at all, not an empty text.
    for (int kod : {0, 26, -1}) {
        EXPECT_FALSE(nazwa_gruntu(kod).has_value()) << kod;
        EXPECT_FALSE(skrot_gruntu(kod).has_value()) << kod;
    }
}

// Every catalogue entry goes from code to name and back unchanged.
TEST(Grunty, KodINazwaWzajemnieJednoznaczne) {
    for (const auto& g : katalog_gruntow) {
        EXPECT_EQ(nazwa_gruntu(g.kod), std::string(g.nazwa));
        EXPECT_EQ(kod_gruntu(*nazwa_gruntu(g.kod)), g.kod);
    }
    // Codes 2 to 25 have no gaps.
    for (int kod = 2; kod <= 25; ++kod)
        EXPECT_TRUE(nazwa_gruntu(kod).has_value()) << kod;
}

} // namespace
} // namespace vireno
