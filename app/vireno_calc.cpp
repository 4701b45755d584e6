// vireno-calc: opens a project as the desktop program does, checks it, derives the layer
// parameters, validates, and prints the results. Exit status: 0 valid, 1 unreadable file,
// 2 validation failed, 3 a number that does not convert.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "files/blad_pliku.hpp"
#include "files/projekt_plik.hpp"
#include "files/ustawienia.hpp"
#include "model/liczby.hpp"
#include "model/parametry.hpp"
#include "model/projekt.hpp"
#include "model/walidacja.hpp"

namespace vireno {
namespace {

enum Status { poprawny = 0, blad_pliku = 1, niepoprawny = 2, blad_konwersji = 3 };

struct Opcje {
    std::string projekt;
    std::string separator = ",";
    bool json = false;
    std::string ustawienia;
};

nlohmann::ordered_json wartosc(const std::optional<double>& x) {
    return x ? nlohmann::ordered_json(*x) : nlohmann::ordered_json(nullptr);
}
nlohmann::ordered_json wartosc(const std::optional<int>& x) {
    return x ? nlohmann::ordered_json(*x) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json warstwy_json(const TabelaInput& input) {
    nlohmann::ordered_json tabela = nlohmann::ordered_json::array();
    for (const Warstwa& w : input) {
        tabela.push_back({
            {"Nr", w.Nr},
            {"Nazwa", w.Nazwa},
            {"H", wartosc(w.H)},
            {"IDIL", wartosc(w.IDIL)},
            {"Gm", wartosc(w.Gm)},
            {"Gamma", wartosc(w.Gamma)},
            {"Gamma_p", wartosc(w.Gamma_p)},
            {"Q", wartosc(w.Q)},
            {"T", wartosc(w.T)},
            {"Tn", wartosc(w.Tn)},
            {"Sp", wartosc(w.Sp)},
            {"Ss", wartosc(w.Ss)},
            {"Sw", wartosc(w.Sw)},
            {"ZmianaGamma", wartosc(w.ZmianaGamma)},
            {"ZmianaGamma_p", wartosc(w.ZmianaGamma_p)},
            {"ZmianaQ", wartosc(w.ZmianaQ)},
            {"ZmianaT", wartosc(w.ZmianaT)},
            {"ZmianaTn", wartosc(w.ZmianaTn)},
            {"ZmianaSp", wartosc(w.ZmianaSp)},
            {"ZmianaSs", wartosc(w.ZmianaSs)},
            {"ZmianaSw", wartosc(w.ZmianaSw)},
            {"WystepujeTn", wartosc(w.WystepujeTn)},
        });
    }
    return tabela;
}

// A cell as the parameter grid shows it: empty when not given, else with its decimals.
std::string komorka(const std::optional<double>& x, int miejsca, Separator sep) {
    return x ? liczba_na_tekst(miejsca, *x, sep) : std::string();
}

// Pads to a width counted in characters, not bytes (soil names hold Polish letters).
std::string do_szerokosci(const std::string& t, std::size_t szerokosc, bool do_lewej) {
    std::size_t znaki = 0;
    for (unsigned char c : t)
        if ((c & 0xC0) != 0x80) ++znaki;
    const std::string wypelnienie(znaki < szerokosc ? szerokosc - znaki : 0, ' ');
    return do_lewej ? t + wypelnienie : wypelnienie + t;
}

void drukuj_warstwy(const TabelaInput& input, Separator sep) {
    struct Kolumna {
        const char* naglowek;
        std::optional<double> Warstwa::*pole;
        int miejsca;
    };
    const Kolumna kolumny[] = {
        {"Z", &Warstwa::H, 2},      {"ID/IL", &Warstwa::IDIL, 2},  {"γm", &Warstwa::Gm, 2},
        {"γ", &Warstwa::Gamma, 1},  {"γ'", &Warstwa::Gamma_p, 1}, {"q", &Warstwa::Q, 0},
        {"t", &Warstwa::T, 0},      {"tn", &Warstwa::Tn, 0},       {"Sp", &Warstwa::Sp, 2},
        {"Ss", &Warstwa::Ss, 2},    {"Sw", &Warstwa::Sw, 2},
    };
    std::string wiersz = do_szerokosci("Nr", 3, false) + "  " + do_szerokosci("Nazwa", 25, true);
    for (const auto& k : kolumny) wiersz += do_szerokosci(k.naglowek, 8, false);
    std::cout << wiersz << '\n';
    for (const Warstwa& w : input) {
        wiersz = do_szerokosci(std::to_string(w.Nr), 3, false) + "  " +
                 do_szerokosci(w.Nazwa, 25, true);
        for (const auto& k : kolumny)
            wiersz += do_szerokosci(komorka(w.*k.pole, k.miejsca, sep), 8, false);
        std::cout << wiersz << '\n';
    }
}

void drukuj(bool json, bool valid, const std::vector<std::string>& komunikaty,
            const TabelaInput* input, Separator sep) {
    if (json) {
        nlohmann::ordered_json wynik = {{"valid", valid},
                                {"messages", komunikaty},
                                {"input", input ? warstwy_json(*input) : nlohmann::ordered_json::array()}};
        std::cout << wynik.dump(1) << '\n';
        return;
    }
    if (input) drukuj_warstwy(*input, sep);
    for (const auto& k : komunikaty) std::cout << k << '\n';
}

int uruchom(const Opcje& o) {
    const Separator sep = o.separator == "." ? Separator::kropka : Separator::przecinek;
    const UstawieniaStartowe start = o.ustawienia.empty()
                                         ? ustawienia_wbudowane()
                                         : ustawienia_startowe(Ustawienia(o.ustawienia), sep);
    Projekt p;
    wczytaj_projekt(o.projekt, p, start.wsp_q_t, start.analysis, sep);

    // As opening the calculation tab: the completeness check, then the derivation.
    const std::vector<std::string> braki = sprawdz_kompletnosc(p);
    if (!braki.empty()) {
        drukuj(o.json, false, braki, nullptr, sep);
        return niepoprawny;
    }
    wyprowadz_parametry(p, sep);

    const WynikWalidacji walidacja = waliduj(p, sep);
    drukuj(o.json, walidacja.poprawny, walidacja.komunikaty, &p.Input, sep);
    return walidacja.poprawny ? poprawny : niepoprawny;
}

} // namespace
} // namespace vireno

int main(int argc, char** argv) {
    using namespace vireno;
    CLI::App app{"Vireno - nośność pali fundamentowych (wiersz poleceń)"};
    Opcje o;
    app.add_option("projekt", o.projekt, "Plik projektu (.vrn)")->required();
    app.add_option("--separator", o.separator, "Separator dziesiętny wyników: , lub .")
        ->check(CLI::IsMember({",", "."}));
    app.add_flag("--json", o.json, "Wyniki w formacie JSON");
    app.add_option("--settings", o.ustawienia,
                   "Plik ustawień setup.ini (bez niego: ustawienia domyślne)");
    CLI11_PARSE(app, argc, argv);

    try {
        return uruchom(o);
    } catch (const BladPliku& b) {
        std::cerr << b.what() << '\n';
        return blad_pliku;
    } catch (const BladKonwersji& b) {
        std::cerr << b.what() << '\n';
        if (o.json)
            std::cout << nlohmann::ordered_json{{"valid", false},
                                        {"error", "conversion"},
                                        {"messages", nlohmann::ordered_json::array()}}
                             .dump()
                      << '\n';
        return blad_konwersji;
    }
}
