// The example projects compute as the command line computes them.

#include "../wspolne/tablica_programu.hpp"
#include "engine/wyniki_pliku.hpp"
#include "files/projekt_plik.hpp"
#include "projekt_testowy.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace vireno::test {
namespace {

TEST(Przyklady, KazdyPoprawnyPrzykladDajeWyniki) {
    const std::filesystem::path katalog(VIRENO_EXAMPLES);
    if (!std::filesystem::is_directory(katalog)) GTEST_SKIP() << "no examples";
    int poprawnych = 0;
    for (const auto& e : std::filesystem::directory_iterator(katalog)) {
        if (e.path().extension() != ".vrn") continue;
        SCOPED_TRACE(e.path().filename().string());
        Projekt p;
        wczytaj_projekt(e.path(), p, 0.9, 1, Separator::przecinek);
        wyprowadz_parametry(p, testy::tablica_programu(), Separator::przecinek);
        const WynikObliczen w = oblicz(p, testy::tablica_programu(), Separator::przecinek);
        if (!w.walidacja.poprawny) {
            EXPECT_FALSE(w.walidacja.komunikaty.empty());
            continue;
        }
        ++poprawnych;
        EXPECT_FALSE(w.obliczenia.Output.widoczne().empty());
        EXPECT_EQ(wyniki_do_pliku(w.obliczenia).size(), w.obliczenia.Output.widoczne().size());
    }
    EXPECT_GT(poprawnych, 0);
}

// A number as the results grid shows it (two decimals, the shipped precision), read back.
double pokazana(Real x) {
    return na_liczbe(liczba_na_tekst(2, wartosc(x), Separator::przecinek), Separator::przecinek);
}

struct Sprawdzone {
    int wiersze = 0;
    int z_tarciem = 0;      // rows with Tn < 0
    int rura_z_tarciem = 0; // of them, rows whose a2 reduces the shaft
};

// The formula lines beside the results, applied to the numbers shown, give the capacities
// shown: Nt = m·(a1·Np+a2·Ns)+Tn and Ntgr = m·m2·(a1·Np+m1·a2·Ns)+mn·Tn, Tn ≤ 0 (a1 = a2 = 1
// except for the open pipe, whose Tn already carries a2).
void sprawdz_wzory(const Projekt& p, const Obliczenia& o, Sprawdzone& s) {
    const double m = pokazana(o.wsp_m);
    for (const WierszOutput& w : o.Output.widoczne()) {
        const WierszCalc* c = o.Calc.dokladny(w.Z);
        ASSERT_NE(c, nullptr) << w.Z;
        const double Np = pokazana(w.Np), Ns = pokazana(w.Ns), Tn = pokazana(w.Tn);
        const double a1 = pokazana(c->A1), a2 = pokazana(c->A2);
        EXPECT_LE(Tn, 0) << "Z = " << w.Z;
        EXPECT_NEAR(m * (a1 * Np + a2 * Ns) + Tn, pokazana(w.Nt), 0.01) << "Z = " << w.Z;
        if (p.PILE_GROUP == 1) {
            const double m1 = pokazana(c->M1), m2 = pokazana(c->M2), mn = pokazana(c->Mn);
            EXPECT_NEAR(m * m2 * (a1 * Np + m1 * a2 * Ns) + mn * Tn, pokazana(w.Ntgr), 0.01)
                << "Z = " << w.Z;
        }
        ++s.wiersze;
        if (Tn < 0) ++s.z_tarciem;
        if (Tn < 0 && a2 < 1) ++s.rura_z_tarciem;
    }
}

TEST(Przyklady, WzoryZgodneZPokazanymiLiczbami) {
    const std::filesystem::path fixtures(VIRENO_FIXTURES);
    std::vector<std::filesystem::path> projekty{fixtures / "office" / "rura_otwarta.vrn",
                                                fixtures / "reports" / "pal_uzytkownika_grupa.vrn"};
    for (const auto& e : std::filesystem::directory_iterator(VIRENO_EXAMPLES))
        if (e.path().extension() == ".vrn") projekty.push_back(e.path());
    Sprawdzone s;
    for (const auto& plik : projekty) {
        SCOPED_TRACE(plik.filename().string());
        Projekt p;
        wczytaj_projekt(plik, p, 0.9, 1, Separator::przecinek);
        // The open pipe once more with negative friction over its first layer, in a group.
        const bool rura = p.PILE_TYPE == pal_rura_otwarta;
        for (int wariant = 0; wariant < (rura ? 2 : 1); ++wariant) {
            Projekt q = p;
            if (wariant == 1) {
                q.NEGATIVE_FRICTION = 1;
                q.NEGATIVE_FRICTION_NO = "1";
                grupa(q, 1.2, 3.6, 2.4, 6);
            }
            wyprowadz_parametry(q, testy::tablica_programu(), Separator::przecinek);
            const WynikObliczen w = oblicz(q, testy::tablica_programu(), Separator::przecinek);
            if (!w.walidacja.poprawny) continue;
            sprawdz_wzory(q, w.obliczenia, s);
        }
    }
    EXPECT_GT(s.wiersze, 30);
    EXPECT_GT(s.z_tarciem, 0);
    EXPECT_GT(s.rura_z_tarciem, 0);
}

} // namespace
} // namespace vireno::test
