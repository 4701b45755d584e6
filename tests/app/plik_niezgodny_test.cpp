// The command line reads a project file that disagrees with itself as the desktop program
// does, and says so: each warning on standard error and in the JSON "warnings", before the
// run's own; the results are those of the file as read.

#include "pomoc.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace vireno::test;

TEST(VirenoCalcPlikNiezgodny, OstrzezeniaNaBledachIWJson) {
    FolderPolecen f;
    std::string tekst = bajty_pliku(przyklad("pal_pojedynczy.vrn"));
    tekst.replace(tekst.find("LAYERS_NO=4"), 11, "LAYERS_NO=3");
    tekst.insert(tekst.find("[RESULTS]"), "PILE_DIAMETER=1.20\r\n");
    zapisz_bajty(f / "p.vrn", tekst);
    const std::vector<std::string> ostrzezenia = {
        "Plik p.vrn, sekcja [GROUND]: LAYERS_NO=3, a plik zawiera też klucze warstwy 4 (od "
        "wiersza 72); wczytano 3 warstwy, klucze warstwy 4 pominięto.",
        "Plik p.vrn, sekcja [PILE]: klucz PILE_DIAMETER podano więcej niż raz; przyjęto "
        "wartość z wiersza 101 ('0.40'), pominięto wiersz 141 ('1.20')."};

    const Wynik json = uruchom(f / "p.vrn" + " --json");
    EXPECT_EQ(json.status, 0);
    const auto j = nlohmann::json::parse(json.wyjscie);
    EXPECT_EQ(j.at("warnings").get<std::vector<std::string>>(), ostrzezenia);
    EXPECT_EQ(j.at("input").size(), 3u);

    const Wynik tekstowy =
        wykonaj(std::string(VIRENO_CALC) + " " + f / "p.vrn" + " 2>&1 >/dev/null");
    EXPECT_EQ(tekstowy.status, 0);
    EXPECT_EQ(tekstowy.wyjscie, ostrzezenia[0] + "\n" + ostrzezenia[1] + "\n");
    EXPECT_EQ(bajty_pliku(f / "p.vrn"), tekst);
}

} // namespace
