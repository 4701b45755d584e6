// Generated valid projects: every run ends and leaves ordered, finite tables whose results
// keep the invariants of the method.

#include "../wspolne/tablica_programu.hpp"
#include "generator_projektow.hpp"
#include "model/walidacja.hpp"
#include "reports/tresc_raportu.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace vireno::test {
namespace {

// kolumny visits every column of a row. Plain doubles must be finite; Real columns must be empty
// or finite, and their message adds the row's Z. Depths must rise strictly when scisle is set and
// otherwise must not fall.
template <class Wiersz>
void sprawdz_tabele(const Tabela<Wiersz>& t, const char* nazwa, bool scisle) {
    for (std::size_t i = 0; i < t.size(); ++i) {
        t[i].kolumny([&](std::string_view kolumna, const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, double>) {
                EXPECT_TRUE(std::isfinite(v)) << nazwa << " " << kolumna;
            } else if constexpr (std::is_same_v<T, Real>) {
                EXPECT_TRUE(!v || std::isfinite(*v)) << nazwa << " " << kolumna << " " << t[i].Z;
            }
        });
        if (i > 0) {
            if (scisle)
                EXPECT_LT(t[i - 1].Z, t[i].Z) << nazwa;
            else
                EXPECT_LE(t[i - 1].Z, t[i].Z) << nazwa;
        }
    }
}

TEST(Losowe, PoprawneProjektyDajaSkonczoneUporzadkowaneTabele) {
    // A fixed seed makes the 3000 projects the same on every run, so a failing project number can
    // be reproduced.
    Generator g(20240611);
    int poprawnych = 0;
    for (int proba = 0; proba < 3000; ++proba) {
        const Projekt p = g.projekt();
        WynikObliczen w;
        try {
            // NaruszenieZalozen means a project passed validation and then broke an engine
            // assumption. The failure lists each layer's name and H with the head, cap and water
            // fields, and the loop moves on.
            w = oblicz(p, testy::tablica_programu(), Separator::przecinek);
        } catch (const NaruszenieZalozen& e) {
            std::string opis;
            for (const auto& w : p.Input)
                opis += w.Nazwa + " " + std::to_string(*w.H) + "; ";
            ADD_FAILURE() << "validated project breaks an assumption: " << e.what() << " | " << opis
                          << "zh " << p.PILE_HEAD_Z << " lz " << p.PILE_HEAD_IN_FOUNDATION
                          << " woda " << p.GROUND_WATER_Z << " " << wartosc(p.GROUND_WATER);
            continue;
        }
        // Projects refused by validation are skipped; at least 300 must pass so that the checks
        // below cover real runs.
        if (!w.walidacja.poprawny) continue;
        ++poprawnych;
        const Obliczenia& o = w.obliczenia;
        SCOPED_TRACE("project " + std::to_string(proba));
        sprawdz_tabele(o.Basic, "Basic", true);
        sprawdz_tabele(o.Calc, "Calc", true);
        sprawdz_tabele(o.Output, "Output", true);
        sprawdz_tabele(o.Graph, "Graph", true);
        ASSERT_FALSE(o.Calc.empty());
        // Calc never goes past spag_podloza by more than 1 mm.
        EXPECT_LE(o.Calc.back().Z, o.spag_podloza + 0.001);
        // The friction sums are never positive and m1 stays within the table's range of 0.45 to
        // 1.0; a1 is non-negative and a2 at most 1.
        for (const auto& c : o.Calc) {
            EXPECT_LE(wartosc(c.Tnsum), 0);
            EXPECT_LE(wartosc(c.TnsumFz), 0);
            EXPECT_GE(wartosc(c.M1), 0.45);
            EXPECT_LE(wartosc(c.M1), 1.0);
            EXPECT_GE(wartosc(c.A1), 0.0);
            EXPECT_LE(wartosc(c.A2), 1.0);
        }
        // zh is rounded to 0.01 like the table depths, so every Output row must lie strictly below
        // it.
        const double zh = zaokraglij_001(na_liczbe(p.PILE_HEAD_Z, Separator::przecinek));
        for (const auto& r : o.Output) {
            EXPECT_GT(r.Z, zh);
            EXPECT_LE(wartosc(r.Tn), 0);
            const double Lc = wartosc(r.Lc);
            EXPECT_DOUBLE_EQ(Lc, std::round(Lc)) << r.Z;
            // NNtgr is filled exactly when the project is a group.
            EXPECT_EQ(r.NNtgr.has_value(), p.PILE_GROUP == 1);
            // What the window says and what the grid, charts and reports paint red agree, and
            // a length carrying nothing is never called correct.
            if (p.RESULTS_LOAD_CAPACITY_ANALYSIS) {
                const Werdykt v = werdykt(r, Separator::przecinek);
                EXPECT_EQ(v.kolor == Kolor::czerwony, dlugosc_niepoprawna(r)) << r.Z;
                // The capacity checked is Ntgr for a group and Nt otherwise. rfind(..., 0) == 0
                // tests that the verdict text starts with NIEPOPRAWNA.
                if (wartosc(p.PILE_GROUP == 1 ? r.Ntgr : r.Nt) <= 0) {
                    EXPECT_EQ(v.tekst.rfind("NIEPOPRAWNA", 0), 0u) << r.Z << " " << v.tekst;
                }
            }
        }
        const auto widoczne = o.Output.widoczne();
        // Scope 3 with a required minimum shows at most one length.
        if (p.RESULTS_SCOPE == 3 && (p.RESULTS_MIN_NT_REQUIRED || p.RESULTS_MIN_NW_REQUIRED)) {
            EXPECT_LE(widoczne.size(), 1u);
            // The length found for a group passes the group check in every required direction;
            // without one, the run says why.
            for (const auto& r : widoczne) {
                if (p.PILE_GROUP == 1 && p.RESULTS_MIN_NT_REQUIRED) {
                    EXPECT_EQ(r.Warunek4, 0);
                }
                if (p.PILE_GROUP == 1 && p.RESULTS_MIN_NW_REQUIRED) {
                    EXPECT_EQ(r.Warunek5, 0);
                }
            }
            // brak_wymaganej_dlugosci is set exactly when no length is shown, and the explanation
            // must be the last warning.
            EXPECT_EQ(o.brak_wymaganej_dlugosci, widoczne.empty());
            if (widoczne.empty()) {
                EXPECT_EQ(o.ostrzezenia.back(), komunikat_braku_dlugosci(o));
            }
        }
        // Scope 1 shows every Output row.
        if (p.RESULTS_SCOPE == 1) {
            EXPECT_EQ(widoczne.size(), o.Output.size());
        }
        if (!widoczne.empty()) {
            EXPECT_FALSE(werdykt(widoczne.back(), Separator::przecinek).tekst.empty());
        }
        if (!o.Output.empty()) {
            // Whenever there are results, the chart starts at the head depth.
            EXPECT_EQ(o.Graph.front().Z, zh);
        }
    }
    EXPECT_GT(poprawnych, 300);
}

} // namespace
} // namespace vireno::test
