// The coefficient table from the command line: a kind without coefficients is refused with a
// message per layer, a completed table computes it.

#include "files/plik_wspolczynnikow.hpp"
#include "model/pal.hpp"
#include "pomoc.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>

namespace vireno {
namespace {

using test::FolderPolecen;
using test::przyklad;
using test::uruchom;
using test::wykonaj;
using test::Wynik;

std::string tekst_pliku(const std::string& p) {
    return test::bajty_pliku(p);
}

void zapisz(const std::string& p, const std::string& tekst) {
    std::ofstream(p, std::ios::binary) << tekst;
}

// The single-pile example with another kind and technology.
std::string projekt_rodzaju(const FolderPolecen& f, int rodzaj, int technologia) {
    std::string t = tekst_pliku(przyklad("pal_pojedynczy.vrn"));
    auto zamien = [&](const std::string& z, const std::string& na) {
        const auto i = t.find(z);
        ASSERT_NE(i, std::string::npos) << z;
        t.replace(i, z.size(), na);
    };
    zamien("PILE_TYPE=2\r\n", "PILE_TYPE=" + std::to_string(rodzaj) + "\r\n");
    zamien("PILE_TECHNOLOGY=1\r\n", "PILE_TECHNOLOGY=" + std::to_string(technologia) + "\r\n");
    const std::string plik =
        f / ("pal_" + std::to_string(rodzaj) + "_" + std::to_string(technologia) + ".vrn");
    zapisz(plik, t);
    return plik;
}

// Every position holding the driven prefabricated pile's coefficients.
std::string tablica_jak_prefabrykowany(const FolderPolecen& f) {
    const TablicaWspolczynnikow dostarczona =
        wczytaj_tablice(std::filesystem::path(VIRENO_ZRODLO) / nazwa_pliku_wspolczynnikow);
    TablicaWspolczynnikow t;
    for (const RodzajTechnologia& rt : pozycje_tablicy())
        t.znajdz(rt.rodzaj, rt.technologia)->klasy = dostarczona.znajdz(2, 1)->klasy;
    zapisz_tablice(f / "pelna.ini", t);
    return f / "pelna.ini";
}

std::vector<RodzajTechnologia> rodzaje_bez_wspolczynnikow() {
    std::vector<RodzajTechnologia> r;
    for (const RodzajTechnologia& rt : pozycje_tablicy())
        if (rt.rodzaj != pal_prefabrykowany) r.push_back(rt);
    return r;
}

TEST(WspolczynnikiTechnologiczne, RodzajBezWspolczynnikowOdrzucony) {
    FolderPolecen f;
    // Every layer of the example has both base and shaft resistance.
    const std::string oczekiwane =
        "Warstwa 1 (Piasek drobny): brak współczynnika technologicznego Sp, Ss, Sw.\n"
        "Warstwa 2 (Glina pylasta): brak współczynnika technologicznego Sp, Ss, Sw.\n"
        "Warstwa 3 (Piasek średni): brak współczynnika technologicznego Sp, Ss, Sw.\n"
        "Warstwa 4 (Piasek gruby): brak współczynnika technologicznego Sp, Ss, Sw.\n";
    for (const RodzajTechnologia& rt : rodzaje_bez_wspolczynnikow()) {
        const std::string opis = std::to_string(rt.rodzaj) + "." + std::to_string(rt.technologia);
        const Wynik w = uruchom(projekt_rodzaju(f, rt.rodzaj, rt.technologia));
        EXPECT_EQ(w.status, 2) << opis;
        ASSERT_GE(w.wyjscie.size(), oczekiwane.size()) << opis;
        EXPECT_EQ(w.wyjscie.substr(w.wyjscie.size() - oczekiwane.size()), oczekiwane) << opis;

        const Wynik j = uruchom(projekt_rodzaju(f, rt.rodzaj, rt.technologia) + " --json");
        const auto json = nlohmann::json::parse(j.wyjscie);
        EXPECT_FALSE(json.at("valid").get<bool>()) << opis;
        EXPECT_TRUE(json.at("output").empty()) << opis;
        EXPECT_TRUE(json.at("input").at(0).at("Sp").is_null()) << opis;
    }
}

// A completed table gives the derived coefficients the prefabricated pile has, and the same
// capacities as the user typing those coefficients into every layer.
TEST(WspolczynnikiTechnologiczne, UzupelnionaTablicaLiczy) {
    FolderPolecen f;
    const std::string tablica = tablica_jak_prefabrykowany(f);
    const auto prefabrykowany =
        nlohmann::json::parse(uruchom(przyklad("pal_pojedynczy.vrn") + " --json").wyjscie);
    for (const RodzajTechnologia& rt : rodzaje_bez_wspolczynnikow()) {
        const std::string opis = std::to_string(rt.rodzaj) + "." + std::to_string(rt.technologia);
        const std::string projekt = projekt_rodzaju(f, rt.rodzaj, rt.technologia);
        const Wynik w = uruchom(projekt + " --json --coefficients " + tablica);
        ASSERT_EQ(w.status, 0) << opis;
        const auto j = nlohmann::json::parse(w.wyjscie);
        for (std::size_t i = 0; i < j.at("input").size(); ++i)
            for (const char* k : {"Sp", "Ss", "Sw"})
                EXPECT_EQ(j.at("input").at(i).at(k), prefabrykowany.at("input").at(i).at(k))
                    << opis << " " << i << " " << k;
        ASSERT_FALSE(j.at("output").empty()) << opis;
        for (const auto& wiersz : j.at("output"))
            EXPECT_GT(wiersz.at("Nt").get<double>(), 0) << opis;

        // The same coefficients typed into the layers.
        std::string t = tekst_pliku(projekt);
        for (std::size_t i = 0; i < j.at("input").size(); ++i)
            for (const char* k : {"Sp", "Ss", "Sw"}) {
                const std::string klucz = "LAYER" + std::to_string(i + 1) + "_" + k;
                const std::string wartosc = j.at("input").at(i).at(k).dump();
                t.replace(t.find(klucz + "=\r\n"), klucz.size() + 3,
                          klucz + "=" + wartosc + "\r\n");
                t.replace(t.find(klucz + "_USER=\r\n"), klucz.size() + 8, klucz + "_USER=1\r\n");
            }
        zapisz(f / "wpisane.vrn", t);
        const Wynik wpisane = uruchom(f / "wpisane.vrn" + " --json");
        ASSERT_EQ(wpisane.status, 0) << opis;
        EXPECT_EQ(nlohmann::json::parse(wpisane.wyjscie).at("output"), j.at("output")) << opis;
    }
}

// The program as installed elsewhere, with `tablica` as its shipped table, or with none.
std::string program_z_tablica(const FolderPolecen& f, const std::string& katalog,
                              const std::optional<std::string>& tablica) {
    namespace fs = std::filesystem;
    fs::create_directories(f / (katalog + "/usr/bin"));
    fs::copy_file(VIRENO_CALC, f / (katalog + "/usr/bin/vireno-calc"));
    if (tablica) {
        fs::create_directories(f / (katalog + "/usr/share/vireno"));
        fs::copy_file(*tablica,
                      f / (katalog + "/usr/share/vireno/wspolczynniki_technologiczne.ini"));
    }
    return f / (katalog + "/usr/bin/vireno-calc");
}

// A bored pile computed with the office's table and saved: the saved project computes the same
// on every desk, whatever table the program there holds, and says that its own row was used.
TEST(WspolczynnikiTechnologiczne, ZapisanyProjektLiczyTakSamoWszedzie) {
    FolderPolecen f;
    const std::string biuro = tablica_jak_prefabrykowany(f);
    TablicaWspolczynnikow inna;
    for (const RodzajTechnologia& rt : pozycje_tablicy())
        inna.znajdz(rt.rodzaj, rt.technologia)->klasy.fill({0.5, 0.5, 0.5});
    zapisz_tablice(f / "inna.ini", inna);

    const std::string projekt = projekt_rodzaju(f, pal_wiercony, 4);
    const Wynik zapis =
        uruchom(projekt + " --json --coefficients " + biuro + " --save-project " + f / "P2.vrn");
    ASSERT_EQ(zapis.status, 0) << zapis.wyjscie;
    auto json_zapisu = nlohmann::json::parse(zapis.wyjscie);
    EXPECT_EQ(json_zapisu.at("coefficients_source"), "file");
    const std::string p2 = tekst_pliku(f / "P2.vrn");
    EXPECT_NE(p2.find("[PILE_COEFFICIENTS]\r\nCOEFFICIENTS_PILE_TYPE=5\r\n"
                      "COEFFICIENTS_PILE_TECHNOLOGY=4\r\n"),
              std::string::npos);
    EXPECT_NE(p2.find("RESULTS_Nt1="), std::string::npos);

    const struct {
        const char* opis;
        std::string program;
    } biurka[] = {
        {"tablica programu", VIRENO_CALC},
        {"bez tablicy", program_z_tablica(f, "bez", std::nullopt)},
        {"inna tablica", program_z_tablica(f, "inna", f / "inna.ini")},
    };
    const Wynik wzor = wykonaj(std::string(VIRENO_CALC) + " " + f / "P2.vrn" + " --json");
    ASSERT_EQ(wzor.status, 0) << wzor.wyjscie;
    for (const auto& b : biurka) {
        const Wynik w = wykonaj(b.program + " " + f / "P2.vrn" + " --json 2>&1");
        EXPECT_EQ(w.status, 0) << b.opis;
        EXPECT_EQ(w.wyjscie, wzor.wyjscie) << b.opis;
    }
    auto json = nlohmann::json::parse(wzor.wyjscie);
    EXPECT_EQ(json.at("coefficients_source"), "project");
    json_zapisu["coefficients_source"] = "project";
    EXPECT_EQ(json, json_zapisu); // what the run that saved it computed

    // A table named on the command line is the user's choice over the project's row.
    const auto z_opcja = nlohmann::json::parse(
        uruchom(f / "P2.vrn" + " --json --coefficients " + f / "inna.ini").wyjscie);
    EXPECT_EQ(z_opcja.at("coefficients_source"), "file");
    EXPECT_EQ(z_opcja.at("input").at(0).at("Sp"), 0.5);
    EXPECT_NE(z_opcja.at("output"), json.at("output"));
}

// --save-project writes only a valid run's project, and a file older than the row computes
// with the program's table, which it then carries.
TEST(WspolczynnikiTechnologiczne, ZapisProjektuPoObliczeniach) {
    FolderPolecen f;
    const Wynik odrzucony =
        uruchom(projekt_rodzaju(f, pal_cfa, 0) + " --save-project " + f / "cfa.vrn", true);
    EXPECT_EQ(odrzucony.status, 2);
    EXPECT_NE(odrzucony.wyjscie.find("Projekt nie został zapisany"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(f / "cfa.vrn"));

    // The example with its row cut off, as a file written before projects carried it.
    std::string stary = tekst_pliku(przyklad("pal_pojedynczy.vrn"));
    const auto sekcja = stary.find("[PILE_COEFFICIENTS]");
    if (sekcja != std::string::npos) stary.erase(sekcja);
    zapisz(f / "stary.vrn", stary);
    const Wynik w = uruchom(f / "stary.vrn" + " --json --save-project " + f / "nowy.vrn");
    ASSERT_EQ(w.status, 0);
    EXPECT_EQ(nlohmann::json::parse(w.wyjscie).at("coefficients_source"), "table");
    const Wynik nowy = uruchom(f / "nowy.vrn" + " --json");
    EXPECT_EQ(nlohmann::json::parse(nowy.wyjscie).at("coefficients_source"), "project");
    EXPECT_EQ(nlohmann::json::parse(nowy.wyjscie).at("output"),
              nlohmann::json::parse(w.wyjscie).at("output"));
    EXPECT_NE(tekst_pliku(f / "nowy.vrn").find("COEFFICIENTS_SOURCE=PN-83/B-02482, tablica 4"),
              std::string::npos);
}

TEST(WspolczynnikiTechnologiczne, BlednaTablicaZOpcji) {
    FolderPolecen f;
    zapisz(f / "zla.ini", "[3.1]\nDROBNE_ID_PONAD_0.67 = 1; x; 1\n");
    const Wynik w =
        uruchom(przyklad("pal_pojedynczy.vrn") + " --coefficients " + (f / "zla.ini"), true);
    EXPECT_EQ(w.status, 1);
    EXPECT_NE(w.wyjscie.find("zla.ini, wiersz 2: „x” nie jest liczbą."), std::string::npos)
        << w.wyjscie;
    EXPECT_EQ(
        uruchom(przyklad("pal_pojedynczy.vrn") + " --coefficients " + (f / "brak.ini")).status, 1);
}

} // namespace
} // namespace vireno
