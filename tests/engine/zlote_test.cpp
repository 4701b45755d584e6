// Golden results: every column of every table, the run values and the verdict of the examples
// and of generated projects, written with the shortest digits that read back to the same
// double, compared with the files under fixtures/engine/zlote. A change that is meant to leave
// the numbers alone (speed, structure) must leave these files untouched; a change of results
// regenerates them (VIRENO_ZLOTE_ZAPISZ=1) and shows the difference in review.

#include "engine/etapy.hpp"
#include "files/projekt_plik.hpp"
#include "generator_projektow.hpp"
#include "model/walidacja.hpp"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <type_traits>

namespace vireno::test {
namespace {

const std::filesystem::path katalog_zlotych =
    std::filesystem::path(VIRENO_FIXTURES) / "engine" / "zlote";

void liczba(std::string& s, double x) {
    char bufor[64];
    const auto w = std::to_chars(bufor, bufor + sizeof bufor, x);
    s.append(bufor, w.ptr);
}
void liczba(std::string& s, int x) {
    s += std::to_string(x);
}

// Every column kind the rows hold; a kind not listed here stops the build instead of being
// skipped.
template <class T> void kolumna(std::string& s, const T& v) {
    if constexpr (std::is_same_v<T, double>) {
        liczba(s, v);
    } else if constexpr (std::is_same_v<T, std::string_view>) {
        s += v.empty() ? std::string_view("-") : v;
    } else if constexpr (requires {
                             v.has_value();
                             *v;
                         }) {
        if (v.has_value())
            liczba(s, *v);
        else
            s += '-';
    } else {
        static_assert(!sizeof(T), "a column kind the golden files do not write");
    }
}

template <class Wiersze> void tabela(std::string& s, const char* nazwa, const Wiersze& wiersze) {
    s += '[';
    s += nazwa;
    s += "]\n";
    bool naglowek = true;
    for (const auto& w : wiersze) {
        if (naglowek) {
            w.kolumny([&](const char* k, const auto&) { (s += k) += ' '; });
            s.back() = '\n';
            naglowek = false;
        }
        w.kolumny([&](const char*, const auto& v) { kolumna(s, v), s += '\t'; });
        s.back() = '\n';
    }
}

void wartosc_przebiegu(std::string& s, const char* nazwa, double x) {
    (s += nazwa) += ' ';
    liczba(s, x);
    s += '\n';
}

// The run of a project whose layer parameters are derived.
std::string zapis(const Projekt& p) {
    std::string s;
    const WynikObliczen w = oblicz(p, testy::tablica_programu(), Separator::przecinek);
    if (!w.walidacja.poprawny) {
        s += "invalid\n";
        for (const auto& k : w.walidacja.komunikaty)
            s += k + '\n';
        return s;
    }
    const Obliczenia& o = w.obliczenia;
    tabela(s, "Basic", o.Basic);
    tabela(s, "Calc", o.Calc);
    tabela(s, "Output", o.Output);
    tabela(s, "Graph", o.Graph);
    const auto widoczne = o.Output.widoczne();
    s += "[run]\nvisible " + std::to_string(widoczne.data() - &*o.Output.begin()) + ' ' +
         std::to_string(widoczne.size()) + '\n';
    wartosc_przebiegu(s, "srednica", o.srednica);
    wartosc_przebiegu(s, "srednica_sprowadzona", o.srednica_sprowadzona);
    wartosc_przebiegu(s, "pole_podstawy", o.pole_podstawy);
    wartosc_przebiegu(s, "obwod_trzonu", o.obwod_trzonu);
    s += "srednica_wewnetrzna_rury ";
    kolumna(s, o.srednica_wewnetrzna_rury);
    s += '\n';
    wartosc_przebiegu(s, "wsp_m", o.wsp_m);
    wartosc_przebiegu(s, "rozstaw_pali", o.rozstaw_pali);
    wartosc_przebiegu(s, "szerokosc_grupy", o.szerokosc_grupy);
    wartosc_przebiegu(s, "dlugosc_grupy", o.dlugosc_grupy);
    s += "liczba_pali " + std::to_string(o.liczba_pali) + '\n';
    wartosc_przebiegu(s, "pole_fundamentu_zastepczego", o.pole_fundamentu_zastepczego);
    wartosc_przebiegu(s, "obwod_fundamentu_zastepczego", o.obwod_fundamentu_zastepczego);
    wartosc_przebiegu(s, "spag_podloza", o.spag_podloza);
    wartosc_przebiegu(s, "spag_nasypu", o.spag_nasypu);
    wartosc_przebiegu(s, "spag_tarcia_negatywnego", o.spag_tarcia_negatywnego);
    wartosc_przebiegu(s, "gamma_nad_woda", o.gamma_nad_woda);
    wartosc_przebiegu(s, "wysokosc_zastepcza", o.wysokosc_zastepcza);
    wartosc_przebiegu(s, "poziom_interpolacji", o.poziom_interpolacji);
    wartosc_przebiegu(s, "poczatek_siatki", o.poczatek_siatki);
    wartosc_przebiegu(s, "krok_siatki", o.krok_siatki);
    wartosc_przebiegu(s, "skala_q", o.skala_q);
    wartosc_przebiegu(s, "glebokosc_q_fz", o.glebokosc_q_fz);
    if (p.RESULTS_LOAD_CAPACITY_ANALYSIS && !widoczne.empty()) {
        const Werdykt v = werdykt(widoczne.back(), Separator::przecinek);
        s += "[verdict]\n" + v.tekst + '\n';
        s += v.kolor == Kolor::czerwony ? "red" : "black";
        s += v.kolor_uwagi_grupy == Kolor::czerwony ? " red\n" : " black\n";
    }
    return s;
}

// Compares with the golden file, or writes it when asked to regenerate.
void porownaj(const std::string& nazwa, const std::string& wynik) {
    const auto plik = katalog_zlotych / (nazwa + ".txt");
    if (std::getenv("VIRENO_ZLOTE_ZAPISZ")) {
        std::filesystem::create_directories(katalog_zlotych);
        std::ofstream(plik, std::ios::binary) << wynik;
        return;
    }
    std::ifstream we(plik, std::ios::binary);
    ASSERT_TRUE(we) << plik;
    std::stringstream zloty;
    zloty << we.rdbuf();
    if (zloty.str() == wynik) return;
    // The first differing line says which table, row and column moved.
    std::istringstream a(zloty.str()), b(wynik);
    std::string la, lb, sekcja;
    for (int nr = 1;; ++nr) {
        const bool ja = static_cast<bool>(std::getline(a, la)),
                   jb = static_cast<bool>(std::getline(b, lb));
        if (!ja && !jb) break;
        if (la.starts_with('[')) sekcja = la;
        if (la != lb || ja != jb) {
            ADD_FAILURE() << plik << " line " << nr << " " << sekcja << "\n golden: " << la
                          << "\n now:    " << lb;
            break;
        }
    }
}

TEST(Zlote, PrzykladyJakWierszPolecen) {
    for (const char* nazwa : {"grupa_tarcie_negatywne", "pal_pojedynczy", "niepoprawny"}) {
        SCOPED_TRACE(nazwa);
        Projekt p;
        wczytaj_projekt(std::filesystem::path(VIRENO_EXAMPLES) / (std::string(nazwa) + ".vrn"), p,
                        0.9, 1, Separator::przecinek);
        std::string wynik;
        for (const auto& k : sprawdz_kompletnosc(p))
            wynik += "incomplete " + k + '\n';
        if (wynik.empty()) {
            wyprowadz_parametry(p, testy::tablica_programu(), Separator::przecinek);
            wynik = zapis(p);
        }
        porownaj(std::string("przyklad_") + nazwa, wynik);
    }
}

// The generator derives the layer parameters itself.
TEST(Zlote, WygenerowaneProjekty) {
    Generator g(20261216);
    int zapisanych = 0;
    for (int proba = 0; zapisanych < 30 && proba < 1000; ++proba) {
        const Projekt p = g.projekt();
        std::string wynik;
        try {
            wynik = zapis(p);
        } catch (const NaruszenieZalozen& e) {
            wynik = std::string("assumption ") + e.what() + '\n';
        }
        // Mostly valid projects, with a few refused ones to keep the messages covered.
        if (wynik.starts_with("invalid") && proba % 5 != 0) continue;
        SCOPED_TRACE(proba);
        char nazwa[32];
        std::snprintf(nazwa, sizeof nazwa, "losowy_%02d", zapisanych++);
        porownaj(nazwa, wynik);
    }
    EXPECT_EQ(zapisanych, 30);
}

} // namespace
} // namespace vireno::test
