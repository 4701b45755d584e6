/*
 * Tests the project file layer by serialising, writing, reading and comparing projects.
 * projekt_do_ini turns a Projekt plus result rows into an INI model, and its key order and value
 * text are checked here. zapisz_projekt writes that model to disk, wczytaj_projekt reads a file
 * back into a Projekt, and sprawdz_zmiany reports whether an in-memory project differs from what a
 * file holds. Helpers build a fully filled project and two result rows, and read projects from
 * files or raw text kept in a temporary Folder. Most tests run once per decimal separator, since
 * on-screen text follows the locale while the file keeps its own form. Failure tests check that
 * errors name the file and leave both the file on disk and the project in memory as they were.
 */
#include "files/blad_pliku.hpp"
#include "files/kodowanie.hpp"
#include "files/projekt_plik.hpp"
#include "model/pal.hpp"
#include "pomoc.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace vireno {
namespace {

using test::Folder;
using test::oba_separatory;
using test::w_lokalu;

// Every input filled, a user pile in a group, three layers, two result rows.
Projekt bogaty_projekt(Separator s) {
    // 0.9 is the Gm a new layer gets; dodaj_warstwe below is passed the same value, so the second
    // layer reads back with Gm 0.9 in the round-trip test.
    Projekt p = nowy_projekt(0.9, 1);
    // Quotes and Polish letters in a text value exercise quoting and the code-page conversion on
    // write and read.
    p.FILE_TITLE = "Most na Wiśle, podpora P2 \"A\"";
    // w_lokalu turns a comma-written number into the given separator, so one fixture serves both
    // locales.
    p.GROUND_LEVEL = w_lokalu("112,345", s);
    p.OBJECT_NAME = "Wiadukt WD-3 nad torami";
    p.PROJECT_NUMBER = "PW/17/2026";
    p.DESIGNER = "mgr inż. Żaneta Łoś";
    p.CHECKER = "dr inż. Ścibor Ćwik";
    p.RECENT_SOIL_LAYER = 1;
    p.RECENT_SOIL_LAYER_NO = "1";
    p.NEGATIVE_FRICTION = 1;
    p.NEGATIVE_FRICTION_NO = "2";
    p.GROUND_WATER = 1;
    p.GROUND_WATER_Z = w_lokalu("2,4", s);
    // A user pile makes every PILE_USER_* key carry a value, including the 18 coefficients filled
    // below.
    p.PILE_TYPE = pal_uzytkownika;
    p.PILE_TECHNOLOGY = 5;
    p.PILE_DIAMETER = w_lokalu("0,6", s);
    p.PILE_WITH_EXPANDED_BASE = 1;
    p.PILE_EXPANDED_DIAMETER = w_lokalu("0,9", s);
    p.PILE_HEAD_Z = w_lokalu("1,5", s);
    p.PILE_HEAD_IN_FOUNDATION = w_lokalu("0,15", s);
    p.PILE_USER_NAME = "HEB 300 – żółty";
    p.PILE_USER_CROSS_SECTION = 4;
    p.PILE_USER_DIAMETER = w_lokalu("0,3", s);
    p.PILE_USER_CIRCUMFERENCE = w_lokalu("1,2", s);
    p.PILE_USER_BASE_AREA = w_lokalu("0,09", s);
    p.PILE_USER_SHAFT_VARIABLE = 1;
    p.PILE_USER_FRICTION_REDUCTION = true;
    p.PILE_USER_FRICTION_REDUCTION_LENGTH = w_lokalu("1,8", s);
    // Values are 0.50, 0.55, … with two decimals in the locale separator. Index 17 gets 0.5 +
    // 0.05·17 = 1.35, the value expected for the last coefficient key and after the round trip.
    for (std::size_t i = 0; i < p.PILE_USER_WSP.size(); ++i)
        p.PILE_USER_WSP[i] = liczba_na_tekst(2, 0.5 + 0.05 * static_cast<double>(i), s);
    p.PILE_GROUP = 1;
    p.PILE_GROUP_DISTANCE = w_lokalu("1,8", s);
    p.PILE_GROUP_LENGTH = w_lokalu("5,4", s);
    p.PILE_GROUP_WIDTH = w_lokalu("3,6", s);
    p.PILE_GROUP_NO = "12";
    p.PILE_NO_IN_FOUNDATION = 3;
    p.PILE_INTERPOLATION_LEVEL = 3;
    p.PILE_INTERPOLATION_LEVEL_Z = w_lokalu("2,25", s);
    p.RESULTS_SCOPE = 3;
    p.RESULTS_LENGTH_RANGE_BEGIN = w_lokalu("5,5", s);
    // Written without a decimal part, so the same text is valid in both locales.
    p.RESULTS_LENGTH_RANGE_END = "12";
    p.RESULTS_MIN_NT_REQUIRED = true;
    p.RESULTS_MIN_NW_REQUIRED = true;
    // Given as a bare integer; after a save and read it comes back padded to two decimals
    // ("850,00" in the comma locale).
    p.RESULTS_MIN_NT_REQUIRED_VALUE = "850";
    p.RESULTS_MIN_NW_REQUIRED_VALUE = w_lokalu("120,5", s);
    p.RESULTS_LOAD_CAPACITY_ANALYSIS = true;

    // The first layer already exists in a new project, so front() is filled rather than added.
    // Every change flag is set to 0 or 1 so that all the LAYER1_*_USER keys get values.
    Warstwa& w1 = p.Input.front();
    w1.Nazwa = "Piasek drobny";
    w1.H = 2.5;
    w1.IDIL = 0.55;
    w1.Gamma = 17.5;
    w1.Gamma_p = 9.5;
    w1.Q = 2150;
    w1.T = 47;
    w1.Tn = 20;
    w1.Sp = 1;
    w1.Ss = 1;
    w1.Sw = 0.6;
    w1.ZmianaQ = 1;
    w1.ZmianaT = 0;
    w1.ZmianaTn = 0;
    w1.ZmianaGamma = 0;
    w1.ZmianaGamma_p = 0;
    w1.ZmianaSp = 0;
    w1.ZmianaSs = 1;
    w1.ZmianaSw = 0;
    // WystepujeTn is not written to the file, so after a round trip it reads back empty.
    w1.WystepujeTn = 1;
    // Only H is set on the second layer, so its name and other fields stay empty; this is the
    // layer whose KEY is "1" and whose *_USER keys are empty.
    Warstwa& w2 = dodaj_warstwe(p.Input, 0.9);
    w2.H = 4;
    Warstwa& w3 = dodaj_warstwe(p.Input, 0.9);
    w3.Nazwa = "Glina pylasta";
    w3.H = 12.75;
    w3.IDIL = -0.1;
    // A Gm other than the default 0.9 shows that the per-layer value survives the round trip.
    w3.Gm = 0.8;
    return p;
}

// Twelve values per row, in the order of the RESULTS_<column><row> keys (Z, Lc, Lg, Np, Ns, Tn,
// Nt, Nw, Ntgr, Nwgr, NtFz, NwFz). 100.125 and 60.135 check rounding to two places: they are
// written as "100.12" and "60.14".
std::vector<WynikDlugosci> dwa_wiersze() {
    return {{3, 2.5, 2.65, 100.125, 50, 0, 150, 40, 140, 35, 1500, 400},
            {4, 3.5, 3.65, 110, 60.135, 1, 170, 45, 160, 41, 1600, 420}};
}

// Flattens the INI into "SECTION/key" strings in file order, so the whole key order can be
// compared as one list.
std::vector<std::string> klucze(const PlikIni& ini) {
    std::vector<std::string> k;
    for (const auto& s : ini.sekcje())
        for (const auto& w : s.wpisy)
            k.push_back(s.nazwa + "/" + w.klucz);
    return k;
}

// rfind(p, 0) == 0 is a starts-with test on "section/prefix". A prefix also matches longer keys,
// so "RESULTS_Nw" would count RESULTS_Nwgr1 as well; callers rely on that.
std::size_t ile_kluczy(const PlikIni& ini, std::string_view sekcja, std::string_view poczatek) {
    const auto k = klucze(ini);
    const std::string p = std::string(sekcja) + "/" + std::string(poczatek);
    return static_cast<std::size_t>(std::count_if(
        k.begin(), k.end(), [&](const std::string& x) { return x.rfind(p, 0) == 0; }));
}

// Reads into a default Projekt with Gm 0.9 for layers. analysis is the setting that
// RESULTS_LOAD_CAPACITY_ANALYSIS falls back on when the file does not say "1".
Projekt wczytany(const std::filesystem::path& plik, Separator s, int analysis = 1) {
    Projekt p;
    wczytaj_projekt(plik, p, 0.9, analysis, s);
    return p;
}

// Every call overwrites the same p.vrn in the folder, so tests can reuse one Folder for many
// cases.
Projekt z_tekstu(const Folder& f, std::string_view tekst, Separator s, int analysis = 1) {
    test::zapisz_bajty(f / "p.vrn", tekst);
    return wczytany(f / "p.vrn", s, analysis);
}

// A new project with no result rows must serialise byte for byte to the stored fixture, and the
// separator must make no difference to the file.
TEST(ProjektZapis, NowyProjektDokladnieJakWzorzec) {
    for (Separator s : oba_separatory)
        EXPECT_EQ(projekt_do_ini(nowy_projekt(0.9, 1), {}, s).bajty(),
                  test::bajty_pliku(test::fixture("nowy_projekt.vrn")));
}

// Cutting the project to one layer and one result row lets the expected list spell out the
// complete key order once. The order is MAIN, the layer count and LAYER1_* keys, the ground flags,
// the pile keys, the 18 user coefficients, the group keys, the result settings, and finally the
// row keys suffixed with the row number.
TEST(ProjektZapis, KolejnoscKluczyGrupyZWynikami) {
    Projekt p = bogaty_projekt(Separator::przecinek);
    p.Input.resize(1);
    const auto k = klucze(projekt_do_ini(p, {dwa_wiersze().front()}, Separator::przecinek));
    std::vector<std::string> oczekiwane = {
        "MAIN/PROGRAM_NAME", "MAIN/PROGRAM_VERSION", "MAIN/FILE_TITLE",
        "MAIN/GROUND_LEVEL", "MAIN/OBJECT_NAME",     "MAIN/PROJECT_NUMBER",
        "MAIN/DESIGNER",     "MAIN/CHECKER",         "GROUND/LAYERS_NO"};
    for (const char* w :
         {"KEY",     "Z",        "IDIL",       "GAM",     "GAM_P",   "FAC_Q_T", "Q",
          "T",       "Tn",       "Sp",         "Ss",      "Sw",      "Q_USER",  "T_USER",
          "Tn_USER", "GAM_USER", "GAM_P_USER", "Sp_USER", "Ss_USER", "Sw_USER"})
        oczekiwane.push_back(std::string("GROUND/LAYER1_") + w);
    for (const char* w : {"RECENT_SOIL_LAYER", "RECENT_SOIL_LAYER_NO", "NEGATIVE_FRICTION",
                          "NEGATIVE_FRICTION_NO", "GROUND_WATER", "GROUND_WATER_Z"})
        oczekiwane.push_back(std::string("GROUND/") + w);
    for (const char* w :
         {"PILE_TYPE", "PILE_TECHNOLOGY", "PILE_DIAMETER", "PILE_WITH_EXPANDED_BASE",
          "PILE_EXPANDED_DIAMETER", "PILE_HEAD_Z", "PILE_HEAD_IN_FOUNDATION", "PILE_CROSS_SECTION",
          "PILE_USER_NAME", "PILE_USER_CIRCUMFERENCE", "PILE_USER_BASE_AREA", "PILE_USER_DIAMETER",
          "PILE_USER_CROSS_SECTION", "PILE_USER_SHAFT_VARIABLE", "PILE_USER_FRICTION_REDUCTION",
          "PILE_USER_FRICTION_REDUCTION_LENGTH"})
        oczekiwane.push_back(std::string("PILE/") + w);
    // Coefficient keys go soil group by soil group, with Sp, Ss and Sw inside each group. The last
    // of the 18 is Sw for COHESIVE_PLASTIC, the one filled from index 17.
    for (const char* g : {"NONCOHESIVE_DENSE_FINE_SILTY_SAND", "NONCOHESIVE_LOOSE_FINE_SILTY_SAND",
                          "NONCOHESIVE_DENSE_OTHER_SAND", "NONCOHESIVE_LOOSE_OTHER_SAND",
                          "COHESIVE_SOLID", "COHESIVE_PLASTIC"})
        for (const char* c : {"Sp", "Ss", "Sw"})
            oczekiwane.push_back(std::string("PILE/PILE_USER_") + c + "_" + g);
    for (const char* w : {"PILE_GROUP", "PILE_GROUP_DISTANCE", "PILE_GROUP_LENGTH",
                          "PILE_GROUP_WIDTH", "PILE_GROUP_NO", "PILE_NO_IN_FOUNDATION",
                          "PILE_INTERPOLATION_LEVEL", "PILE_INTERPOLATION_LEVEL_Z"})
        oczekiwane.push_back(std::string("PILE/") + w);
    for (const char* w :
         {"RESULTS_SCOPE", "RESULTS_LENGTH_RANGE_BEGIN", "RESULTS_LENGTH_RANGE_END",
          "RESULTS_MIN_NT_REQUIRED", "RESULTS_MIN_NW_REQUIRED", "RESULTS_MIN_NT_REQUIRED_VALUE",
          "RESULTS_MIN_NW_REQUIRED_VALUE", "RESULTS_LOAD_CAPACITY_ANALYSIS"})
        oczekiwane.push_back(std::string("RESULTS/") + w);
    for (const char* w :
         {"Z", "Lc", "Lg", "Np", "Ns", "Tn", "Nt", "Nw", "Ntgr", "Nwgr", "NtFz", "NwFz"})
        oczekiwane.push_back(std::string("RESULTS/RESULTS_") + w + "1");
    // The list is compared as a whole, so a key that is added, dropped or reordered fails here.
    EXPECT_EQ(k, oczekiwane);
}

// Checks the exact text of values: most numbers are written with a dot and at least two decimals,
// whichever separator the screen uses.
TEST(ProjektZapis, PostacWartosci) {
    for (Separator s : oba_separatory) {
        const PlikIni ini = projekt_do_ini(bogaty_projekt(s), dwa_wiersze(), s);
        const auto w = [&](const char* sekcja, const char* klucz) {
            return ini.czytaj(sekcja, klucz);
        };
        EXPECT_EQ(w("MAIN", "PROGRAM_NAME"), "kalkulator pali");
        EXPECT_EQ(w("MAIN", "PROGRAM_VERSION"), "1.0");
        EXPECT_EQ(w("MAIN", "GROUND_LEVEL"), "112.345"); // the digits typed
        EXPECT_EQ(w("GROUND", "LAYER3_Z"), "12.75");
        // A named soil is stored as a numeric code; the unnamed layer on the next line gets "1".
        EXPECT_EQ(w("GROUND", "LAYER1_KEY"), "8");
        EXPECT_EQ(w("GROUND", "LAYER2_KEY"), "1"); // no soil name
        // A negative value keeps its sign and is padded to two decimals.
        EXPECT_EQ(w("GROUND", "LAYER3_IDIL"), "-0.10");
        EXPECT_EQ(w("GROUND", "LAYER1_Q"), "2150.00");
        EXPECT_EQ(w("GROUND", "LAYER1_Ss_USER"), "1");
        // The second layer's change flags were never set, so its *_USER keys are written with an
        // empty value.
        EXPECT_EQ(w("GROUND", "LAYER2_Q_USER"), "");
        // PILE_CROSS_SECTION is derived from the pile type; for the user pile it is written empty.
        EXPECT_EQ(w("PILE", "PILE_CROSS_SECTION"), "");
        EXPECT_EQ(w("PILE", "PILE_USER_FRICTION_REDUCTION"), "1");
        // This is PILE_USER_WSP[17], which is 1.35.
        EXPECT_EQ(w("PILE", "PILE_USER_Sw_COHESIVE_PLASTIC"), "1.35");
        EXPECT_EQ(w("PILE", "PILE_GROUP_NO"), "12");
        EXPECT_EQ(w("RESULTS", "RESULTS_LENGTH_RANGE_BEGIN"), w_lokalu("5,5", s)); // raw text
        // Unlike the raw text above, this setting is normalised: "120,5" is written as "120.50".
        EXPECT_EQ(w("RESULTS", "RESULTS_MIN_NW_REQUIRED_VALUE"), "120.50");
        // 100.125 is written as 100.12, while 60.135 on the next line becomes 60.14.
        EXPECT_EQ(w("RESULTS", "RESULTS_Np1"), "100.12");
        EXPECT_EQ(w("RESULTS", "RESULTS_Ns2"), "60.14");
        EXPECT_EQ(w("RESULTS", "RESULTS_NwFz2"), "420.00");
    }
}

// The written cross-section depends only on PILE_TYPE. Types 0 and 1 give an empty value, type 2
// gives "1", and the other listed types give "2".
TEST(ProjektZapis, PrzekrojPalaZRodzaju) {
    const struct {
        int rodzaj;
        const char* przekroj;
    } przypadki[] = {{0, ""},  {1, ""},  {2, "1"},  {3, "2"}, {4, "2"},
                     {5, "2"}, {7, "2"}, {10, "2"}, {11, "2"}};
    for (const auto& c : przypadki) {
        Projekt p = nowy_projekt(0.9, 1);
        p.PILE_TYPE = c.rodzaj;
        EXPECT_EQ(projekt_do_ini(p, {}, Separator::kropka).czytaj("PILE", "PILE_CROSS_SECTION"),
                  c.przekroj)
            << c.rodzaj;
    }
}

// With PILE_GROUP off, the group and Fz result columns must not be written at all.
TEST(ProjektZapis, TrzyWarstwyPalPojedynczyIGrupa) {
    Projekt p = bogaty_projekt(Separator::przecinek);
    p.PILE_GROUP = 0;
    PlikIni ini = projekt_do_ini(p, dwa_wiersze(), Separator::przecinek);
    EXPECT_EQ(ini.czytaj("GROUND", "LAYERS_NO"), "3");
    // Three layers × 20 keys = 60. LAYERS_NO also starts with "LAYER", which is why one is
    // subtracted.
    EXPECT_EQ(ile_kluczy(ini, "GROUND", "LAYER") - 1, 60u); // all but LAYERS_NO
    EXPECT_EQ(ile_kluczy(ini, "RESULTS", "RESULTS_Ntgr"), 0u);
    EXPECT_EQ(ile_kluczy(ini, "RESULTS", "RESULTS_NtFz"), 0u);
    // The prefix would also match RESULTS_Nwgr*, so a count of 2 (Nw1 and Nw2) confirms those are
    // absent.
    EXPECT_EQ(ile_kluczy(ini, "RESULTS", "RESULTS_Nw"), 2u);

    p.PILE_GROUP = 1;
    ini = projekt_do_ini(p, dwa_wiersze(), Separator::przecinek);
    for (const char* i : {"1", "2"})
        for (const char* w :
             {"Z", "Lc", "Lg", "Np", "Ns", "Tn", "Nt", "Nw", "Ntgr", "Nwgr", "NtFz", "NwFz"})
            EXPECT_TRUE(ini.ma_klucz("RESULTS", std::string("RESULTS_") + w + i)) << w << i;
    // The 8 result settings also start with "RESULTS_". Taking them away leaves 2 rows × 12
    // columns = 24.
    EXPECT_EQ(ile_kluczy(ini, "RESULTS", "RESULTS_") - 8, 24u);
    // Only as many rows as were passed are written; there is no row 3.
    EXPECT_FALSE(ini.ma_klucz("RESULTS", "RESULTS_Z3"));

    // Without result rows only the 8 RESULTS_* settings remain.
    EXPECT_EQ(ile_kluczy(projekt_do_ini(p, {}, Separator::przecinek), "RESULTS", "RESULTS_"), 8u);
}

// A value containing line breaks must not inject lines into the file. Each of \r and \n is written
// as a space, so "\r\n" becomes the two spaces seen in the expected title.
TEST(ProjektZapis, ZnakiKoncaLiniiNiePsujaPliku) {
    Projekt p = nowy_projekt(0.9, 1);
    p.FILE_TITLE = "pierwsza\r\n[PILE]\nPILE_TYPE=2";
    // Re-parsing the written text shows what a later reader would get. The fake "[PILE]" and
    // PILE_TYPE=2 stay inside the title, and PILE_TYPE keeps the new project's 0.
    const PlikIni ini = PlikIni::z_tekstu(projekt_do_ini(p, {}, Separator::kropka).tekst());
    EXPECT_EQ(ini.czytaj("MAIN", "FILE_TITLE"), "pierwsza  [PILE] PILE_TYPE=2");
    EXPECT_EQ(ini.czytaj("PILE", "PILE_TYPE"), "0");
}

// A field that is not a number raises BladKonwersji carrying the offending text. The existing file
// must still hold its old bytes afterwards.
TEST(ProjektZapis, NiepoprawnaLiczbaToBladKonwersjiBezZapisu) {
    Folder f;
    for (Separator s : oba_separatory) {
        // The old content is rewritten on every pass, so each separator is checked against a known
        // file.
        test::zapisz_bajty(f / "most.vrn", "stary plik");
        Projekt p = bogaty_projekt(s);
        p.PILE_GROUP_WIDTH = "3,6m";
        try {
            zapisz_projekt(f / "most.vrn", p, {}, s);
            ADD_FAILURE() << "brak błędu konwersji";
        } catch (const BladKonwersji& b) {
            EXPECT_EQ(b.tekst(), "3,6m");
        }
        EXPECT_EQ(test::bajty_pliku(f / "most.vrn"), "stary plik");
    }
}

// Three targets that cannot be written: a file in a missing directory, a directory named like a
// file, and a read-only file. Each BladPliku message must contain the target path.
TEST(ProjektZapis, NieudanyZapisNazywaPlikIZostawiaStaraTresc) {
    Folder f;
    const Projekt p = bogaty_projekt(Separator::przecinek);
    std::filesystem::create_directory(f / "katalog.vrn");
    test::zapisz_bajty(f / "ro.vrn", "stara");
    std::filesystem::permissions(f / "ro.vrn", std::filesystem::perms::owner_read);
    for (const auto& cel : {f / "brak" / "most.vrn", f / "katalog.vrn", f / "ro.vrn"}) {
        try {
            zapisz_projekt(cel, p, {}, Separator::przecinek);
            ADD_FAILURE() << cel;
        } catch (const BladPliku& b) {
            EXPECT_NE(std::string(b.what()).find(cel.string()), std::string::npos) << b.what();
        }
    }
    // The read-only file keeps its content. The count of 2 entries (katalog.vrn and ro.vrn) shows
    // the failed saves leave no extra files behind.
    EXPECT_EQ(test::bajty_pliku(f / "ro.vrn"), "stara");
    EXPECT_EQ(f.liczba_plikow(), 2u);
}

// Save, read with analysis 0, save again: the second file must equal the first byte for byte. The
// analysis flag survives anyway because it was stored as "1".
TEST(ProjektOdczyt, ZapisOdczytZapisIdentyczny) {
    Folder f;
    for (Separator s : oba_separatory) {
        const Projekt p = bogaty_projekt(s);
        zapisz_projekt(f / "most.vrn", p, dwa_wiersze(), s);
        const std::string pierwszy = test::bajty_pliku(f / "most.vrn");
        const Projekt q = wczytany(f / "most.vrn", s, 0);
        zapisz_projekt(f / "most2.vrn", q, dwa_wiersze(), s);
        EXPECT_EQ(test::bajty_pliku(f / "most2.vrn"), pierwszy);

        EXPECT_EQ(q.FILE_TITLE, p.FILE_TITLE);
        EXPECT_EQ(q.OBJECT_NAME, p.OBJECT_NAME);
        EXPECT_EQ(q.PROJECT_NUMBER, p.PROJECT_NUMBER);
        EXPECT_EQ(q.DESIGNER, p.DESIGNER);
        EXPECT_EQ(q.CHECKER, p.CHECKER);
        EXPECT_EQ(q.PILE_USER_NAME, p.PILE_USER_NAME);
        // The three typed decimals are kept; the value is not cut to two places.
        EXPECT_EQ(q.GROUND_LEVEL, w_lokalu("112,345", s));
        EXPECT_EQ(q.PILE_HEAD_IN_FOUNDATION, w_lokalu("0,15", s));
        EXPECT_EQ(q.PILE_USER_WSP[17], w_lokalu("1,35", s));
        // The bare "850" comes back padded to two decimals in the locale separator.
        EXPECT_EQ(q.RESULTS_MIN_NT_REQUIRED_VALUE, w_lokalu("850,00", s));
        EXPECT_EQ(q.PILE_TECHNOLOGY, 5);
        EXPECT_EQ(q.PILE_USER_CROSS_SECTION, 4);
        EXPECT_TRUE(q.RESULTS_LOAD_CAPACITY_ANALYSIS);
        ASSERT_EQ(q.Input.size(), 3u);
        EXPECT_EQ(q.Input[0].Nazwa, "Piasek drobny");
        EXPECT_EQ(q.Input[0].ZmianaSs, 1);
        EXPECT_EQ(q.Input[0].WystepujeTn, std::nullopt); // not stored in the file
        EXPECT_EQ(q.Input[1].Nazwa, "");
        EXPECT_EQ(q.Input[1].IDIL, std::nullopt);
        // Layer 2 never had Gm set explicitly; it keeps the 0.9 given to dodaj_warstwe.
        EXPECT_EQ(q.Input[1].Gm, 0.9);
        // Layers are numbered from 1 by their position in the file.
        EXPECT_EQ(q.Input[2].Nr, 3);
        EXPECT_EQ(q.Input[2].Gm, 0.8);
        EXPECT_EQ(q.Input[2].IDIL, -0.1);
    }
}

// Reads a hand-written fixture. Out-of-range choices fall back to their first option, a technology
// on a pile type without a technology list is dropped, and free text such as PILE_GROUP_NO is kept
// as written.
TEST(ProjektOdczyt, PlikRecznyZInnegoEdytora) {
    for (Separator s : oba_separatory) {
        const Projekt p = wczytany(test::fixture("reczny.vrn"), s, 1);
        EXPECT_EQ(p.FILE_TITLE, "Kładka dla pieszych – wariant B");
        EXPECT_EQ(p.GROUND_LEVEL, w_lokalu("12,50", s));
        ASSERT_EQ(p.Input.size(), 2u);
        EXPECT_EQ(p.Input[0].Nazwa, "Piasek drobny");
        EXPECT_EQ(p.Input[0].H, 3.5);
        EXPECT_EQ(p.Input[0].IDIL, 0.45);
        EXPECT_EQ(p.Input[0].Gm, 0.85);
        EXPECT_EQ(p.Input[0].Q, 2500);
        EXPECT_EQ(p.Input[0].ZmianaQ, 1);
        EXPECT_EQ(p.Input[0].ZmianaT, std::nullopt);
        EXPECT_EQ(p.Input[1].Nr, 2);
        EXPECT_EQ(p.Input[1].Nazwa, ""); // unknown soil code
        EXPECT_EQ(p.Input[1].Gm, 0.9);
        EXPECT_EQ(p.Input[1].Tn, -12.345); // table fields keep the number itself
        EXPECT_EQ(p.RECENT_SOIL_LAYER, 1);
        EXPECT_EQ(p.GROUND_WATER, 0); // 2 is not an option
        EXPECT_EQ(p.PILE_TYPE, pal_franki);
        EXPECT_EQ(p.PILE_TECHNOLOGY, 0); // Franki has no technology list
        EXPECT_EQ(p.PILE_DIAMETER, w_lokalu("0,50", s));
        EXPECT_EQ(p.PILE_NO_IN_FOUNDATION, 4);
        EXPECT_EQ(p.PILE_GROUP, 0);
        EXPECT_EQ(p.PILE_GROUP_NO, "abc");
        EXPECT_EQ(p.PILE_INTERPOLATION_LEVEL, 1);
        EXPECT_EQ(p.RESULTS_SCOPE, 2);
        // This field is kept as raw text, so "5,5" stays with a comma in both locales.
        EXPECT_EQ(p.RESULTS_LENGTH_RANGE_BEGIN, "5,5");
        EXPECT_FALSE(p.RESULTS_MIN_NT_REQUIRED);
        EXPECT_TRUE(p.RESULTS_LOAD_CAPACITY_ANALYSIS); // "0" keeps the setting's state
    }
}

// A new project created with analysis 0 writes empty fields as "KEY=". Reading it back must leave
// those fields empty or unset, not zero, and saving again must reproduce the same bytes.
TEST(ProjektOdczyt, PustePoleZostajeWStanieNowegoProjektu) {
    Folder f;
    for (Separator s : oba_separatory) {
        const std::string tekst = projekt_do_ini(nowy_projekt(0.9, 0), {}, s).bajty();
        EXPECT_NE(tekst.find("\r\nGROUND_LEVEL=\r\n"), std::string::npos);
        const Projekt p = z_tekstu(f, tekst, s, 0);
        const Projekt nowy = nowy_projekt(0.9, 0);
        EXPECT_EQ(p.GROUND_LEVEL, "");
        EXPECT_EQ(p.PILE_GROUP, std::nullopt);
        EXPECT_EQ(p.PILE_USER_CROSS_SECTION, std::nullopt);
        // RESULTS_SCOPE is not empty in the new project, so it reads back as 1.
        EXPECT_EQ(p.RESULTS_SCOPE, 1);
        ASSERT_EQ(p.Input.size(), 1u);
        EXPECT_EQ(p.Input[0].Nazwa, "");
        EXPECT_EQ(p.Input[0].H, std::nullopt);
        EXPECT_EQ(p.Input[0].ZmianaQ, std::nullopt);
        EXPECT_EQ(projekt_do_ini(p, {}, s).bajty(), tekst);
    }
}

// Each case gives the text typed in the comma locale, the text stored in the file, and the text
// shown after reading. The file pads to at least two decimals but keeps extra digits as typed,
// e.g. 0,00001 → 0.00001. A dot typed in the comma locale is accepted too.
TEST(ProjektOdczyt, LiczbyDziesietneWObuSeparatorach) {
    Folder f;
    const struct {
        const char* wpisane; // in the comma locale
        const char* w_pliku;
        const char* pokazane;
    } przypadki[] = {{"12,5", "12.50", "12,50"},     {"0,125", "0.125", "0,125"},
                     {"0,135", "0.135", "0,135"},    {"7", "7.00", "7,00"},
                     {"-3", "-3.00", "-3,00"},       {"0,00001", "0.00001", "0,00001"},
                     {"0,0149", "0.0149", "0,0149"}, {"12.5", "12.50", "12,50"},
                     {"-0,50", "-0.50", "-0,50"}};
    for (Separator s : oba_separatory)
        for (const auto& c : przypadki) {
            Projekt p = nowy_projekt(0.9, 1);
            p.GROUND_LEVEL = w_lokalu(c.wpisane, s);
            zapisz_projekt(f / "p.vrn", p, {}, s);
            EXPECT_EQ(PlikIni::wczytaj(f / "p.vrn").czytaj("MAIN", "GROUND_LEVEL"), c.w_pliku);
            EXPECT_EQ(wczytany(f / "p.vrn", s).GROUND_LEVEL, w_lokalu(c.pokazane, s));
        }
}

// Integer keys and choice lists. Only whole numbers on the list are accepted; others fall back to
// 0 or stay unset. z_pale files carry only a [PILE] section; they are still accepted as projects
// because they hold at least one project key.
TEST(ProjektOdczyt, KluczeCalkowiteIWybory) {
    Folder f;
    const auto z_pale = [&](std::string klucze) {
        return z_tekstu(f, "[PILE]\r\n" + klucze, Separator::przecinek);
    };
    EXPECT_EQ(z_pale("PILE_TYPE=6\r\n").PILE_TYPE, 0);
    EXPECT_EQ(z_pale("PILE_TYPE=10\r\n").PILE_TYPE, 10);
    // indeks_z_rodzaju maps the stored type code to its position in the list: type 10 is entry 6.
    EXPECT_EQ(indeks_z_rodzaju(z_pale("PILE_TYPE=10\r\n").PILE_TYPE), 6);
    EXPECT_EQ(z_pale("PILE_TYPE=13\r\n").PILE_TYPE, 0); // index 8 is not on the list
    // "2.0" is not a whole number, so the type falls back to 0.
    EXPECT_EQ(z_pale("PILE_TYPE=2.0\r\n").PILE_TYPE, 0);
    EXPECT_EQ(z_pale("PILE_TYPE=5\r\nPILE_TECHNOLOGY=5\r\n").PILE_TECHNOLOGY, 5);
    // The technology is kept only for pile types that have a technology list: type 5 keeps it,
    // type 2 drops it.
    EXPECT_EQ(z_pale("PILE_TYPE=2\r\nPILE_TECHNOLOGY=5\r\n").PILE_TECHNOLOGY, 0);
    EXPECT_EQ(z_pale("PILE_TYPE=2\r\nPILE_TECHNOLOGY=x\r\n").PILE_TECHNOLOGY, 0);
    EXPECT_EQ(z_pale("PILE_NO_IN_FOUNDATION=4\r\n").PILE_NO_IN_FOUNDATION, 4);
    // A value outside the allowed counts leaves the field unset rather than 0.
    EXPECT_EQ(z_pale("PILE_NO_IN_FOUNDATION=5\r\n").PILE_NO_IN_FOUNDATION, std::nullopt);
    EXPECT_EQ(z_pale("PILE_USER_CROSS_SECTION=3\r\n").PILE_USER_CROSS_SECTION, std::nullopt);
    EXPECT_EQ(z_pale("PILE_USER_CROSS_SECTION=4\r\n").PILE_USER_CROSS_SECTION, 4);
    // An empty value here gives 0, unlike the unset result of the two keys above.
    EXPECT_EQ(z_pale("PILE_WITH_EXPANDED_BASE=\r\n").PILE_WITH_EXPANDED_BASE, 0);
    // Only "1" switches this flag on, so "2" reads as false.
    EXPECT_FALSE(z_pale("PILE_USER_FRICTION_REDUCTION=2\r\n").PILE_USER_FRICTION_REDUCTION);
}

// The table shows the rule: "1" always gives true, while "0", an empty value or junk follow the
// analysis setting. That setting gives true when it is 1, and false when it is 0 or -1.
TEST(ProjektOdczyt, AnalizaWedlugUstawienia) {
    Folder f;
    const struct {
        const char* wartosc;
        int analysis;
        bool wynik;
    } przypadki[] = {{"0", 1, true},  {"0", 0, false}, {"1", 0, true},
                     {"", -1, false}, {"x", 1, true},  {"1", -1, true}};
    for (const auto& c : przypadki)
        EXPECT_EQ(z_tekstu(f,
                           std::string("[RESULTS]\r\nRESULTS_LOAD_CAPACITY_ANALYSIS=") + c.wartosc +
                               "\r\n",
                           Separator::kropka, c.analysis)
                      .RESULTS_LOAD_CAPACITY_ANALYSIS,
                  c.wynik)
            << c.wartosc << " " << c.analysis;
}

// LAYERS_NO=0 gives no layers and an empty value gives one. 1000 is accepted, and the layers are
// numbered 1 to 1000.
TEST(ProjektOdczyt, LiczbaWarstw) {
    Folder f;
    const struct {
        const char* layers_no;
        std::size_t warstwy;
    } przypadki[] = {{"0", 0}, {"", 1}, {"2", 2}};
    for (const auto& c : przypadki)
        EXPECT_EQ(z_tekstu(f, std::string("[GROUND]\r\nLAYERS_NO=") + c.layers_no + "\r\n",
                           Separator::przecinek)
                      .Input.size(),
                  c.warstwy)
            << c.layers_no;
    const Projekt p = z_tekstu(f, "[GROUND]\r\nLAYERS_NO=1000\r\n", Separator::przecinek);
    EXPECT_EQ(p.Input.size(), 1000u);
    EXPECT_EQ(p.Input.back().Nr, 1000);
}

// A file that fails half way changes nothing: a half-read project bound to the file would be
// saved over it. The message points at the file, the line and the key.
TEST(ProjektOdczyt, BladKonwersjiNieZmieniaProjektuINazywaWierszIKlucz) {
    Folder f;
    for (Separator s : oba_separatory) {
        const Projekt p = bogaty_projekt(s);
        test::zapisz_bajty(f / "zly.vrn", "[MAIN]\r\nFILE_TITLE=nowy\r\n[GROUND]\r\nLAYERS_NO=2\r\n"
                                          "LAYER1_KEY=8\r\nLAYER1_Z=2.00\r\nLAYER1_IDIL=0.50\r\n"
                                          "LAYER1_FAC_Q_T=0.90\r\nLAYER2_KEY=8\r\n"
                                          "LAYER2_IDIL=0.40\r\nLAYER2_FAC_Q_T=0.90\r\n"
                                          "LAYER2_Z=4,5x0\r\n[PILE]\r\nPILE_TYPE=5\r\n");
        // q starts as a copy of p. FILE_TITLE=nowy is parsed before the error, yet q must come out
        // identical to p, compared through its serialised bytes.
        Projekt q = p;
        try {
            wczytaj_projekt(f / "zly.vrn", q, 0.9, 0, s);
            ADD_FAILURE() << "brak błędu konwersji";
        } catch (const BladKonwersji& b) {
            EXPECT_STREQ(b.what(), "Plik zly.vrn, wiersz 12, klucz LAYER2_Z: '4,5x0' nie jest "
                                   "poprawną wartością liczbową.");
            EXPECT_EQ(b.tekst(), "4,5x0");
        }
        EXPECT_EQ(projekt_do_ini(q, {}, s).bajty(), projekt_do_ini(p, {}, s).bajty());
    }
    // Change flags convert strictly.
    for (const char* flaga : {"1.0", "tak", " 1x"}) {
        // "1.0", "tak" and " 1x" are all refused for a change flag; a float form, a word or blanks
        // with letters do not pass as an integer.
        Projekt q;
        test::zapisz_bajty(f / "p.vrn", std::string("[GROUND]\r\nLAYERS_NO=1\r\nLAYER1_T_USER=") +
                                            flaga + "\r\n");
        EXPECT_THROW(wczytaj_projekt(f / "p.vrn", q, 0.9, 1, Separator::przecinek), BladKonwersji)
            << flaga;
    }
    // Letters in a number, and a number beyond double.
    for (const std::string& liczba :
         {std::string("12a"), std::string("--1"), "1" + std::string(400, '0')}) {
        // "12a" and "--1" are malformed, and 1 followed by 400 zeros exceeds the range of double;
        // each must raise BladKonwersji.
        Projekt q;
        test::zapisz_bajty(f / "p.vrn", "[MAIN]\r\nGROUND_LEVEL=" + liczba + "\r\n");
        EXPECT_THROW(wczytaj_projekt(f / "p.vrn", q, 0.9, 1, Separator::kropka), BladKonwersji)
            << liczba;
    }
}

// What the file holds beyond the project format (a companion program's sections, keys of a
// later version) is written back as it was: unknown keys after ours in their section, unknown
// sections after ours. Stale keys of the format (a layer beyond LAYERS_NO, result rows) are
// the writer's and go.
// A text read in quotes, blanks at its ends kept, is saved so that it reopens the same.
TEST(ProjektOdczyt, TekstWCudzyslowieZBlankamiPrzetrwaZapis) {
    // Quotes around a value keep blanks at its ends. Only the outer pair is removed, so the
    // doubled quotes leave "J. K." in quotes. The saved file must reopen to the same text and
    // re-serialise to the same bytes.
    Folder f;
    for (Separator s : oba_separatory) {
        const Projekt p = z_tekstu(f,
                                   "[MAIN]\r\nFILE_TITLE = \"Kładka – wariant B \"\r\n"
                                   "DESIGNER=\"\"J. K.\"\"\r\n",
                                   s);
        EXPECT_EQ(p.FILE_TITLE, "Kładka – wariant B ");
        EXPECT_EQ(p.DESIGNER, "\"J. K.\"");
        zapisz_projekt(f / "zapisany.vrn", p, {}, s);
        const Projekt q = wczytany(f / "zapisany.vrn", s);
        EXPECT_EQ(q.FILE_TITLE, p.FILE_TITLE);
        EXPECT_EQ(q.DESIGNER, p.DESIGNER);
        EXPECT_EQ(projekt_do_ini(q, {}, s).bajty(), test::bajty_pliku(f / "zapisany.vrn"));
    }
}

// Foreign content is placed at known points: a key and a whole section before [GROUND], a key
// before LAYER1_KEY, and a key and an empty section at the end. Stale format keys are added too:
// LAYER9_Z beyond LAYERS_NO and a result row. The file is stored in code page 1250, the encoding
// bajty() produces.
TEST(ProjektOdczyt, ObceKluczeISekcjeZapisaneBezZmian) {
    Folder f;
    for (Separator s : oba_separatory) {
        const Projekt p = bogaty_projekt(s);
        // tekst() gives the UTF-8 text, which the string splicing below works on.
        const std::string nasz = projekt_do_ini(p, {}, s).tekst();
        // Inserts co before the first occurrence of the marker and returns the new string.
        const auto przed = [&](std::string t, const std::string& znacznik, const std::string& co) {
            return t.insert(t.find(znacznik), co);
        };
        const std::string obce_main = "OBCY_TYTUL=Kładka \"A\"\r\n";
        const std::string obce_ground = "LAYER2_KOLOR= czerwony\r\n";
        const std::string obce_results = "RESULTS_UWAGI=\"sprawdzić\"\r\n";
        const std::string obca_sekcja = "[DUBREL]\r\nSILA=12,5 kN\r\nlayer1_z=7\r\n";
        std::string plik = przed(nasz, "[GROUND]", obce_main + obca_sekcja);
        plik = przed(plik, "LAYER1_KEY", obce_ground + "LAYER9_Z=1.00\r\n");
        plik += obce_results + "RESULTS_Nt1=999.00\r\n[PUSTA]\r\n";
        test::zapisz_bajty(f / "obcy.dbr", utf8_na_cp1250(plik));

        Projekt q;
        wczytaj_projekt(f / "obcy.dbr", q, 0.9, 1, s);
        bool zmienione = true;
        // Foreign and stale keys do not count as a change, because the comparison goes from the
        // project to the file.
        sprawdz_zmiany(f / "obcy.dbr", q, {}, s, zmienione);
        EXPECT_FALSE(zmienione);

        zapisz_projekt(f / "zapisany.vrn", q, {}, s);
        // Expected file: the foreign MAIN key stays in MAIN after our keys, and the foreign GROUND
        // key moves to the end of GROUND, just before [PILE]. Foreign sections follow ours in
        // their original order, and the empty section is kept. LAYER9_Z and RESULTS_Nt1 are gone.
        // The lowercase layer1_z in the foreign section is kept as foreign.
        std::string oczekiwany = przed(nasz, "[GROUND]", obce_main);
        oczekiwany = przed(oczekiwany, "[PILE]", obce_ground);
        oczekiwany += obce_results + obca_sekcja + "[PUSTA]\r\n";
        EXPECT_EQ(cp1250_na_utf8(test::bajty_pliku(f / "zapisany.vrn")), oczekiwany);

        Projekt r;
        wczytaj_projekt(f / "zapisany.vrn", r, 0.9, 1, s);
        // A project read from the written file must re-serialise to exactly that file, foreign
        // parts included.
        EXPECT_EQ(projekt_do_ini(r, {}, s).bajty(), test::bajty_pliku(f / "zapisany.vrn"));
        // Foreign content comes only from reading; a new project carries none.
        EXPECT_TRUE(nowy_projekt(0.9, 1).obce.empty());
    }
}

TEST(ProjektOdczyt, OgromneLiczbyPrzechodza) {
    Folder f;
    for (Separator s : oba_separatory) {
        // 10^300 is still within double range, unlike the 10^400 refused earlier.
        const std::string googol3 = "1" + std::string(300, '0') + ".00"; // 10^300 as written
        const Projekt p =
            z_tekstu(f,
                     "[MAIN]\r\nGROUND_LEVEL=" + googol3 +
                         "\r\n[GROUND]\r\nLAYERS_NO=1\r\nLAYER1_Z=-" + googol3 + "\r\n",
                     s);
        EXPECT_EQ(na_liczbe(p.GROUND_LEVEL, s), 1e300);
        EXPECT_EQ(p.Input[0].H, -1e300);
        // Written in full and read back to the same double.
        const std::string zapisany = projekt_do_ini(p, {}, s).bajty();
        // The huge value is written out in full digits, and reading it back gives the same bytes
        // again.
        EXPECT_EQ(projekt_do_ini(z_tekstu(f, zapisany, s), {}, s).bajty(), zapisany);
    }
}

// Loads into an already filled project and expects BladPliku. Its message must contain the full
// path and the given fragment, and the project must serialise exactly as before the attempt.
void oczekuj_bledu_pliku(const std::filesystem::path& plik, std::string_view fragment) {
    Projekt p = bogaty_projekt(Separator::przecinek);
    const std::string przed = projekt_do_ini(p, {}, Separator::przecinek).tekst();
    try {
        wczytaj_projekt(plik, p, 0.9, 1, Separator::przecinek);
        ADD_FAILURE() << "brak błędu dla " << plik;
    } catch (const BladPliku& b) {
        const std::string tresc = b.what();
        EXPECT_NE(tresc.find(plik.string()), std::string::npos) << tresc;
        EXPECT_NE(tresc.find(fragment), std::string::npos) << tresc;
    }
    EXPECT_EQ(projekt_do_ini(p, {}, Separator::przecinek).tekst(), przed) << "projekt zmieniony";
}

TEST(ProjektOdczyt, ZlePlikiToBladPlikuBezZmianyProjektu) {
    Folder f;
    oczekuj_bledu_pliku(f / "brak.vrn", "Nie znaleziono pliku");
    // The folder itself is passed as the file, so the error is about reading, not about a missing
    // file.
    oczekuj_bledu_pliku(f.sciezka(), "Nie można odczytać pliku");
    test::zapisz_bajty(f / "pusty.vrn", "");
    // An empty file and an INI without our keys are both refused as not being a project.
    oczekuj_bledu_pliku(f / "pusty.vrn", "nie jest plikiem projektu");
    test::zapisz_bajty(f / "setup.ini", "[USTAWIENIA]\r\nPRECISION=2\r\n");
    oczekuj_bledu_pliku(f / "setup.ini", "nie jest plikiem projektu");
    test::zapisz_bajty(f / "warstwy.vrn", "[GROUND]\r\nLAYERS_NO=1000001\r\n");
    // 1000001 layers is over the limit, while the 1000 accepted earlier is within it.
    oczekuj_bledu_pliku(f / "warstwy.vrn", "błędną liczbę warstw");
    // Not a whole count in range: refused, not read as one layer.
    for (const char* liczba :
         {"2147483647", "2147483648", "99999999999", "-4", "abc", "+3", "2.0", "1e3"}) {
        // Each count is followed by valid layer keys, to show that the reader refuses a bad count
        // rather than falling back to one layer.
        test::zapisz_bajty(f / "warstwy.vrn", std::string("[GROUND]\r\nLAYERS_NO=") + liczba +
                                                  "\r\nLAYER1_KEY=8\r\nLAYER1_Z=2\r\n");
        oczekuj_bledu_pliku(f / "warstwy.vrn", "błędną liczbę warstw");
    }
    // A little over 5 MiB of content is refused for its size, before anything is parsed.
    test::zapisz_bajty(f / "duzy.vrn", "[MAIN]\r\n" + std::string(5 * 1024 * 1024, 'x'));
    oczekuj_bledu_pliku(f / "duzy.vrn", "zbyt duży");
}

// Random bytes from a fixed seed, the same bytes after section headers, and the full file cut
// every 37 bytes. Each must either load with no more than najwiecej_warstw layers or raise one of
// the two error types; any other exception fails the test.
TEST(ProjektOdczyt, SmieciIObcietePlikiNigdyNiePsujaProgramu) {
    Folder f;
    std::mt19937 los(20240601);
    std::string smieci(200000, '\0');
    for (char& c : smieci)
        c = static_cast<char>(los());
    const std::string pelny =
        projekt_do_ini(bogaty_projekt(Separator::kropka), dwa_wiersze(), Separator::kropka).bajty();
    std::vector<std::string> pliki = {smieci, "[MAIN]\r\n" + smieci, "[GROUND]\r\n" + smieci};
    for (std::size_t dlugosc = 0; dlugosc < pelny.size(); dlugosc += 37)
        pliki.push_back(pelny.substr(0, dlugosc));
    for (const std::string& bajty : pliki) {
        test::zapisz_bajty(f / "zly.vrn", bajty);
        Projekt p;
        try {
            wczytaj_projekt(f / "zly.vrn", p, 0.9, 1, Separator::kropka);
            EXPECT_LE(p.Input.size(), static_cast<std::size_t>(najwiecej_warstw));
        } catch (const BladPliku&) {
        } catch (const BladKonwersji&) {
        }
    }
}

// sprawdz_zmiany recomputes the flag on each call from the current project and the file. A change
// that is undone clears the flag again.
TEST(ZmianyDanych, PoZapisieBezZmianPoZmianieIdilZmiana) {
    Folder f;
    for (Separator s : oba_separatory) {
        Projekt p = bogaty_projekt(s);
        // The title's end blanks and the character missing from the code page must still compare
        // as unchanged right after saving.
        p.FILE_TITLE = " Łuk → most "; // blanks and a character the code page lacks
        zapisz_projekt(f / "most.vrn", p, dwa_wiersze(), s);
        bool zmienione = true;
        sprawdz_zmiany(f / "most.vrn", p, dwa_wiersze(), s, zmienione);
        EXPECT_FALSE(zmienione);

        p.Input[1].IDIL = 0.3;
        sprawdz_zmiany(f / "most.vrn", p, dwa_wiersze(), s, zmienione);
        EXPECT_TRUE(zmienione);

        p.Input[1].IDIL.reset();
        sprawdz_zmiany(f / "most.vrn", p, dwa_wiersze(), s, zmienione);
        EXPECT_FALSE(zmienione);

        // The file holds 112.345, so a value with one more digit differs.
        p.GROUND_LEVEL = w_lokalu("112,3449", s); // a digit more is saved, so it is a change
        sprawdz_zmiany(f / "most.vrn", p, dwa_wiersze(), s, zmienione);
        EXPECT_TRUE(zmienione);
        p.GROUND_LEVEL = w_lokalu("112,345", s);

        p.PILE_GROUP_NO = "13";
        sprawdz_zmiany(f / "most.vrn", p, dwa_wiersze(), s, zmienione);
        EXPECT_TRUE(zmienione);
    }
}

// The comparison goes one way only. Keys in the file that the project would not write do not
// count, but keys the project would write and the file lacks do.
TEST(ZmianyDanych, TylkoWJednaStrone) {
    Folder f;
    const Projekt p = bogaty_projekt(Separator::przecinek);
    PlikIni ini = projekt_do_ini(p, {}, Separator::przecinek);
    // A stale layer key and a foreign section are added only to the file.
    ini.zapisz("GROUND", "LAYER9_Z", "5.00");
    ini.zapisz("DUBREL", "X", "1");
    ini.zapisz_do(f / "most.vrn");
    bool zmienione = true;
    sprawdz_zmiany(f / "most.vrn", p, {}, Separator::przecinek, zmienione);
    EXPECT_FALSE(zmienione);
    // A key the copy holds and the file lacks is a change.
    sprawdz_zmiany(f / "most.vrn", p, dwa_wiersze(), Separator::przecinek, zmienione);
    EXPECT_TRUE(zmienione);
}

// With an empty path the flag keeps its previous value in both cases. With a path that does not
// exist, the flag is set.
TEST(ZmianyDanych, BezNazwyPlikuFlagaBezZmianBrakPlikuToZmiana) {
    Folder f;
    const Projekt p = nowy_projekt(0.9, 1);
    for (bool poprzednia : {false, true}) {
        bool zmienione = poprzednia;
        sprawdz_zmiany({}, p, {}, Separator::przecinek, zmienione);
        EXPECT_EQ(zmienione, poprzednia);
    }
    bool zmienione = false;
    sprawdz_zmiany(f / "usuniety.vrn", p, {}, Separator::przecinek, zmienione);
    EXPECT_TRUE(zmienione);
    EXPECT_EQ(f.liczba_plikow(), 0u); // the check writes no scratch file
}

// ".vrn" is appended unless the name already ends in lowercase ".vrn". Other extensions and an
// uppercase ".VRN" get it added, and the bare ".vrn" stays as it is.
TEST(NazwyPlikow, RozszerzenieVrnPrzyZapisieJako) {
    const struct {
        const char* wybrana;
        const char* wynik;
    } przypadki[] = {{"most", "most.vrn"},
                     {"most.vrn", "most.vrn"},
                     {"most.VRN", "most.VRN.vrn"},
                     {"stary.pal", "stary.pal.vrn"},
                     {"/dane/projekty/most", "/dane/projekty/most.vrn"},
                     {".vrn", ".vrn"}};
    for (const auto& c : przypadki)
        EXPECT_EQ(nazwa_z_rozszerzeniem(c.wybrana).string(), c.wynik) << c.wybrana;
}

// The title is the program name and version, then " - " and the file name without its directories
// when a path is given. " *" is appended when the project is marked as changed.
TEST(NazwyPlikow, TytulOkna) {
    EXPECT_EQ(tytul_okna("/home/jan/projekty/most.vrn"), "Vireno wersja 1.0 - most.vrn");
    EXPECT_EQ(tytul_okna(""), "Vireno wersja 1.0");
    EXPECT_EQ(tytul_okna("/home/jan/most.vrn", true), "Vireno wersja 1.0 - most.vrn *");
    EXPECT_EQ(tytul_okna("", true), "Vireno wersja 1.0 *");
}

// Files the program did not fully read are never taken for projects: every line end style
// reads the same project; a file with none of our keys is refused; a later version's file
// opens with a warning.
TEST(ProjektOdczyt, KoncaLiniiPustePlikiINowszaWersja) {
    Folder f;
    const Separator s = Separator::przecinek;
    const Projekt p = bogaty_projekt(s);
    const std::string crlf = projekt_do_ini(p, {}, s).bajty();
    // Replaces each CRLF pair with the given line end; the ++i skips the '\n' of the pair.
    const auto zamien = [&](const std::string& koniec) {
        std::string t;
        for (std::size_t i = 0; i < crlf.size(); ++i)
            if (crlf.compare(i, 2, "\r\n") == 0)
                t += koniec, ++i;
            else
                t += crlf[i];
        return t;
    };
    // Each line-end style must read to the same project, which re-serialises to the CRLF bytes.
    // The message prints the last character's code.
    for (const std::string koniec : {"\r\n", "\n", "\r"})
        EXPECT_EQ(projekt_do_ini(z_tekstu(f, zamien(koniec), s), {}, s).bajty(), crlf)
            << static_cast<int>(koniec.back());

    // None of these holds project data: a key we do not use, sections without keys, a line without
    // '=', or only the program name and a result row. Each is refused.
    for (const char* bez_kluczy :
         {"[MAIN]\r\nTITLE=most\r\n", "[GROUND]\r\n[PILE]\r\n", "[MAIN]\rFILE_TITLE\r",
          "[MAIN]\r\nPROGRAM_NAME=kalkulator pali\r\n[RESULTS]\r\nRESULTS_Nt1=12.00\r\n"}) {
        test::zapisz_bajty(f / "obcy.vrn", bez_kluczy);
        oczekuj_bledu_pliku(f / "obcy.vrn", "nie zawiera żadnych danych projektu");
    }

    struct Wersja {
        const char* zapisana;
        bool ostrzezenie;
    };
    // Only a version above 1.0 gives a warning, and it contains the file's path. Older versions,
    // an empty value or a non-number give none. The project opens in every case.
    for (const Wersja w : {Wersja{"1.0", false}, Wersja{"", false}, Wersja{"0.9", false},
                           Wersja{"1.1", true}, Wersja{"2.0", true}, Wersja{"x", false}}) {
        PlikIni ini = projekt_do_ini(p, {}, s);
        ini.zapisz("MAIN", "PROGRAM_VERSION", w.zapisana);
        test::zapisz_bajty(f / "p.vrn", ini.bajty());
        Projekt q;
        const auto ostrzezenia = wczytaj_projekt(f / "p.vrn", q, 0.9, 1, s).ostrzezenia;
        EXPECT_EQ(ostrzezenia.size(), w.ostrzezenie ? 1u : 0u) << w.zapisana;
        if (!ostrzezenia.empty()) {
            EXPECT_NE(ostrzezenia[0].find("nowszej wersji programu"), std::string::npos);
            EXPECT_NE(ostrzezenia[0].find((f / "p.vrn").string()), std::string::npos);
        }
        EXPECT_EQ(q.FILE_TITLE, p.FILE_TITLE) << w.zapisana; // opened all the same
    }
}

} // namespace
} // namespace vireno
