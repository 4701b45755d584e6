/*
 * Tests the settings file. Reading covers defaults for missing keys or a missing file, the startup
 * values under either decimal separator, and the text-report encoding key. Writing one key keeps
 * every other key and section, and the file is saved with CRLF line ends. The tests also cover the
 * recent-files list, window geometry and the user coefficient row. Each test writes setup.ini into
 * a temporary Folder and builds an Ustawienia on that path. It checks results through getters or
 * the exact file bytes. An Ustawienia made before a write still sees that write, so it reads the
 * file on each call rather than once.
 */
#include "files/blad_pliku.hpp"
#include "files/ustawienia.hpp"
#include "pomoc.hpp"

#include <gtest/gtest.h>

namespace vireno {
namespace {

using test::Folder;
using test::oba_separatory;
using test::w_lokalu;

// An empty section and a missing file must give identical defaults. The tri-state keys analysis,
// autocad and eksport answer -1 when absent, which keeps "unset" apart from 0.
TEST(Ustawienia, DomyslneGdyBrakKluczyLubPliku) {
    Folder f;
    test::zapisz_bajty(f / "pusty.ini", "[USTAWIENIA]\r\n");
    for (const auto& plik : {f / "pusty.ini", f / "brak.ini"}) {
        const Ustawienia u(plik);
        EXPECT_EQ(u.precyzja_startowa(), 2);
        EXPECT_EQ(u.precyzja_okna(), 0);
        EXPECT_EQ(u.fac_q_t(), "0.9");
        for (int n = 1; n <= 5; ++n)
            EXPECT_FALSE(u.drukuj(n));
        EXPECT_EQ(u.analysis(), -1);
        EXPECT_EQ(u.autocad(), -1);
        EXPECT_EQ(u.eksport(), -1);
        EXPECT_EQ(u.dir(), "");
        for (Separator s : oba_separatory) {
            const UstawieniaStartowe st = ustawienia_startowe(u, s);
            EXPECT_EQ(st.dokladnosc, 2);
            EXPECT_EQ(st.wsp_q_t, 0.9);
            EXPECT_EQ(st.analysis, -1);
        }
    }
    EXPECT_FALSE(std::filesystem::exists(f / "brak.ini")); // reading creates nothing
    const UstawieniaStartowe w = ustawienia_wbudowane();
    EXPECT_EQ(w.dokladnosc, 2);
    EXPECT_EQ(w.wsp_q_t, 0.9);
    EXPECT_EQ(w.analysis, -1);
}

// The text report's encoding: the key as written, the system's code page without a usable one.
TEST(Ustawienia, KodowanieRaportuTekstowego) {
#ifndef _WIN32
    // Off Windows the system encoding is UTF-8, so the fallback cases below expect UTF-8 there.
    EXPECT_EQ(kodowanie_systemu(), KodowanieTekstu::utf8);
#endif
    struct Przypadek {
        const char* klucz;
        KodowanieTekstu oczekiwane;
    };
    // The key name is matched without regard to case, spaces around '=' are allowed and quotes are
    // stripped. An unknown name such as latin2, or an empty value, falls back to the system
    // encoding rather than failing.
    const Przypadek przypadki[] = {
        {"", kodowanie_systemu()},
        {"TEXT_ENCODING=utf-8\r\n", KodowanieTekstu::utf8},
        {"text_encoding = UTF-8\r\n", KodowanieTekstu::utf8},
        {"TEXT_ENCODING=cp1250\r\n", KodowanieTekstu::cp1250},
        {"TEXT_ENCODING=\"CP1250\"\r\n", KodowanieTekstu::cp1250},
        {"TEXT_ENCODING=latin2\r\n", kodowanie_systemu()},
        {"TEXT_ENCODING=\r\n", kodowanie_systemu()},
    };
    Folder f;
    for (const Przypadek& p : przypadki) {
        test::zapisz_bajty(f / "setup.ini", std::string("[USTAWIENIA]\r\n") + p.klucz);
        EXPECT_EQ(Ustawienia(f / "setup.ini").kodowanie_tekstu(), p.oczekiwane) << p.klucz;
    }
}

// The object is built before the file exists and is reused as the file is rewritten, so each
// ustawienia_startowe call must reread the file.
TEST(Ustawienia, WartosciStartowe) {
    Folder f;
    const Ustawienia u(f / "setup.ini");
    const struct {
        const char* zawartosc;
        int dokladnosc;
        double wsp_q_t;
        int analysis;
    } przypadki[] = {
        {"PRECISION=0\r\nFAC_Q_T=0.85\r\nANALYSIS=1", 0, 0.85, 1},
        {"precision=1\r\nfac_q_t= \"0,80\" \r\nanalysis=0", 1, 0.8, 0},
        {"PRECISION=x\r\nFAC_Q_T=\r\nANALYSIS=tak", 2, 0.9, -1}, // empty factor: the default
        {"PRECISION=7\r\nANALYSIS=2", 2, 0.9, 2},
        {"PRECISION=-1", 2, 0.9, -1},
    };
    // Each row must parse the same under both separators. The factor takes a comma or a dot, with
    // quotes and spaces, so "0,80" gives 0.8. PRECISION outside 0..2 or not a number falls back to
    // 2. ANALYSIS=2 is passed through as written, but non-numeric text becomes -1.
    for (Separator s : oba_separatory)
        for (const auto& c : przypadki) {
            test::zapisz_bajty(f / "setup.ini",
                               std::string("[USTAWIENIA]\r\n") + c.zawartosc + "\r\n");
            const UstawieniaStartowe st = ustawienia_startowe(u, s);
            EXPECT_EQ(st.dokladnosc, c.dokladnosc) << c.zawartosc;
            EXPECT_DOUBLE_EQ(st.wsp_q_t, c.wsp_q_t) << c.zawartosc;
            EXPECT_EQ(st.analysis, c.analysis) << c.zawartosc;
        }
    // A factor that is present but malformed throws instead of using the default. Only a missing
    // or empty value gets the default.
    test::zapisz_bajty(f / "setup.ini", "[USTAWIENIA]\r\nFAC_Q_T=0.9a\r\n");
    EXPECT_THROW(ustawienia_startowe(u, Separator::przecinek), BladKonwersji);
    std::filesystem::remove(f / "setup.ini");
    // A directory in place of the file is a read failure (BladPliku), unlike a missing file, which
    // just gives the defaults.
    std::filesystem::create_directory(f / "setup.ini");
    EXPECT_THROW(ustawienia_startowe(u, Separator::przecinek), BladPliku);
}

// The input uses LF line ends and a UTF-8 path. The rewrite uses CRLF, stores the path in the
// file's single-byte encoding and returns it as UTF-8 from dir(). New keys are added at the end of
// their section in call order, so PRINT_2 comes before PRINT_1. A new section goes at the end of
// the file, and trailing spaces of a value are trimmed: "X= y " becomes "X= y".
TEST(Ustawienia, ZapisKluczaZachowujeInneKlucze) {
    Folder f;
    test::zapisz_bajty(f / "setup.ini", "[USTAWIENIA]\nPRECISION=1\nFAC_Q_T=0.85\nDIR=/dane/Łódź\n"
                                        "[WSPOLCZYNNIKI]\nSp_SP_MIEK=1.10\n[INNE]\nX= y \n");
    const Ustawienia u(f / "setup.ini");
    u.zapisz_drukuj(2, true);
    u.zapisz_drukuj(1, true);
    u.zapisz_precyzje(0);
    u.zapisz("NOWA", "K", "v");
    EXPECT_EQ(test::bajty_pliku(f / "setup.ini"),
              "[USTAWIENIA]\r\nPRECISION=0\r\nFAC_Q_T=0.85\r\nDIR=/dane/\xA3\xF3\x64\x9F\r\n"
              "PRINT_2=1\r\nPRINT_1=1\r\n"
              "[WSPOLCZYNNIKI]\r\nSp_SP_MIEK=1.10\r\n[INNE]\r\nX= y\r\n[NOWA]\r\nK=v\r\n");
    EXPECT_TRUE(u.drukuj(1));
    EXPECT_TRUE(u.drukuj(2));
    EXPECT_FALSE(u.drukuj(3));
    EXPECT_EQ(u.precyzja_okna(), 0);
    EXPECT_EQ(u.precyzja_startowa(), 0);
    EXPECT_EQ(u.dir(), "/dane/Łódź");
    // Saving leaves no extra or temporary file beside setup.ini.
    EXPECT_EQ(f.liczba_plikow(), 1u);
}

// The first write creates the file. The expected bytes show the keys in the order they were first
// written. A later write of ANALYSIS replaces the value in place. The trailing slash of DIR is
// dropped when it is saved.
TEST(Ustawienia, ZapisTworzyPlikIPokazujeKazdaZmiane) {
    Folder f;
    const Ustawienia u(f / "setup.ini");
    u.zapisz_autocad();
    EXPECT_EQ(u.autocad(), 1);
    EXPECT_EQ(u.eksport(), -1);
    u.zapisz_eksport();
    u.zapisz_analysis(false);
    EXPECT_EQ(u.analysis(), 0);
    u.zapisz_analysis(true);
    EXPECT_EQ(u.analysis(), 1);
    u.zapisz_dir("/home/jan/projekty/");
    EXPECT_EQ(u.dir(), "/home/jan/projekty");
    EXPECT_EQ(test::bajty_pliku(f / "setup.ini"),
              "[USTAWIENIA]\r\nAUTOCAD=1\r\nEXPORT=1\r\nANALYSIS=1\r\nDIR=/home/jan/projekty\r\n");
}

// Reopening a project moves it to the top; a sixth one pushes the oldest out.
TEST(Ustawienia, OstatniePlikiNajnowszePierwsze) {
    // z_ostatnim_plikiem puts the given file first and removes its older entry, so a reopened file
    // is not listed twice. It keeps at most five entries: adding /f to a full list drops /e.
    const std::vector<std::string> piec{"/a.vrn", "/b.vrn", "/c.vrn", "/d.vrn", "/e.vrn"};
    struct Przypadek {
        std::vector<std::string> przed;
        std::string plik;
        std::vector<std::string> po;
    } przypadki[] = {
        {{}, "/a.vrn", {"/a.vrn"}},
        {{"/a.vrn", "/b.vrn"}, "/b.vrn", {"/b.vrn", "/a.vrn"}},
        {piec, "/f.vrn", {"/f.vrn", "/a.vrn", "/b.vrn", "/c.vrn", "/d.vrn"}},
        {piec, "/e.vrn", {"/e.vrn", "/a.vrn", "/b.vrn", "/c.vrn", "/d.vrn"}},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(z_ostatnim_plikiem(p.przed, p.plik), p.po) << p.plik;

    Folder f;
    const Ustawienia u(f / "setup.ini");
    EXPECT_TRUE(u.ostatnie_pliki().empty());
    // Saving always writes five FILE_n keys and pads with empty values. Reading skips the empty
    // ones, so saving one file gives a list of one.
    u.zapisz_ostatnie_pliki({"/dane/Łódź/most.vrn", "/b.vrn"});
    EXPECT_EQ(u.ostatnie_pliki(), (std::vector<std::string>{"/dane/Łódź/most.vrn", "/b.vrn"}));
    u.zapisz_ostatnie_pliki({"/b.vrn"});
    EXPECT_EQ(u.ostatnie_pliki(), std::vector<std::string>{"/b.vrn"});
    u.zapisz_geometrie("Form1", "10,20,1018,677");
    EXPECT_EQ(u.geometria("Form1"), "10,20,1018,677");
    // A window with no stored geometry gives an empty string, not an error.
    EXPECT_EQ(u.geometria("DialogWynikiSzczegolowe"), "");
    EXPECT_EQ(test::bajty_pliku(f / "setup.ini"),
              "[OSTATNIE]\r\nFILE_1=/b.vrn\r\nFILE_2=\r\nFILE_3=\r\nFILE_4=\r\nFILE_5=\r\n"
              "[OKNA]\r\nForm1=10,20,1018,677\r\n");
}

// Whatever the separator, the factor is stored with a dot and two decimals, so 0,875 is saved as
// 0.88. An empty entry is stored as an empty key. Invalid text throws and leaves the previous
// value in the file.
TEST(Ustawienia, WspolczynnikMaterialowyZapisanyZKropka) {
    Folder f;
    const Ustawienia u(f / "setup.ini");
    for (Separator s : oba_separatory) {
        u.zapisz_fac_q_t(w_lokalu("0,85", s), s);
        EXPECT_EQ(u.fac_q_t(), "0.85");
        u.zapisz_fac_q_t(w_lokalu("0,875", s), s);
        EXPECT_EQ(u.fac_q_t(), "0.88");
        u.zapisz_fac_q_t("", s);
        EXPECT_EQ(u.fac_q_t(), ""); // present and empty: not the default
        EXPECT_THROW(u.zapisz_fac_q_t("x", s), BladKonwersji);
        EXPECT_EQ(u.fac_q_t(), "");
    }
}

// A missing parent folder makes the write fail. The BladPliku message must contain the full path
// of the settings file.
TEST(Ustawienia, NieudanyZapisNazywaPlik) {
    Folder f;
    const Ustawienia u(f / "brak" / "setup.ini");
    try {
        u.zapisz_precyzje(1);
        ADD_FAILURE() << "zapis się udał";
    } catch (const BladPliku& b) {
        EXPECT_NE(std::string(b.what()).find((f / "brak" / "setup.ini").string()),
                  std::string::npos);
    }
}

// Only filled fields are written. A filled field replaces its key's old value, and keys not filled
// keep theirs, as Ss_SP_MIEK keeps 0.70. Values get two decimals: "2" becomes 2.00 and 0,555
// becomes 0.56. Index 17 maps to Sw_SP_MIEK and index 5 to Sw_NIESP_PD_LUZ.
TEST(WspolczynnikiUzytkownika, ZapisTylkoWypelnionychPol) {
    Folder f;
    const Ustawienia u(f / "setup.ini");
    test::zapisz_bajty(f / "setup.ini",
                       "[WSPOLCZYNNIKI]\r\nSp_NIESP_PD_ZAG=1.00\r\nSs_SP_MIEK=0.70\r\n");
    for (Separator s : oba_separatory) {
        std::array<std::string, liczba_wsp_uzytkownika> pola;
        pola[0] = w_lokalu("1,1", s);
        pola[5] = w_lokalu("0,555", s);
        pola[17] = "2";
        u.zapisz_wsp_uzytkownika(pola, s);
        EXPECT_EQ(test::bajty_pliku(f / "setup.ini"),
                  "[WSPOLCZYNNIKI]\r\nSp_NIESP_PD_ZAG=1.10\r\nSs_SP_MIEK=0.70\r\n"
                  "Sw_NIESP_PD_LUZ=0.56\r\nSw_SP_MIEK=2.00\r\n");
        // One bad field throws before anything is written, so the file keeps the values from the
        // previous save.
        pola[1] = "?";
        EXPECT_THROW(u.zapisz_wsp_uzytkownika(pola, s), BladKonwersji);
        EXPECT_EQ(u.czytaj_tekst("WSPOLCZYNNIKI", "Sp_NIESP_PD_ZAG"), "1.10");
    }
}

TEST(WspolczynnikiUzytkownika, OdczytObecnychKluczy) {
    Folder f;
    const Ustawienia u(f / "setup.ini");
    for (Separator s : oba_separatory) {
        std::array<std::string, liczba_wsp_uzytkownika> pola;
        pola.fill("bez zmian");
        test::zapisz_bajty(
            f / "setup.ini",
            "[USTAWIENIA]\r\nSp_SP_MIEK=1.0\r\n[WSPOLCZYNNIKI]\r\nSs_SP_ZWARTE=\r\n");
        // Keys outside [WSPOLCZYNNIKI] and keys with empty values are ignored. With nothing usable
        // the call returns false and leaves the fields alone.
        EXPECT_FALSE(u.wczytaj_wsp_uzytkownika(pola, s));
        EXPECT_EQ(pola[13], "bez zmian");

        // Section and key names match without regard to case. Only keys with values fill fields,
        // and each is shown with two decimals in the given separator: 1.1 becomes 1,10 and 0.125
        // becomes 0,12.
        test::zapisz_bajty(
            f / "setup.ini",
            "[wspolczynniki]\r\nsp_niesp_pd_zag=1.1\r\nSw_SP_MIEK=0.125\r\nSs_SP_ZWARTE=\r\n");
        EXPECT_TRUE(u.wczytaj_wsp_uzytkownika(pola, s));
        EXPECT_EQ(pola[0], w_lokalu("1,10", s));
        EXPECT_EQ(pola[17], w_lokalu("0,12", s));
        EXPECT_EQ(pola[13], "bez zmian");
        EXPECT_EQ(pola[1], "bez zmian");
    }
}

TEST(WspolczynnikiUzytkownika, ZapisanePonownieWczytaneTakSamo) {
    Folder f;
    const Ustawienia u(f / "setup.ini");
    for (Separator s : oba_separatory) {
        std::array<std::string, liczba_wsp_uzytkownika> pola;
        // Values run from 0.30 to 2.00 in steps of 0.1, so each of the 18 fields is different and
        // a swapped key would show.
        for (std::size_t i = 0; i < pola.size(); ++i)
            pola[i] = liczba_na_tekst(2, 0.3 + 0.1 * static_cast<double>(i), s);
        u.zapisz_wsp_uzytkownika(pola, s);
        std::array<std::string, liczba_wsp_uzytkownika> wczytane;
        EXPECT_TRUE(u.wczytaj_wsp_uzytkownika(wczytane, s));
        EXPECT_EQ(wczytane, pola);
        // Writing a full row from an empty file gives one section of 18 keys, in the order of
        // klucze_wsp_ustawien.
        const PlikIni ini = PlikIni::wczytaj(f / "setup.ini");
        ASSERT_EQ(ini.sekcje().size(), 1u);
        ASSERT_EQ(ini.sekcje()[0].wpisy.size(), 18u);
        for (std::size_t i = 0; i < pola.size(); ++i)
            EXPECT_EQ(ini.sekcje()[0].wpisy[i].klucz, klucze_wsp_ustawien[i]);
        EXPECT_EQ(klucze_wsp_ustawien.front(), "Sp_NIESP_PD_ZAG");
        EXPECT_EQ(klucze_wsp_ustawien[11], "Sw_NIESP_POZOST_LUZ");
        EXPECT_EQ(klucze_wsp_ustawien.back(), "Sw_SP_MIEK");
    }
}

// The setup.ini shipped with the program must match byte for byte what PlikIni writes for these
// keys in this order. It must also give precision 2, factor 0.9 and analysis 1.
TEST(Ustawienia, PlikDostarczanyZProgramem) {
    const auto plik = std::filesystem::path(VIRENO_FIXTURES) / ".." / ".." / "Source" / "setup.ini";
    PlikIni oczekiwany;
    for (const auto& [klucz, wartosc] : {std::pair{"PRECISION", "2"},
                                         {"FAC_Q_T", "0.90"},
                                         {"PRINT_1", "1"},
                                         {"PRINT_2", "0"},
                                         {"PRINT_3", "0"},
                                         {"PRINT_4", "0"},
                                         {"PRINT_5", "1"},
                                         {"ANALYSIS", "1"},
                                         {"COMPANY_NAME", ""}})
        oczekiwany.zapisz("USTAWIENIA", klucz, wartosc);
    EXPECT_EQ(test::bajty_pliku(plik), oczekiwany.bajty());
    for (Separator s : oba_separatory) {
        const UstawieniaStartowe st = ustawienia_startowe(Ustawienia(plik), s);
        EXPECT_EQ(st.dokladnosc, 2);
        EXPECT_EQ(st.wsp_q_t, 0.9);
        EXPECT_EQ(st.analysis, 1);
    }
}

} // namespace
} // namespace vireno
