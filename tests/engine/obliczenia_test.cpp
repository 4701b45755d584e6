// The driver: validation first, the project only read, runs independent of each other.

#include "../wspolne/tablica_programu.hpp"
#include "projekt_testowy.hpp"

#include <cfenv>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <thread>

namespace vireno::test {
namespace {

// Every column of every table, as text, for comparing whole runs.
std::string zrzut(const Obliczenia& o) {
    // to_string prints doubles with six decimals, so two dumps compare at that precision. Empty
    // Real columns print as "-", and the visible Output depths are appended at the end.
    std::string s;
    auto kolumna = [&](std::string_view nazwa, const auto& v) {
        using T = std::decay_t<decltype(v)>;
        s += nazwa;
        s += '=';
        if constexpr (std::is_same_v<T, double>)
            s += std::to_string(v);
        else if constexpr (std::is_same_v<T, std::string_view>)
            s += v;
        else
            s += v ? std::to_string(*v) : "-";
        s += ' ';
    };
    auto tabela = [&](const auto& t) {
        for (const auto& w : t) {
            w.kolumny(kolumna);
            s += '\n';
        }
    };
    tabela(o.Basic);
    tabela(o.Calc);
    tabela(o.Output);
    tabela(o.Graph);
    for (const auto& w : o.Output.widoczne())
        s += std::to_string(w.Z) + ' ';
    return s;
}

Projekt przyklad(Separator s) {
    Projekt p = projekt_testowy({{"Torf", 2, 0.0},
                                 {"Piasek drobny", 5.5, 0.45},
                                 {"Glina", 9.25, 0.3},
                                 {"Piasek średni", 25, 0.7}},
                                s);
    p.NEGATIVE_FRICTION = 1;
    p.NEGATIVE_FRICTION_NO = "2";
    p.GROUND_WATER = 1;
    p.GROUND_WATER_Z = tekst(3.2, s);
    p.PILE_HEAD_Z = tekst(1.35, s);
    p.PILE_HEAD_IN_FOUNDATION = tekst(0.4, s);
    p.RESULTS_LOAD_CAPACITY_ANALYSIS = true;
    grupa(p, 1.2, 3.6, 2.4, 6, s);
    return p;
}

// The separator affects only how text is read, so both dumps must match.
TEST(Obliczenia, ObaSeparatoryDajaTeSameLiczby) {
    EXPECT_EQ(zrzut(uruchom(przyklad(Separator::przecinek), Separator::przecinek)),
              zrzut(uruchom(przyklad(Separator::kropka), Separator::kropka)));
}

// A reference run comes first, then two runs in parallel, one per separator; any state leaking
// between runs would show as a differing dump.
TEST(Obliczenia, DwaPrzebiegiWDwochWatkachSieNieSpotykaja) {
    const std::string wzor = zrzut(uruchom(przyklad(Separator::przecinek)));
    std::string a, b;
    std::thread t1([&] { a = zrzut(uruchom(przyklad(Separator::przecinek))); });
    std::thread t2([&] { b = zrzut(uruchom(przyklad(Separator::kropka), Separator::kropka)); });
    t1.join();
    t2.join();
    EXPECT_EQ(a, wzor);
    EXPECT_EQ(b, wzor);
}

// This overload of oblicz needs wyprowadz_parametry first, as uruchom does. A second run into the
// same Obliczenia must replace its tables, not append to them.
TEST(Obliczenia, PowtorzonyPrzebiegNaTymSamymObiekcie) {
    Projekt p = przyklad(Separator::przecinek);
    wyprowadz_parametry(p, testy::tablica_programu(), Separator::przecinek);
    Obliczenia o;
    ASSERT_TRUE(oblicz(o, p, testy::tablica_programu(), Separator::przecinek).poprawny);
    const std::string pierwszy = zrzut(o);
    ASSERT_TRUE(oblicz(o, p, testy::tablica_programu(), Separator::przecinek).poprawny);
    EXPECT_EQ(zrzut(o), pierwszy);
}

// Validation fails on PILE_TYPE 0 with the message asking for the pile kind, and o keeps the first
// run's results unchanged.
TEST(Obliczenia, NiepoprawnyProjektZostawiaPoprzednieWyniki) {
    Projekt p = przyklad(Separator::przecinek);
    wyprowadz_parametry(p, testy::tablica_programu(), Separator::przecinek);
    Obliczenia o;
    ASSERT_TRUE(oblicz(o, p, testy::tablica_programu(), Separator::przecinek).poprawny);
    const std::string przed = zrzut(o);
    p.PILE_TYPE = 0;
    const WynikWalidacji w = oblicz(o, p, testy::tablica_programu(), Separator::przecinek);
    EXPECT_FALSE(w.poprawny);
    EXPECT_NE(std::find(w.komunikaty.begin(), w.komunikaty.end(), "Określ rodzaj pala."),
              w.komunikaty.end());
    EXPECT_EQ(zrzut(o), przed);
}

// A single pile uses a spacing of 100 whether the field is empty or "1,5", and the field's text is
// left as typed.
TEST(Obliczenia, PalPojedynczyLiczyRozstaw100BezZmianyProjektu) {
    for (const char* rozstaw : {"", "1,5"}) {
        Projekt p = projekt_testowy({{"Piasek średni", 20, 0.3}});
        p.PILE_GROUP_DISTANCE = rozstaw;
        wyprowadz_parametry(p, testy::tablica_programu(), Separator::przecinek);
        const WynikObliczen w = oblicz(p, testy::tablica_programu(), Separator::przecinek);
        ASSERT_TRUE(w.walidacja.poprawny);
        EXPECT_DOUBLE_EQ(w.obliczenia.rozstaw_pali, 100);
        EXPECT_EQ(p.PILE_GROUP_DISTANCE, rozstaw);
    }
}

// oblicz throws BladKonwersji here, and both text fields still equal the copy taken before the
// call.
TEST(Obliczenia, BladKonwersjiNieZmieniaProjektu) {
    Projekt p = projekt_testowy();
    p.PILE_INTERPOLATION_LEVEL = 3;
    p.PILE_INTERPOLATION_LEVEL_Z = "1,2,3";
    p.PILE_GROUP_DISTANCE = "2,0";
    wyprowadz_parametry(p, testy::tablica_programu(), Separator::przecinek);
    const Projekt kopia = p;
    EXPECT_THROW(oblicz(p, testy::tablica_programu(), Separator::przecinek), BladKonwersji);
    EXPECT_EQ(p.PILE_GROUP_DISTANCE, kopia.PILE_GROUP_DISTANCE);
    EXPECT_EQ(p.PILE_INTERPOLATION_LEVEL_Z, kopia.PILE_INTERPOLATION_LEVEL_Z);
}

// A layer value that is not a number (no file or field gives one, a caller of the engine may)
// never reaches a result: the run is refused and computes nothing. What the checks of the
// inputs would let through is caught after the stages, the table and column named.
TEST(Obliczenia, WynikNieskonczonyOdrzucony) {
    // Each setter writes NaN, +∞ or −∞ into the first layer; Q also gets ZmianaQ = 1 so the typed
    // value is used. All fifteen combinations must be refused and leave Output empty.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (auto zmiana : std::initializer_list<void (*)(Warstwa&, double)>{
             [](Warstwa&w, double x) { w.IDIL = x; }, [](Warstwa&w, double x) { w.Gm = x; },
             [](Warstwa&w, double x) { w.Sp = x; },
             [](Warstwa&w, double x) {
                 w.Q = x;
                 w.ZmianaQ = 1;
             },
             [](Warstwa&w, double x) { w.Gamma = x; }})
        for (double x : {nan, inf, -inf}) {
            Projekt p = projekt_testowy();
            wyprowadz_parametry(p, testy::tablica_programu(), Separator::przecinek);
            zmiana(p.Input[0], x);
            const WynikObliczen w = oblicz(p, testy::tablica_programu(), Separator::przecinek);
            EXPECT_FALSE(w.walidacja.poprawny) << x;
            EXPECT_TRUE(w.obliczenia.Output.empty()) << x;
        }

    // sprawdz_skonczonosc returns nullopt for a normal run. For a copy with one bad value it names
    // the table and column, or the scalar by name.
    Obliczenia o = uruchom(projekt_testowy());
    EXPECT_EQ(sprawdz_skonczonosc(o), std::nullopt);
    Obliczenia zepsute = o;
    zepsute.Output.back().Ntgr = std::numeric_limits<double>::infinity();
    EXPECT_EQ(sprawdz_skonczonosc(zepsute),
              "Wynik obliczeń nie jest liczbą skończoną (tabela Output, kolumna Ntgr). Sprawdź "
              "wymiary pala i parametry gruntu.");
    zepsute = o;
    zepsute.pole_fundamentu_zastepczego = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(sprawdz_skonczonosc(zepsute),
              "Wynik obliczeń nie jest liczbą skończoną (wartość pole_fundamentu_zastepczego). "
              "Sprawdź wymiary pala i parametry gruntu.");
    zepsute = o;
    zepsute.Graph.front().Nt = -std::numeric_limits<double>::infinity();
    EXPECT_EQ(sprawdz_skonczonosc(zepsute),
              "Wynik obliczeń nie jest liczbą skończoną (tabela Graph, kolumna Nt). Sprawdź "
              "wymiary pala i parametry gruntu.");
}

// A run tells non-finite values by the exception flags of its arithmetic, cleared when it
// starts: the caller's flags are its own before and after.
TEST(Obliczenia, FlagiWyjatkowWywolujacego) {
    // A flag the caller raised before a run is still set after it. From cleared flags, the project
    // refused for IDIL = 1e308 leaves no overflow, invalid or divide-by-zero flag behind.
    std::feclearexcept(FE_ALL_EXCEPT);
    std::feraiseexcept(FE_OVERFLOW);
    uruchom(projekt_testowy());
    EXPECT_TRUE(std::fetestexcept(FE_OVERFLOW));
    std::feclearexcept(FE_ALL_EXCEPT);
    Projekt p = projekt_testowy();
    p.Input[0].IDIL = 1e308; // refused, after its rounding overflowed
    EXPECT_FALSE(oblicz(p, testy::tablica_programu(), Separator::przecinek).walidacja.poprawny);
    EXPECT_FALSE(std::fetestexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO));
}

TEST(Obliczenia, KolejnoscEtapowDlaRuryOtwartej) {
    Projekt p = projekt_testowy();
    p.PILE_TYPE = pal_rura_otwarta;
    wspolczynniki(p, 1.0, 1.0, 1.0);
    const Obliczenia o = uruchom(p);
    // The plug exists before a1/a2 are taken from it.
    const auto& c = o.Calc.back();
    EXPECT_TRUE(c.ZagRur.has_value());
    // A1 of the deepest row equals the rounded wsp_a1 at that row's own H_Dw, with IDIL 0.5 and no
    // water as in the default project.
    EXPECT_DOUBLE_EQ(wartosc(c.A1), zaokraglij_001(wsp_a1(false, true, 0.5, wartosc(c.H_Dw))));
}

TEST(Tabela, WstawianieINawigacja) {
    Tabela<WierszGraph> t;
    // Rows are inserted out of order with 2.0 twice; wstaw sorts them by Z and keeps both.
    for (double z : {3.0, 1.0, 2.0, 2.0}) {
        WierszGraph w;
        w.Z = z;
        w.Np = z * 10;
        t.wstaw(w);
    }
    EXPECT_EQ(glebokosci(t), (std::vector<double>{1, 2, 2, 3}));
    // najblizszy gives the index of the first row whose rounded Z is not below the rounded z: 1.5
    // → 1; 3.004 rounds to 3.00 → 3; 3.5 → 4, the size. dokladny(2.999) finds the 3.0 row for the
    // same reason.
    EXPECT_EQ(t.najblizszy(1.5), 1u);
    EXPECT_EQ(t.najblizszy(3.004), 3u);
    EXPECT_EQ(t.najblizszy(3.5), 4u);
    EXPECT_EQ(t.dokladny(2.5), nullptr);
    EXPECT_DOUBLE_EQ(wartosc(t.dokladny(2.999)->Np), 30);
    // nastepny on the last index and poprzedni on 0 stay where they are.
    EXPECT_EQ(t.nastepny(3), 3u);
    EXPECT_EQ(t.poprzedni(0), 0u);
    // ogranicz(1.5, 2.5) leaves only the two rows at 2.0 visible until the limit is lifted.
    t.ogranicz(1.5, 2.5);
    EXPECT_EQ(t.widoczne().size(), 2u);
    t.zdejmij_ograniczenie();
    EXPECT_EQ(t.widoczne().size(), 4u);
    EXPECT_DOUBLE_EQ(wartosc(WierszGraph{}.Nt), 0);
}

// The depth keys kept beside the rows must follow every insertion and deletion: lookups agree
// with a search over the rows' own Z rounded to 0.01, as layer depths are typed (2.345, 2.3449).
TEST(Tabela, KluczeZgodneZWierszamiPoUsunieciach) {
    Tabela<WierszBasic> t;
    // The depths include pairs that collide after rounding, such as 7.0 and 7.004, or 3.999 next
    // to 4.00 keys. H copies Z so that a row separated from its columns shows at once.
    const double glebokosci[] = {2.345, 0.5, 7.0, 2.3449, 2.355, 0.505, 3.999, 0.0, 7.004, 2.35};
    for (double z : glebokosci) {
        WierszBasic w;
        w.Z = z;
        w.H = z;
        t.wstaw(w);
    }
    const auto sprawdz = [&](const char* etap) {
        SCOPED_TRACE(etap);
        for (std::size_t i = 0; i < t.size(); ++i)
            EXPECT_EQ(wartosc(t[i].H), t[i].Z); // rows moved with their own columns
        // The sweep in 0.0025 steps compares each lookup with a linear scan for the first row
        // whose rounded Z is not below the rounded z. An exact hit is expected only when the
        // rounded depths are equal.
        for (double z = -0.5; z < 8; z += 0.0025) {
            std::size_t oczekiwany = 0;
            while (oczekiwany < t.size() && zaokraglij_001(t[oczekiwany].Z) < zaokraglij_001(z))
                ++oczekiwany;
            ASSERT_EQ(t.najblizszy(z), oczekiwany) << z;
            const bool jest =
                oczekiwany < t.size() && zaokraglij_001(t[oczekiwany].Z) == zaokraglij_001(z);
            ASSERT_EQ(t.dokladny(z), jest ? &t[oczekiwany] : nullptr) << z;
        }
    };
    sprawdz("inserted out of order");
    // Removes rows with Z strictly between 2.3 and 2.35, from the middle of the table.
    t.usun_jesli([](const WierszBasic& w) { return w.Z > 2.3 && w.Z < 2.35; });
    sprawdz("after removing rows in the middle");
    t.usun_ostatni();
    sprawdz("after removing the last row");
    WierszBasic w;
    w.Z = 2.3449;
    w.H = w.Z;
    t.wstaw(w);
    sprawdz("after inserting again");
    // On an empty table najblizszy gives 0 and dokladny gives null.
    t.wyczysc();
    EXPECT_EQ(t.najblizszy(1.0), 0u);
    EXPECT_EQ(t.dokladny(0.0), nullptr);
}

} // namespace
} // namespace vireno::test
