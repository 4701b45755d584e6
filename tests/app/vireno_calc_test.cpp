#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/wait.h>

namespace {

struct Wynik {
    int status = -1;
    std::string wyjscie;
};

// Runs the calculator with the given arguments; standard error is dropped.
Wynik uruchom(const std::string& argumenty) {
    const std::string polecenie = std::string(VIRENO_CALC) + " " + argumenty + " 2>/dev/null";
    Wynik w;
    FILE* potok = popen(polecenie.c_str(), "r");
    if (!potok) return w;
    std::array<char, 4096> bufor{};
    std::size_t n = 0;
    while ((n = fread(bufor.data(), 1, bufor.size(), potok)) > 0) w.wyjscie.append(bufor.data(), n);
    const int s = pclose(potok);
    w.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    return w;
}

std::string przyklad(const char* nazwa) { return std::string(VIRENO_EXAMPLES) + "/" + nazwa; }
std::string fixture(const char* nazwa) { return std::string(VIRENO_FIXTURES) + "/app/" + nazwa; }

TEST(VirenoCalc, PrzykladyDajaTabeleWarstwPoWyprowadzeniu) {
    struct Przypadek {
        const char* plik;
        int status;
        std::size_t warstw;
    };
    const Przypadek przypadki[] = {
        {"pal_pojedynczy.vrn", 0, 4},
        {"grupa_tarcie_negatywne.vrn", 0, 5},
        {"niepoprawny.vrn", 2, 3},
    };
    for (const auto& p : przypadki) {
        const Wynik w = uruchom(przyklad(p.plik) + " --json");
        ASSERT_EQ(w.status, p.status) << p.plik;
        const auto j = nlohmann::json::parse(w.wyjscie);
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
    const auto j =
        nlohmann::ordered_json::parse(uruchom(przyklad("grupa_tarcie_negatywne.vrn") + " --json").wyjscie);
    const auto& w = j.at("input").at(0);
    std::vector<std::string> klucze;
    for (auto it = w.begin(); it != w.end(); ++it) klucze.push_back(it.key());
    const std::vector<std::string> oczekiwane = {
        "Nr", "Nazwa", "H", "IDIL", "Gm", "Gamma", "Gamma_p", "Q", "T", "Tn", "Sp", "Ss", "Sw",
        "ZmianaGamma", "ZmianaGamma_p", "ZmianaQ", "ZmianaT", "ZmianaTn", "ZmianaSp", "ZmianaSs",
        "ZmianaSw", "WystepujeTn"};
    EXPECT_EQ(klucze, oczekiwane);
    // Fine sand, ID 0.30: q = 1050 + 0.10 · 600 / 0.13, rounded to 0.01.
    EXPECT_EQ(w.at("Nazwa"), "Piasek drobny");
    EXPECT_DOUBLE_EQ(w.at("Q").get<double>(), 1511.54);
    EXPECT_EQ(w.at("WystepujeTn"), 1);
    EXPECT_EQ(j.at("input").at(3).at("WystepujeTn"), 0);
    EXPECT_DOUBLE_EQ(j.at("input").at(3).at("Tn").get<double>(), 0);
}

TEST(VirenoCalc, KomunikatyWalidacjiPoJednymWWierszu) {
    const Wynik w = uruchom(przyklad("niepoprawny.vrn") + " --separator .");
    EXPECT_EQ(w.status, 2);
    EXPECT_NE(w.wyjscie.find("Błędne parametry podłoża gruntowego.\n"
                             "Ostatnia zdefiniowana warstwa guntu musi być warstwą nośną.\n"),
              std::string::npos);
}

TEST(VirenoCalc, SeparatorDziesietnyWTekscie) {
    const Wynik przecinek = uruchom(przyklad("pal_pojedynczy.vrn"));
    const Wynik kropka = uruchom(przyklad("pal_pojedynczy.vrn") + " --separator .");
    EXPECT_EQ(przecinek.status, 0);
    EXPECT_NE(przecinek.wyjscie.find("15,00"), std::string::npos);
    EXPECT_NE(kropka.wyjscie.find("15.00"), std::string::npos);
    EXPECT_EQ(kropka.wyjscie.find("15,00"), std::string::npos);
}

TEST(VirenoCalc, ZleWejscieDajeOkreslonyStatus) {
    EXPECT_EQ(uruchom(fixture("brak_takiego_pliku.vrn")).status, 1);
    EXPECT_EQ(uruchom(fixture("nie_projekt.vrn")).status, 1);
    EXPECT_EQ(uruchom(std::string(VIRENO_FIXTURES)).status, 1);

    const Wynik konwersja = uruchom(fixture("konwersja.vrn") + " --json");
    EXPECT_EQ(konwersja.status, 3);
    const auto j = nlohmann::json::parse(konwersja.wyjscie);
    EXPECT_EQ(j, nlohmann::json::parse(R"({"valid":false,"error":"conversion","messages":[]})"));
}

} // namespace
