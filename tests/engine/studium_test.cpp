// The pile study: each candidate is the normal run of the project with that pile, in the
// candidates' order whatever the threads.

#include "engine/studium.hpp"
#include "files/projekt_plik.hpp"
#include "generator_projektow.hpp"
#include "projekt_testowy.hpp"

#include <atomic>
#include <charconv>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <type_traits>

namespace vireno::test {
namespace {

const Separator sep = Separator::przecinek;
const std::nullopt_t bez = std::nullopt;

const TablicaWspolczynnikow& tablica() {
    return testy::tablica_programu();
}

// Every bit of a number, so that equal texts mean equal numbers.
std::string bity(double x) {
    char b[64];
    return std::string(b, std::to_chars(b, b + sizeof b, x, std::chars_format::hex).ptr);
}

// Every column of a results row as text.
std::vector<std::string> kolumny_wiersza(const WierszOutput& w) {
    std::vector<std::string> k;
    w.kolumny([&](const char* nazwa, const auto& pole) {
        using T = std::decay_t<decltype(pole)>;
        std::string t = nazwa + std::string("=");
        if constexpr (std::is_same_v<T, double>)
            t += bity(pole);
        else if constexpr (std::is_same_v<T, Real>)
            t += pole ? bity(*pole) : "-";
        else if constexpr (std::is_same_v<T, Calkowita>)
            t += pole ? std::to_string(*pole) : "-";
        else
            t += std::string(pole);
        k.push_back(std::move(t));
    });
    return k;
}

std::string opis(const std::optional<double>& x) {
    return x ? bity(*x) : "-";
}

// A result as text: everything a face of the study shows.
std::string opis(const WynikKandydata& w) {
    std::string t = std::to_string(w.kandydat.rodzaj) + "." +
                    std::to_string(w.kandydat.technologia) + " " + opis(w.kandydat.rozmiar) + " " +
                    opis(w.kandydat.rozmiar_podstawy) + " status " +
                    std::to_string(static_cast<int>(w.status));
    for (const auto& k : w.komunikaty)
        t += " | " + k;
    if (w.wiersz)
        for (const auto& k : kolumny_wiersza(*w.wiersz))
            t += " " + k;
    if (w.werdykt) t += " " + w.werdykt->tekst;
    for (const auto& x : {w.rozmiar, w.rozmiar_podstawy, w.wykorzystanie_Nt, w.wykorzystanie_Nw,
                          w.objetosc, w.metry_pali})
        t += " " + opis(x);
    return t;
}

// 0.40 m prefabricated driven pile in medium sand down to 20 m, 800 kN in compression.
Projekt jednego_pala(std::optional<double> Nt = 800, std::optional<double> Nw = bez) {
    Projekt p = projekt_testowy();
    ustaw_wymagania(p, Nt, Nw);
    return p;
}

// The bridge-abutment group of the examples, prefabricated driven piles at 1.80 m in
// 3.60 × 3.60 m: 10 m reaches 600 kN, but 23 such piles carry more than their replacement
// foundation there; 40 piles do at every length that reaches 800 kN.
Projekt grupy(int n, double Nt) {
    Projekt p;
    wczytaj_projekt(std::filesystem::path(VIRENO_EXAMPLES) / "grupa_tarcie_negatywne.vrn", p, 0.9,
                    1, sep);
    grupa(p, 1.8, 3.6, 3.6, n);
    ustaw_wymagania(p, Nt, bez);
    return p;
}

// What the command line and the window show after a normal run of the project: the one
// visible length.
WierszOutput zwykly_przebieg(const Projekt& p) {
    const Obliczenia o = uruchom(p);
    const auto widoczne = o.Output.widoczne();
    if (widoczne.size() != 1) throw std::logic_error("brak jednej długości");
    return widoczne.front();
}

TEST(Studium, PalProjektuDajeWynikZwyklegoPrzebiegu) {
    struct Przypadek {
        const char* opis;
        Projekt p;
    };
    Projekt z_analiza = jednego_pala(800, 300);
    z_analiza.RESULTS_LOAD_CAPACITY_ANALYSIS = true;
    const Przypadek przypadki[] = {
        {"pal pojedynczy, Nt", jednego_pala()},
        {"pal pojedynczy, Nt i Nw, warunki normowe", z_analiza},
        {"grupa, warunek fundamentu zastępczego przesuwa długość", grupy(23, 600)},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        const auto oczekiwane = kolumny_wiersza(zwykly_przebieg(c.p));
        // The project's own pile, also given by its own kind and size.
        const KandydatStudium wlasny = kandydat_projektu(c.p);
        KandydatStudium z_rozmiarem = wlasny;
        z_rozmiarem.rozmiar = na_liczbe(c.p.PILE_DIAMETER, sep);
        const auto wyniki = studium(c.p, tablica(), sep, {wlasny, z_rozmiarem});
        for (const WynikKandydata& w : wyniki) {
            ASSERT_EQ(w.status, StatusKandydata::ok);
            ASSERT_TRUE(w.wiersz);
            EXPECT_EQ(kolumny_wiersza(*w.wiersz), oczekiwane);
            EXPECT_EQ(w.werdykt.has_value(), c.p.RESULTS_LOAD_CAPACITY_ANALYSIS);
        }
    }
    EXPECT_DOUBLE_EQ(wartosc(zwykly_przebieg(grupy(23, 600)).Lc), 11);
}

// Over generated profiles, single piles and groups: every candidate is what the project gives
// with that pile typed in, as a user changing the kind and size would get it (the coefficient
// row then comes from the table): the same row, no length, or the same refusal.
TEST(Studium, KandydaciJakPalWpisanyWLosowychProjektach) {
    std::vector<KandydatStudium> kandydaci;
    for (int technologia : lista_technologii(pal_prefabrykowany))
        for (double d : {0.30, 0.35, 0.40, 0.45, 0.50})
            kandydaci.push_back({pal_prefabrykowany, technologia, d, bez});
    int ok = 0, bez_dlugosci = 0, odrzucone = 0;
    for (unsigned ziarno = 1; ziarno <= 40; ++ziarno) {
        Projekt p = Generator(ziarno).projekt();
        ustaw_wymagania(p, 800, bez);
        if (komunikat_wymagan(p)) continue;
        const auto wyniki = studium(p, tablica(), sep, kandydaci);
        for (const WynikKandydata& w : wyniki) {
            SCOPED_TRACE(std::to_string(ziarno) + ": " + opis(w));
            Projekt q = p;
            q.PILE_TYPE = w.kandydat.rodzaj;
            q.PILE_TECHNOLOGY = w.kandydat.technologia;
            q.PILE_DIAMETER = tekst(*w.kandydat.rozmiar, sep);
            q.wspolczynniki_projektu.reset();
            const std::vector<std::string> braki = sprawdz_kompletnosc(q);
            if (!braki.empty()) {
                EXPECT_EQ(w.status, StatusKandydata::odrzucony);
                EXPECT_EQ(w.komunikaty, braki);
                ++odrzucone;
                continue;
            }
            wyprowadz_parametry(q, tablica(), sep);
            const WynikObliczen r = oblicz(q, tablica(), sep);
            if (!r.walidacja.poprawny) {
                EXPECT_EQ(w.status, StatusKandydata::odrzucony);
                EXPECT_EQ(w.komunikaty, r.walidacja.komunikaty);
                ++odrzucone;
                continue;
            }
            const auto widoczne = r.obliczenia.Output.widoczne();
            if (r.obliczenia.brak_wymaganej_dlugosci) {
                EXPECT_EQ(w.status, StatusKandydata::brak_dlugosci);
                ++bez_dlugosci;
                continue;
            }
            ASSERT_EQ(w.status, StatusKandydata::ok);
            ASSERT_TRUE(w.wiersz);
            ASSERT_EQ(widoczne.size(), 1u);
            EXPECT_EQ(kolumny_wiersza(*w.wiersz), kolumny_wiersza(widoczne.front()));
            ++ok;
        }
    }
    // The generated profiles reach every outcome.
    EXPECT_GT(ok, 0);
    EXPECT_GT(bez_dlugosci + odrzucone, 0);
}

TEST(Studium, KandydaciOkOdrzuceniBezDlugosci) {
    struct Przypadek {
        const char* opis;
        Projekt p;
        KandydatStudium k;
        StatusKandydata status;
        std::string komunikat = {}; // the first message; for ok none
    };
    using S = StatusKandydata;
    const Przypadek przypadki[] = {
        {"pal projektu", jednego_pala(), {2, 1, 0.4, bez}, S::ok},
        {"inna technologia z tablicy", jednego_pala(), {2, 2, 0.4, bez}, S::ok},
        {"poszerzona podstawa", jednego_pala(), {2, 1, 0.4, 0.6}, S::ok},
        {"brak współczynników w tablicy",
         jednego_pala(),
         {5, 4, 0.6, bez},
         S::odrzucony,
         "Warstwa 1 (Piasek średni): brak współczynnika technologicznego Sp, Ss, Sw."},
        {"rozmiar zero",
         jednego_pala(),
         {2, 1, 0.0, bez},
         S::odrzucony,
         "Błędna średnica pala/długość boku pala. Średnica pala/długość boku pala musi być "
         "większa od zera."},
        {"podstawa nie większa od trzonu",
         jednego_pala(),
         {2, 1, 0.4, 0.4},
         S::odrzucony,
         "Błędna wartość poszerzonej średnicy pala. Poszerzona średnica pala musi być większa "
         "od 0,40m."},
        {"pal użytkownika bez własnych danych",
         jednego_pala(),
         {1, 1, bez, bez},
         S::odrzucony,
         "Nie określono współczynników technologicznych dla pala użytkownika."},
        {"pal użytkownika w innym rozmiarze",
         jednego_pala(),
         {1, 1, 0.4, bez},
         S::odrzucony,
         "Wymiary pala użytkownika określa jego przekrój (Parametry pala użytkownika), nie "
         "rozmiar studium."},
        {"nośności nie osiąga żadna długość",
         jednego_pala(1e5),
         {2, 1, 0.4, bez},
         S::brak_dlugosci,
         std::string(komunikat_brak_dlugosci)},
        {"grupa: warunek fundamentu zastępczego", grupy(23, 600), {2, 1, bez, bez}, S::ok},
        {"grupa: żadna długość nie spełnia obu warunków",
         grupy(40, 800),
         {2, 1, bez, bez},
         S::brak_dlugosci,
         std::string(komunikat_brak_dlugosci_grupy)},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        const WynikKandydata w = studium(c.p, tablica(), sep, {c.k}).front();
        EXPECT_EQ(w.status, c.status);
        if (c.status == S::ok) {
            ASSERT_TRUE(w.wiersz);
            EXPECT_FALSE(w.komunikaty.size() > 0 && w.komunikaty.back() == komunikat_brak_dlugosci);
            continue;
        }
        EXPECT_FALSE(w.wiersz);
        EXPECT_FALSE(w.objetosc);
        ASSERT_FALSE(w.komunikaty.empty());
        const auto& komunikaty = w.komunikaty;
        // No length: the run's warning closes the list; refused: validation's first message.
        EXPECT_EQ(c.status == S::brak_dlugosci ? komunikaty.back() : komunikaty.front(),
                  c.komunikat);
    }
}

// Volume and pile metres from the length found; utilisation as required over carried.
TEST(Studium, ObjetoscMetryWykorzystanie) {
    const Projekt p = jednego_pala(800, 200);
    const auto w = studium(p, tablica(), sep, {{2, 1, 0.4, bez}, {2, 1, 0.4, 0.6}});
    for (const WynikKandydata& k : w) {
        ASSERT_EQ(k.status, StatusKandydata::ok);
        const WierszOutput& r = *k.wiersz;
        const double Lc = wartosc(r.Lc);
        // The shaft of an expanded-base pile is still 0.40 × 0.40 m.
        EXPECT_DOUBLE_EQ(*k.objetosc, zaokraglij_0001(0.16 * Lc));
        EXPECT_DOUBLE_EQ(*k.metry_pali, Lc);
        EXPECT_DOUBLE_EQ(*k.wykorzystanie_Nt, zaokraglij_0001(800 / wartosc(r.Ntgr)));
        EXPECT_DOUBLE_EQ(*k.wykorzystanie_Nw, zaokraglij_0001(200 / wartosc(r.Nwgr)));
        EXPECT_LE(*k.wykorzystanie_Nt, 1);
    }
    EXPECT_EQ(w[1].rozmiar_podstawy, 0.6);
    // The wider base carries 800 kN on a pile no longer than the plain one.
    EXPECT_LE(wartosc(w[1].wiersz->Lc), wartosc(w[0].wiersz->Lc));

    const WynikKandydata g = studium(grupy(23, 600), tablica(), sep, {{2, 1, bez, bez}}).front();
    EXPECT_DOUBLE_EQ(*g.metry_pali, 23 * 11.0);
    EXPECT_FALSE(g.wykorzystanie_Nw);
}

TEST(Studium, WynikiNiezalezneOdLiczbyWatkow) {
    const Projekt p = grupy(9, 600);
    std::vector<KandydatStudium> k;
    for (const KandydatStudium& r : kandydaci_list(p))
        for (double d : {0.3, 0.35, 0.4, 0.5})
            k.push_back({r.rodzaj, r.technologia, d, bez});
    std::vector<std::string> jeden, wiele;
    for (const auto& w : studium(p, tablica(), sep, k, {1, nullptr, {}}))
        jeden.push_back(opis(w));
    for (const auto& w : studium(p, tablica(), sep, k, {4, nullptr, {}}))
        wiele.push_back(opis(w));
    EXPECT_EQ(jeden, wiele);
    ASSERT_EQ(jeden.size(), k.size());
    // The order is the candidates' own.
    EXPECT_EQ(jeden.front().rfind("2.1 ", 0), 0u);
    EXPECT_EQ(jeden.back().rfind("11.0 ", 0), 0u);
}

TEST(Studium, PostepIPrzerwanie) {
    const Projekt p = jednego_pala();
    const std::vector<KandydatStudium> k(6, {2, 1, 0.4, bez});
    std::vector<std::size_t> gotowe;
    OpcjeStudium opcje{3, nullptr, [&](std::size_t g, std::size_t n) {
                           EXPECT_EQ(n, 6u);
                           gotowe.push_back(g);
                       }};
    studium(p, tablica(), sep, k, opcje);
    EXPECT_EQ(gotowe, (std::vector<std::size_t>{1, 2, 3, 4, 5, 6}));

    const std::atomic<bool> przerwij{true};
    gotowe.clear();
    opcje.przerwij = &przerwij;
    for (const auto& w : studium(p, tablica(), sep, k, opcje))
        EXPECT_EQ(w.status, StatusKandydata::przerwany);
    EXPECT_TRUE(gotowe.empty());
}

// Capacity against length: every length of the candidate's own run, the one found among them;
// a pile that reaches no length still has its curve, a refused one none.
TEST(Studium, KrzywaNosnosciKazdejDlugosci) {
    const Projekt p = jednego_pala();
    const WynikKandydata w = studium(p, tablica(), sep, {kandydat_projektu(p)}).front();
    ASSERT_EQ(w.status, StatusKandydata::ok);
    const Obliczenia o = uruchom(p);
    ASSERT_EQ(w.krzywa.size(), o.Output.size());
    ASSERT_GT(w.krzywa.size(), 1u);
    std::size_t znaleziona = 0;
    for (std::size_t i = 0; i < w.krzywa.size(); ++i) {
        const WierszOutput& r = o.Output[i];
        EXPECT_EQ(w.krzywa[i], (PunktKrzywej{r.Z, r.Ntgr, r.Nwgr}));
        if (w.krzywa[i] == PunktKrzywej{w.wiersz->Z, w.wiersz->Ntgr, w.wiersz->Nwgr}) ++znaleziona;
    }
    EXPECT_EQ(znaleziona, 1u);

    EXPECT_FALSE(
        studium(jednego_pala(1e5), tablica(), sep, {{2, 1, 0.4, bez}}).front().krzywa.empty());
    EXPECT_TRUE(studium(p, tablica(), sep, {{2, 1, 0.0, bez}}).front().krzywa.empty());
}

// The piles whose table row lacks a coefficient the layers need are known before any run.
TEST(Studium, BrakWspolczynnikowKandydata) {
    const Projekt p = jednego_pala();
    EXPECT_FALSE(brak_wspolczynnikow(p, tablica(), sep, kandydat_projektu(p)));
    EXPECT_FALSE(brak_wspolczynnikow(p, tablica(), sep, {2, 2, bez, bez}));
    // The layer's class as its run derives it (medium sand), not as the file left it.
    EXPECT_EQ(brak_wspolczynnikow(p, tablica(), sep, {5, 4, bez, bez}),
              "Brak współczynników technologicznych: pozostałe grunty niespoiste, ID = 0,67 ÷ "
              "0,20: Sp, Ss, Sw.");
    EXPECT_EQ(studium(p, tablica(), sep, {{5, 4, bez, bez}}).front().status,
              StatusKandydata::odrzucony);
}

TEST(Studium, WymagaNosnosci) {
    Projekt p = projekt_testowy();
    ASSERT_TRUE(komunikat_wymagan(p));
    EXPECT_THROW(studium(p, tablica(), sep, {kandydat_projektu(p)}), std::invalid_argument);
    ustaw_wymagania(p, bez, 150.5);
    EXPECT_FALSE(komunikat_wymagan(p));
    EXPECT_EQ(p.RESULTS_SCOPE, 3);
    EXPECT_FALSE(p.RESULTS_MIN_NT_REQUIRED);
    EXPECT_DOUBLE_EQ(na_liczbe(p.RESULTS_MIN_NW_REQUIRED_VALUE, sep), 150.5);
}

TEST(Studium, KandydaciList) {
    Projekt p = projekt_testowy();
    const auto k = kandydaci_list(p);
    ASSERT_EQ(k.size(), pozycje_tablicy().size());
    EXPECT_EQ(k.front().rodzaj, pal_prefabrykowany);
    // The user pile has a section of its own only in a user-pile project.
    p.PILE_TYPE = pal_uzytkownika;
    const auto u = kandydaci_list(p);
    ASSERT_EQ(u.size(), k.size() + 8);
    EXPECT_EQ(u.front().rodzaj, pal_uzytkownika);
}

} // namespace
} // namespace vireno::test
