// vireno-calc --study: its options, exit statuses, JSON and table.

#include "../engine/generator_projektow.hpp"
#include "files/plik_wspolczynnikow.hpp"
#include "files/projekt_plik.hpp"
#include "files/ustawienia.hpp"
#include "model/pal.hpp"
#include "pomoc.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace vireno::test;
using vireno::pozycje_tablicy;
using vireno::RodzajTechnologia;
using vireno::TablicaWspolczynnikow;

const std::string pojedynczy = przyklad("pal_pojedynczy.vrn");

nlohmann::ordered_json studium_json(const std::string& argumenty) {
    const Wynik w = uruchom(pojedynczy + " --study --json " + argumenty);
    EXPECT_EQ(w.status, 0) << argumenty;
    return nlohmann::ordered_json::parse(w.wyjscie);
}

TEST(StudiumCalc, StatusyWyjscia) {
    struct Przypadek {
        std::string argumenty;
        int status;
        std::string w_bledach = {}; // a part of what standard error or output says
    };
    const Przypadek przypadki[] = {
        {pojedynczy + " --study --study-nt 800", 0},
        // No candidate reaches it: the study still ran.
        {pojedynczy + " --study --study-kinds 2.1 --study-nt 100000", 0, "brak długości"},
        {pojedynczy + " --study", 1, "Studium pali wymaga nośności"},
        {przyklad("niepoprawny.vrn") + " --study --study-nt 800", 2},
        {pojedynczy + " --study-nt 800", 1, "--study"},
        {pojedynczy + " --study --study-kinds 6", 1, "nieznany rodzaj pala: 6"},
        {pojedynczy + " --study --study-kinds 2.4", 1, "technologia spoza listy"},
        {pojedynczy + " --study --study-kinds 2.x", 1, "błędny kod pala: 2.x"},
        {pojedynczy + " --study --study-sizes 0.5:0.3:0.1", 1, "OD <= DO"},
        {pojedynczy + " --study --study-sizes 0.3:0.5:0", 1, "KROK > 0"},
        {pojedynczy + " --study --study-sizes 0.1:100:0.001", 1, "zbyt wiele"},
        {pojedynczy + " --study --study-sizes 0.4,abc", 1, "to nie jest liczba: abc"},
        {pojedynczy + " --study --study-nt=-5", 1, "ujemna"},
        {pojedynczy + " --study --study-nt 800 --txt /tmp/x.txt", 1, "nie zapisuje"},
    };
    for (const Przypadek& c : przypadki) {
        const Wynik w = uruchom(c.argumenty, true);
        EXPECT_EQ(w.status, c.status) << c.argumenty << "\n" << w.wyjscie;
        EXPECT_NE(w.wyjscie.find(c.w_bledach), std::string::npos) << c.argumenty << "\n"
                                                                  << w.wyjscie;
    }
    const auto j = nlohmann::json::parse(
        uruchom(przyklad("niepoprawny.vrn") + " --study --study-nt 800 --json").wyjscie);
    EXPECT_FALSE(j.at("valid").get<bool>());
    EXPECT_FALSE(j.at("messages").empty());
    EXPECT_TRUE(j.at("candidates").empty());
}

TEST(StudiumCalc, JsonKandydatow) {
    const auto j =
        studium_json("--study-kinds 2.1,5.4,11 --study-sizes 0.3:0.5:0.1 --study-nt 800");
    std::vector<std::string> klucze;
    for (auto it = j.begin(); it != j.end(); ++it)
        klucze.push_back(it.key());
    EXPECT_EQ(klucze, (std::vector<std::string>{"valid", "messages", "warnings", "candidates"}));
    const auto& k = j.at("candidates");
    ASSERT_EQ(k.size(), 9u);
    const std::vector<std::string> pola = {"kind",
                                           "technology",
                                           "size",
                                           "expanded_size",
                                           "Lc",
                                           "Z",
                                           "Nt",
                                           "Nw",
                                           "Ntgr",
                                           "Nwgr",
                                           "utilisation_nt",
                                           "utilisation_nw",
                                           "volume_m3",
                                           "pile_metres",
                                           "verdict",
                                           "status",
                                           "messages"};
    // Kinds in the order given, each at every size.
    const int rodzaje[] = {2, 2, 2, 5, 5, 5, 11, 11, 11};
    const double rozmiary[] = {0.3, 0.4, 0.5};
    for (std::size_t i = 0; i < k.size(); ++i) {
        const auto& c = k[i];
        std::vector<std::string> nazwy;
        for (auto it = c.begin(); it != c.end(); ++it)
            nazwy.push_back(it.key());
        EXPECT_EQ(nazwy, pola);
        EXPECT_EQ(c.at("kind"), rodzaje[i]);
        EXPECT_DOUBLE_EQ(c.at("size").get<double>(), rozmiary[i % 3]);
        EXPECT_TRUE(c.at("expanded_size").is_null());
        // A single pile has no group values.
        EXPECT_TRUE(c.at("Ntgr").is_null());
        if (rodzaje[i] == 2) {
            EXPECT_EQ(c.at("status"), "ok");
            EXPECT_GE(c.at("Nt").get<double>(), 800);
            EXPECT_DOUBLE_EQ(c.at("pile_metres").get<double>(), c.at("Lc").get<double>());
            // The example checks the norm conditions: its verdict comes with the length.
            EXPECT_NE(c.at("verdict").at("text").get<std::string>().find("DŁUGOŚĆ PALA L="),
                      std::string::npos);
            EXPECT_TRUE(c.at("verdict").at("color") == "black" ||
                        c.at("verdict").at("color") == "red");
            EXPECT_TRUE(c.at("utilisation_nw").is_null());
        } else {
            // The shipped table has no rows for these kinds.
            EXPECT_EQ(c.at("status"), "refused");
            EXPECT_FALSE(c.at("messages").empty());
            EXPECT_TRUE(c.at("Lc").is_null());
        }
    }
    EXPECT_EQ(k[0].at("technology"), 1);
    EXPECT_EQ(k[8].at("technology"), 0);
    // A thicker pile is no longer.
    EXPECT_GE(k[0].at("Lc").get<double>(), k[1].at("Lc").get<double>());
    EXPECT_GE(k[1].at("Lc").get<double>(), k[2].at("Lc").get<double>());
}

// The project's own pile at the length a normal run shows first reaching the requirement.
TEST(StudiumCalc, PalProjektuJakWynikiZwyklegoPrzebiegu) {
    const auto zwykly = nlohmann::json::parse(uruchom(pojedynczy + " --json").wyjscie);
    const auto k = studium_json("--study-kinds 2.1 --study-nt 800").at("candidates");
    ASSERT_EQ(k.size(), 1u);
    const nlohmann::json* pierwszy = nullptr;
    for (const auto& w : zwykly.at("output"))
        if (w.at("Ntgr").get<double>() >= 800) {
            pierwszy = &w;
            break;
        }
    ASSERT_NE(pierwszy, nullptr);
    for (const char* pole : {"Lc", "Z", "Nt", "Nw"})
        EXPECT_EQ(k[0].at(pole), pierwszy->at(pole)) << pole;
}

TEST(StudiumCalc, DomyslnieKazdyRodzajITechnologiaWRozmiarzeProjektu) {
    const auto k = studium_json("--study-nt 800").at("candidates");
    ASSERT_EQ(k.size(), 17u);
    for (const auto& c : k)
        EXPECT_DOUBLE_EQ(c.at("size").get<double>(), 0.4);
}

// The table: the piles that carry the load cheapest first, then the others with their reasons.
TEST(StudiumCalc, TabelaWedlugObjetosci) {
    const auto j = studium_json("--study-kinds 5.4,2.1 --study-sizes 0.5,0.3,0.4 --study-nt 800");
    struct Pal {
        std::string kod;
        double rozmiar;
        double objetosc;
    };
    std::vector<Pal> oczekiwane;
    for (const auto& c : j.at("candidates")) {
        const bool ok = c.at("status") == "ok";
        oczekiwane.push_back({std::to_string(c.at("kind").get<int>()) + "." +
                                  std::to_string(c.at("technology").get<int>()),
                              c.at("size").get<double>(),
                              ok ? c.at("volume_m3").get<double>() : 1e9});
    }
    std::stable_sort(oczekiwane.begin(), oczekiwane.end(),
                     [](const Pal& a, const Pal& b) { return a.objetosc < b.objetosc; });
    const Wynik w = uruchom(pojedynczy + " --study --study-kinds 5.4,2.1 --study-sizes "
                                         "0.5,0.3,0.4 --study-nt 800 --separator .");
    ASSERT_EQ(w.status, 0);
    std::istringstream linie(w.wyjscie);
    std::string linia;
    std::getline(linie, linia);
    EXPECT_EQ(linia.rfind("Pal", 0), 0u) << linia;
    EXPECT_NE(linia.find("V [m3]"), std::string::npos);
    for (const Pal& p : oczekiwane) {
        ASSERT_TRUE(std::getline(linie, linia));
        std::istringstream pola(linia);
        std::string kod, rozmiar;
        pola >> kod >> rozmiar;
        EXPECT_EQ(kod, p.kod) << linia;
        EXPECT_DOUBLE_EQ(std::stod(rozmiar), p.rozmiar) << linia;
    }
    // Why each bored pile is refused, below the table.
    EXPECT_NE(w.wyjscie.find("Pal 5.4, D = 0.500 m: Warstwa"), std::string::npos) << w.wyjscie;
}

// The project's own pile keeps the row its file carries; another kind or technology takes the
// row of the table the run uses: the shipped one, or --coefficients.
TEST(StudiumCalc, WierszWspolczynnikow) {
    FolderPolecen f;
    // The example's own row made smaller than the table's in loose sands.
    std::string t = bajty_pliku(pojedynczy);
    for (auto i = t.find("=1.10\r\n"); i != std::string::npos; i = t.find("=1.10\r\n"))
        t.replace(i, 5, "=0.80");
    const std::string wlasny = f / "wlasny_wiersz.vrn";
    std::ofstream(wlasny, std::ios::binary) << t;
    const TablicaWspolczynnikow dostarczona = vireno::wczytaj_tablice(
        std::filesystem::path(VIRENO_ZRODLO) / vireno::nazwa_pliku_wspolczynnikow);
    TablicaWspolczynnikow pelna;
    for (const RodzajTechnologia& rt : pozycje_tablicy())
        pelna.znajdz(rt.rodzaj, rt.technologia)->klasy = dostarczona.znajdz(2, 1)->klasy;
    vireno::zapisz_tablice(f / "pelna.ini", pelna);

    const auto kandydaci = [&](const std::string& projekt, const std::string& opcje) {
        const Wynik w =
            uruchom(projekt + " --study --json --study-kinds 2.1,3.1 --study-nt 800 " + opcje);
        EXPECT_EQ(w.status, 0) << opcje;
        return nlohmann::json::parse(w.wyjscie).at("candidates");
    };
    const auto zwykly = [&](const std::string& projekt, const std::string& opcje) {
        const auto j = nlohmann::json::parse(uruchom(projekt + " --json " + opcje).wyjscie);
        for (const auto& w : j.at("output"))
            if (w.at("Nt").get<double>() >= 800) return w;
        return nlohmann::json();
    };
    const auto z_wierszem = kandydaci(wlasny, "");
    const auto przyklad_ = kandydaci(pojedynczy, "");
    EXPECT_EQ(z_wierszem[0].at("Nt"), zwykly(wlasny, "").at("Nt"));
    EXPECT_NE(z_wierszem[0].at("Nt"), przyklad_[0].at("Nt"));
    EXPECT_EQ(z_wierszem[1].at("status"), "refused");

    const std::string tablica = "--coefficients " + (f / "pelna.ini");
    const auto z_tablica = kandydaci(wlasny, tablica);
    EXPECT_EQ(z_tablica[0].at("Nt"), zwykly(wlasny, tablica).at("Nt"));
    EXPECT_EQ(z_tablica[0].at("Nt"), przyklad_[0].at("Nt"));
    EXPECT_EQ(z_tablica[1].at("status"), "ok");
}

// Over the example and generated projects, single piles and groups: every candidate of the
// study is what a plain run gives for the project with that pile and the requirement typed in
// and saved, as "Przyjmij wariant" leaves it: the same length and capacities and verdict, no
// length, or the same refusal.
TEST(StudiumCalc, KandydaciJakZwyklyPrzebiegPlikuZWpisanymPalem) {
    using vireno::Projekt;
    const vireno::Separator sep = vireno::Separator::przecinek;
    const vireno::UstawieniaStartowe u = vireno::ustawienia_wbudowane();
    const auto& tablica = vireno::testy::tablica_programu();
    const auto wczytany = [&](const std::string& plik) {
        Projekt p;
        vireno::wczytaj_projekt(plik, p, u.wsp_q_t, u.analysis, sep);
        return p;
    };
    FolderPolecen f;
    std::vector<std::string> projekty = {pojedynczy};
    // Seeds chosen for single piles and groups, of this kind and of others, with and without an
    // expanded base, reaching every outcome.
    for (unsigned ziarno : {15u, 20u, 37u, 69u, 74u, 83u, 113u, 171u}) {
        Projekt p = Generator(ziarno).projekt();
        // A row of its own unlike the table's: the project's pile keeps it, another pile takes
        // the table's.
        vireno::przyjmij_wiersz_tablicy(p, tablica);
        if (p.wspolczynniki_projektu)
            for (auto& k : p.wspolczynniki_projektu->klasy)
                for (auto* x : {&k.Sp, &k.Ss, &k.Sw})
                    if (*x) *x = vireno::zaokraglij_001(**x * 0.9);
        projekty.push_back(f / ("losowy" + std::to_string(ziarno) + ".vrn"));
        vireno::zapisz_projekt(projekty.back(), p, {}, sep);
    }
    std::map<std::string, int> wyniki; // by status, single piles and groups apart
    for (const std::string& plik : projekty) {
        SCOPED_TRACE(plik);
        const Wynik s = uruchom(plik + " --study --study-kinds 2.1,2.2 --study-sizes "
                                       "0.30:0.50:0.05 --study-nt 800 --json");
        const auto studium = nlohmann::json::parse(s.wyjscie);
        // A project invalid as it stands is not studied (tested above).
        if (!studium.at("valid").get<bool>()) continue;
        const Projekt p = wczytany(plik);
        const std::string rodzaj_projektu = p.PILE_GROUP == 1 ? " grupa" : " pal";
        for (const auto& c : studium.at("candidates")) {
            SCOPED_TRACE(c.dump());
            // The fields a user sets for that pile and requirement.
            Projekt q = p;
            q.PILE_TYPE = c.at("kind").get<int>();
            q.PILE_TECHNOLOGY = c.at("technology").get<int>();
            if (q.PILE_TYPE != p.PILE_TYPE || q.PILE_TECHNOLOGY != p.PILE_TECHNOLOGY)
                vireno::przyjmij_wiersz_tablicy(q, tablica);
            q.PILE_DIAMETER = tekst(c.at("size").get<double>(), sep);
            q.RESULTS_SCOPE = 3;
            q.RESULTS_MIN_NT_REQUIRED = true;
            q.RESULTS_MIN_NT_REQUIRED_VALUE = "800";
            q.RESULTS_MIN_NW_REQUIRED = false;
            const std::string wpisany = f / "wpisany.vrn";
            vireno::zapisz_projekt(wpisany, q, {}, sep);
            const Wynik z = uruchom(wpisany + " --json");
            const auto zwykly = nlohmann::json::parse(z.wyjscie);
            const std::string status = c.at("status");
            ++wyniki[status + rodzaj_projektu];
            if (status == "refused") {
                EXPECT_EQ(z.status, 2);
                EXPECT_EQ(zwykly.at("messages"), c.at("messages"));
                continue;
            }
            ASSERT_EQ(z.status, 0);
            const auto& dlugosci = zwykly.at("output");
            EXPECT_EQ(zwykly.at("warnings"), c.at("messages"));
            if (status == "no_length") {
                EXPECT_TRUE(dlugosci.empty());
                continue;
            }
            ASSERT_EQ(status, "ok");
            ASSERT_EQ(dlugosci.size(), 1u);
            std::vector<const char*> pola = {"Lc", "Z", "Nt", "Nw"};
            if (p.PILE_GROUP == 1) pola.insert(pola.end(), {"Ntgr", "Nwgr"});
            for (const char* pole : pola)
                EXPECT_EQ(c.at(pole), dlugosci[0].at(pole)) << pole;
            EXPECT_EQ(c.at("verdict"), zwykly.at("verdict"));
        }
    }
    // The projects reach every outcome, of single piles and of groups.
    for (const char* status : {"ok", "no_length", "refused"})
        for (const char* rodzaj : {" pal", " grupa"})
            EXPECT_GT(wyniki[status + std::string(rodzaj)], 0) << status << rodzaj;
}

} // namespace
