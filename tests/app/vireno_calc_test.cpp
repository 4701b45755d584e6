/*
 * Runs the built calculator on the shipped examples and on fixtures, checking its text output, the
 * JSON layout and values, and the exit status for each kind of bad input. zapisz_zmieniony varies
 * a project by copying an example's bytes, replacing given key lines and saving the copy in a
 * scratch folder for the calculator to read. grupa_40 is one such change, and uklad_40 is the
 * warning that change must raise. The statuses expected here are 0 for a computed run, 1 for a
 * missing or unreadable input, 2 for an invalid project, 3 for a value that fails to convert, and
 * 4 for a refused report.
 */
#include "pomoc.hpp"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/wait.h>

namespace {

using namespace vireno::test;

std::string fixture(const char* nazwa) {
    return std::string(VIRENO_FIXTURES) + "/app/" + nazwa;
}

TEST(VirenoCalc, PrzykladyDajaTabeleWarstwPoWyprowadzeniu) {
    struct Przypadek {
        const char* plik;
        int status;
        std::size_t warstw;
    };
    // The invalid example still lists its layer table, three layers, even though it is not
    // computed.
    const Przypadek przypadki[] = {
        {"pal_pojedynczy.vrn", 0, 4},
        {"grupa_tarcie_negatywne.vrn", 0, 5},
        {"niepoprawny.vrn", 2, 3},
    };
    for (const auto& p : przypadki) {
        const Wynik w = uruchom(przyklad(p.plik) + " --json");
        ASSERT_EQ(w.status, p.status) << p.plik;
        const auto j = nlohmann::json::parse(w.wyjscie);
        // A project counts as valid only when the status is 0, and only then are its messages
        // empty.
        EXPECT_EQ(j.at("valid").get<bool>(), p.status == 0) << p.plik;
        EXPECT_EQ(j.at("messages").empty(), p.status == 0) << p.plik;
        ASSERT_EQ(j.at("input").size(), p.warstw) << p.plik;
        for (const auto& w : j.at("input")) {
            for (const char* pole : {"Q", "T", "Tn", "Gamma", "Gamma_p", "Sp", "Ss", "Sw"})
                EXPECT_TRUE(w.at(pole).is_number()) << p.plik << " " << pole;
            EXPECT_EQ(w.at("ZmianaQ"), 0);
        }
    }
}

TEST(VirenoCalc, KolejnoscPolIWartosciWarstwy) {
    // ordered_json keeps keys in the order the program writes them; plain json would sort them,
    // and the order check would then mean nothing.
    const auto j = nlohmann::ordered_json::parse(
        uruchom(przyklad("grupa_tarcie_negatywne.vrn") + " --json").wyjscie);
    const auto& w = j.at("input").at(0);
    std::vector<std::string> klucze;
    for (auto it = w.begin(); it != w.end(); ++it)
        klucze.push_back(it.key());
    const std::vector<std::string> oczekiwane = {
        "Nr",       "Nazwa",      "H",        "IDIL",        "Gm",
        "Gamma",    "Gamma_p",    "Q",        "T",           "Tn",
        "Sp",       "Ss",         "Sw",       "ZmianaGamma", "ZmianaGamma_p",
        "ZmianaQ",  "ZmianaT",    "ZmianaTn", "ZmianaSp",    "ZmianaSs",
        "ZmianaSw", "WystepujeTn"};
    EXPECT_EQ(klucze, oczekiwane);
    // Fine sand, ID 0.30: q = 1050 + 0.10 · 600 / 0.13, rounded to 0.01.
    EXPECT_EQ(w.at("Nazwa"), "Piasek drobny");
    EXPECT_DOUBLE_EQ(w.at("Q").get<double>(), 1511.54);
    // The first layer carries negative friction and the fourth does not, so the fourth reports Tn
    // as 0.
    EXPECT_EQ(w.at("WystepujeTn"), 1);
    EXPECT_EQ(j.at("input").at(3).at("WystepujeTn"), 0);
    EXPECT_DOUBLE_EQ(j.at("input").at(3).at("Tn").get<double>(), 0);
}

TEST(VirenoCalc, JsonZawieraTabelePrzebieguIWerdykt) {
    for (const char* plik : {"pal_pojedynczy.vrn", "grupa_tarcie_negatywne.vrn"}) {
        const auto j = nlohmann::ordered_json::parse(uruchom(przyklad(plik) + " --json").wyjscie);
        std::vector<std::string> klucze;
        for (auto it = j.begin(); it != j.end(); ++it)
            klucze.push_back(it.key());
        EXPECT_EQ(klucze,
                  (std::vector<std::string>{"valid", "messages", "warnings",
                                            "coefficients_source", "input", "basic", "calc",
                                            "output", "graph", "run", "verdict"}));
        for (const char* tabela : {"basic", "calc", "output", "graph"})
            EXPECT_FALSE(j.at(tabela).empty()) << plik << " " << tabela;
        // Starting at -1 lets the first row through and then requires Z to rise strictly from row
        // to row.
        double z = -1;
        for (const auto& w : j.at("output")) {
            EXPECT_GT(w.at("Z").get<double>(), z) << plik;
            z = w.at("Z").get<double>();
            const double lc = w.at("Lc").get<double>();
            // Adding 0.5 and truncating gives lc back only for a whole number: 14 gives 14.5 and
            // truncates to 14, which matches; 14.4 gives 14.9 and truncates to 14, which does not.
            EXPECT_DOUBLE_EQ(lc, static_cast<double>(static_cast<long>(lc + 0.5))) << plik;
        }
        EXPECT_TRUE(j.at("run").at("srednica").is_number());
        EXPECT_TRUE(j.at("run").at("srednica_wewnetrzna_rury").is_null());
        ASSERT_TRUE(j.at("verdict").is_object()) << plik;
        EXPECT_TRUE(j.at("verdict").at("color") == "black" || j.at("verdict").at("color") == "red");
    }
    // An invalid project yields empty tables and a null verdict, but the keys are still present.
    const auto zly =
        nlohmann::json::parse(uruchom(przyklad("niepoprawny.vrn") + " --json").wyjscie);
    for (const char* tabela : {"basic", "calc", "output", "graph"})
        EXPECT_TRUE(zly.at(tabela).empty()) << tabela;
    EXPECT_TRUE(zly.at("verdict").is_null());
}

TEST(VirenoCalc, TekstowaTabelaWynikowJakSiatkaWynikow) {
    const std::string pojedynczy = uruchom(przyklad("pal_pojedynczy.vrn")).wyjscie;
    const std::string grupa = uruchom(przyklad("grupa_tarcie_negatywne.vrn")).wyjscie;
    // rfind with position 0 finds the header only as a prefix, so the table must open the output.
    EXPECT_EQ(
        pojedynczy.rfind(
            "       Z        Lc        Lg        Np        Ns        Tn        Nt        Nw\n", 0),
        0u);
    EXPECT_EQ(pojedynczy.find("Ntgr"), std::string::npos);
    EXPECT_NE(grupa.find("      Ntgr      Nwgr\n"), std::string::npos);
}

// A project file with some of its lines replaced.
void zapisz_zmieniony(const std::filesystem::path& plik, const char* przyklad_,
                      const std::vector<std::pair<std::string, std::string>>& zmiany) {
    // Each replacement changes the first match of its text, in the order given. Every searched
    // text must occur in the example, otherwise find returns npos and replace throws
    // std::out_of_range.
    std::string t = bajty_pliku(przyklad(przyklad_));
    for (const auto& [z, na] : zmiany)
        t.replace(t.find(z), z.size(), na);
    std::ofstream(plik, std::ios::binary) << t;
}

// Widens the spacing and outline and raises the count to 40, more piles than the message says the
// outline holds (9).
const std::vector<std::pair<std::string, std::string>> grupa_40 = {
    {"PILE_GROUP_DISTANCE=1.20", "PILE_GROUP_DISTANCE=1.80"},
    {"PILE_GROUP_WIDTH=2.40", "PILE_GROUP_WIDTH=3.60"},
    {"PILE_GROUP_NO=6", "PILE_GROUP_NO=40"}};
const std::string uklad_40 = "Sprawdź układ grupy: w prostokącie A×B = 3,60×3,60 m przy rozstawie "
                             "r = 1,80 m mieści się 9 pali w siatce prostokątnej, podano n = 40.";

// A required capacity no length reaches, or a group that reaches it only where it exceeds its
// replacement foundation, is said in words, in the warnings too; the reports refuse with that line.
TEST(VirenoCalc, ZadnaDlugoscNieOsiagaWymaganejNosnosci) {
    struct Przypadek {
        const char* przyklad;
        std::vector<std::pair<std::string, std::string>> zmiany;
        std::vector<std::string> linie; // the run's warnings, the last one saying why
    };
    // Switches to scope 3 and turns on the minimum Nt requirement. z appends these changes after
    // any case-specific ones.
    const std::vector<std::pair<std::string, std::string>> wymagane = {
        {"RESULTS_SCOPE=1", "RESULTS_SCOPE=3"},
        {"RESULTS_MIN_NT_REQUIRED=0", "RESULTS_MIN_NT_REQUIRED=1"}};
    const auto z = [&](std::vector<std::pair<std::string, std::string>> dodatkowe, const char* Nt) {
        dodatkowe.insert(dodatkowe.end(), wymagane.begin(), wymagane.end());
        // Only the key and "=" are matched, so the number goes straight after "="; any value
        // already there would stay appended to it.
        dodatkowe.emplace_back("RESULTS_MIN_NT_REQUIRED_VALUE=",
                               std::string("RESULTS_MIN_NT_REQUIRED_VALUE=") + Nt);
        return dodatkowe;
    };
    const Przypadek przypadki[] = {
        {"pal_pojedynczy.vrn",
         z({}, "99999"),
         {"Żadna długość pala w zdefiniowanym podłożu nie osiąga wymaganej nośności."}},
        {"grupa_tarcie_negatywne.vrn",
         z(grupa_40, "800"),
         {uklad_40, "Żadna długość pala nie spełnia jednocześnie wymaganej nośności i warunku "
                    "nośności fundamentu zastępczego."}},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.przyklad);
        FolderPolecen f;
        zapisz_zmieniony(f / "wymagana.vrn", c.przyklad, c.zmiany);
        std::string wyjscie;
        for (const auto& l : c.linie)
            wyjscie += l + "\n";

        // The plain run still succeeds, and its whole output is the warnings, one per line, with
        // no table.
        const Wynik w = uruchom(f / "wymagana.vrn");
        EXPECT_EQ(w.status, 0);
        EXPECT_EQ(w.wyjscie, wyjscie);
        const Wynik j = uruchom(f / "wymagana.vrn" + " --json");
        EXPECT_EQ(j.status, 0);
        const auto json = nlohmann::json::parse(j.wyjscie);
        EXPECT_TRUE(json.at("output").empty());
        EXPECT_EQ(json.at("warnings"), nlohmann::json(c.linie));
        // The text report is refused with status 4, and only the last warning, the reason, is
        // printed.
        const Wynik r = uruchom(f / "wymagana.vrn" + " --txt " + (f / "r.txt"));
        EXPECT_EQ(r.status, 4);
        EXPECT_EQ(r.wyjscie, c.linie.back() + "\n");
        EXPECT_FALSE(std::filesystem::exists(f / "r.txt"));
    }
}

// More piles than their outline holds: computed, with the warning in every face; one pile is
// no group. The group's comparison stands under the verdict.
TEST(VirenoCalc, UkladGrupyOstrzezenieIJedenPal) {
    FolderPolecen f;
    zapisz_zmieniony(f / "g40.vrn", "grupa_tarcie_negatywne.vrn", grupa_40);
    // Too many piles is a warning rather than an error, so the run computes and writes the report.
    const Wynik w = uruchom(f / "g40.vrn" + " --txt " + (f / "r.txt"));
    EXPECT_EQ(w.status, 0);
    EXPECT_EQ(w.wyjscie.rfind(uklad_40 + "\n", 0), 0u);
    // The verdict line is followed by the group's comparisons with the replacement foundation, for
    // pressing and then for pulling.
    EXPECT_NE(w.wyjscie.find("\nPOPRAWNA DŁUGOŚĆ PALA L=15,00 m\nNiewłaściwa nośność grupy pali - "
                             "nośność grupy pali na wciskanie n·Ntgr przekracza nośność fundamentu "
                             "zastępczego na wciskanie NtFz.\nNiewłaściwa nośność grupy pali - "
                             "nośność grupy pali na wyciąganie"),
              std::string::npos);
    // In the text report the warning is indented by two spaces and ends in CR LF.
    EXPECT_NE(bajty_pliku(f / "r.txt").find("  " + uklad_40 + "\r\n"), std::string::npos);
    const auto json = nlohmann::json::parse(uruchom(f / "g40.vrn" + " --json").wyjscie);
    EXPECT_EQ(json.at("warnings"), nlohmann::json({uklad_40}));
    EXPECT_FALSE(json.at("output").empty());

    // With one pile, the group project fails validation with status 2.
    zapisz_zmieniony(f / "g1.vrn", "grupa_tarcie_negatywne.vrn",
                     {{"PILE_GROUP_NO=6", "PILE_GROUP_NO=1"}});
    const Wynik jeden = uruchom(f / "g1.vrn");
    EXPECT_EQ(jeden.status, 2);
    EXPECT_NE(jeden.wyjscie.find("\nGrupa pali musi liczyć co najmniej 2 pale.\n"),
              std::string::npos);
}

TEST(VirenoCalc, KomunikatyWalidacjiPoJednymWWierszu) {
    // Each validation message ends in its own newline; --separator does not stop validation.
    const Wynik w = uruchom(przyklad("niepoprawny.vrn") + " --separator .");
    EXPECT_EQ(w.status, 2);
    EXPECT_NE(w.wyjscie.find("Błędne parametry podłoża gruntowego.\n"
                             "Ostatnia zdefiniowana warstwa gruntu musi być warstwą nośną.\n"),
              std::string::npos);
}

TEST(VirenoCalc, SeparatorDziesietnyWTekscie) {
    // The comma is the default decimal separator; "--separator ." changes every printed number, so
    // no comma form remains.
    const Wynik przecinek = uruchom(przyklad("pal_pojedynczy.vrn"));
    const Wynik kropka = uruchom(przyklad("pal_pojedynczy.vrn") + " --separator .");
    EXPECT_EQ(przecinek.status, 0);
    EXPECT_NE(przecinek.wyjscie.find("14,40"), std::string::npos);
    EXPECT_NE(kropka.wyjscie.find("14.40"), std::string::npos);
    EXPECT_EQ(kropka.wyjscie.find("14,40"), std::string::npos);
}

TEST(VirenoCalc, ZleWejscieDajeOkreslonyStatus) {
    // A missing file, a file that is not a project, and a directory all give status 1.
    EXPECT_EQ(uruchom(fixture("brak_takiego_pliku.vrn")).status, 1);
    EXPECT_EQ(uruchom(fixture("nie_projekt.vrn")).status, 1);
    EXPECT_EQ(uruchom(std::string(VIRENO_FIXTURES)).status, 1);

    const Wynik konwersja = uruchom(fixture("konwersja.vrn") + " --json");
    EXPECT_EQ(konwersja.status, 3);
    const auto j = nlohmann::json::parse(konwersja.wyjscie);
    // A conversion failure in JSON carries only these four keys, with no tables and no verdict.
    EXPECT_EQ(j, nlohmann::json::parse(
                     R"({"valid":false,"error":"conversion","messages":[],"warnings":[]})"));
    // The message points at the file, the line and the key, as the desktop program does.
    const Wynik komunikat = uruchom(fixture("konwersja.vrn"), true);
    EXPECT_EQ(komunikat.status, 3);
    EXPECT_EQ(komunikat.wyjscie, "Plik konwersja.vrn, wiersz 6, klucz LAYER1_Z: '1,2,3' nie jest "
                                 "poprawną wartością liczbową.\n");
}

} // namespace
