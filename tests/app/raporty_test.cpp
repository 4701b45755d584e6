/*
 * Checks the calculator's --txt and --autocad reports by running the built program and comparing
 * the files it writes, byte for byte, with what the library's report functions produce from the
 * same example computed in-process. oblicz_przyklad loads, derives and computes a project with
 * fixed settings and a fixed date. plik_raportu turns those computations into text-report bytes
 * for a length range and an encoding. Each test passes the matching range, date and encoding on
 * the command line. Other tests cover the encoding precedence, a rejected range writing neither
 * report, and an output file that cannot be created.
 */
#include "../wspolne/tablica_programu.hpp"
#include "engine/obliczenia.hpp"
#include "files/kodowanie.hpp"
#include "files/projekt_plik.hpp"
#include "model/parametry.hpp"
#include "pomoc.hpp"
#include "reports/linie_pliku.hpp"
#include "reports/raport_txt.hpp"
#include "reports/skrypt_autocad.hpp"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/wait.h>

namespace vireno {
namespace {

using namespace test;

// Binary mode keeps CR LF line ends and encoding bytes unchanged for the comparison; a file that
// does not exist reads as an empty string.
std::string bajty(const std::string& plik) {
    std::ifstream we(plik, std::ios::binary);
    return {std::istreambuf_iterator<char>(we), std::istreambuf_iterator<char>()};
}

// The project as the calculator opens and computes it (built-in settings).
struct Przebieg {
    Projekt p;
    WynikObliczen w;
};
Przebieg oblicz_przyklad(const char* nazwa) {
    Przebieg r;
    wczytaj_projekt(przyklad(nazwa), r.p, 0.9, -1, Separator::przecinek);
    // Parameters are derived from the program's table after loading and before oblicz, because the
    // calculation reads the derived values.
    wyprowadz_parametry(r.p, testy::tablica_programu(), Separator::przecinek);
    // The date vireno-calc is given below: the report prints the run's date.
    r.w = oblicz(r.p, testy::tablica_programu(), Separator::przecinek,
                 std::chrono::year_month_day{std::chrono::year{2026}, std::chrono::month{3},
                                             std::chrono::day{5}});
    return r;
}

// The default encoding is the system's, which KodowanieTekstuRaportu expects to be UTF-8 when
// neither --encoding nor a settings file is given.
std::string plik_raportu(const Przebieg& r, double od, double do_,
                         KodowanieTekstu k = kodowanie_systemu()) {
    return bajty_linii(linie_TXT(r.w.obliczenia, {{od, do_}, 2, Separator::przecinek, {}}), k);
}

TEST(VirenoCalcRaporty, TxtZPrzedzialuIDomyslnegoZakresu) {
    const Przebieg r = oblicz_przyklad("grupa_tarcie_negatywne.vrn");
    ASSERT_TRUE(r.w.walidacja.poprawny);
    // These bounds are the first and last computed lengths, which is the range the calculator uses
    // when --from and --to are missing.
    const auto granice = przedzial_wynikow(r.w.obliczenia);
    ASSERT_TRUE(granice);
    FolderPolecen folder;

    // --date pins the printed date to the day given to oblicz; without it the bytes would differ
    // on any other day.
    const Wynik w = uruchom(przyklad("grupa_tarcie_negatywne.vrn") + " --txt " + folder / "a.txt" +
                            " --from 5 --to 9 --date 2026-03-05");
    EXPECT_EQ(w.status, 0);
    EXPECT_NE(w.wyjscie.find("Ntgr"), std::string::npos); // the results are still printed
    EXPECT_EQ(bajty(folder / "a.txt"), plik_raportu(r, 5, 9));

    // Without --from and --to: the first and the last computed length.
    EXPECT_EQ(uruchom(przyklad("grupa_tarcie_negatywne.vrn") + " --txt " + folder / "b.txt" +
                      " --date 2026-03-05")
                  .status,
              0);
    EXPECT_EQ(bajty(folder / "b.txt"), plik_raportu(r, granice->od, granice->do_));
}

// --encoding, else TEXT_ENCODING of --settings, else the system's code page (UTF-8 here).
TEST(VirenoCalcRaporty, KodowanieRaportuTekstowego) {
    const Przebieg r = oblicz_przyklad("pal_pojedynczy.vrn");
    FolderPolecen folder;
    struct Przypadek {
        const char* ustawienie; // TEXT_ENCODING; nullptr: no --settings
        const char* opcja;
        KodowanieTekstu oczekiwane;
    };
    // The cases cover each level of precedence: nothing given falls back to UTF-8, the settings
    // file alone decides, and --encoding overrides the settings in both directions.
    const Przypadek przypadki[] = {
        {nullptr, "", KodowanieTekstu::utf8},
        {"cp1250", "", KodowanieTekstu::cp1250},
        {"utf-8", "", KodowanieTekstu::utf8},
        {"utf-8", " --encoding cp1250", KodowanieTekstu::cp1250},
        {"cp1250", " --encoding utf-8", KodowanieTekstu::utf8},
        {nullptr, " --encoding cp1250", KodowanieTekstu::cp1250},
    };
    for (const Przypadek& k : przypadki) {
        std::string ustawienia;
        if (k.ustawienie) {
            // The settings file is rewritten on each case with CR LF lines; binary mode stops any
            // newline translation.
            std::ofstream(folder / "setup.ini", std::ios::binary)
                << "[USTAWIENIA]\r\nTEXT_ENCODING=" << k.ustawienie << "\r\n";
            ustawienia = " --settings " + folder / "setup.ini";
        }
        const std::string opis = (k.ustawienie ? k.ustawienie : "-") + std::string(k.opcja);
        const Wynik w = uruchom(przyklad("pal_pojedynczy.vrn") + ustawienia + " --txt " +
                                folder / "r.txt --from 3 --to 6 --date 2026-03-05" + k.opcja);
        ASSERT_EQ(w.status, 0) << opis;
        const std::string zapisany = bajty(folder / "r.txt");
        const bool utf8 = k.oczekiwane == KodowanieTekstu::utf8;
        // Only a UTF-8 report starts with the byte-order mark before its text; a cp1250 report
        // starts with the text itself.
        EXPECT_EQ(zapisany.starts_with("\xEF\xBB\xBFVireno"), utf8) << opis;
        // The same word is sought in that encoding's own bytes, followed by a CR LF line end.
        EXPECT_NE(zapisany.find(utf8 ? "wyci\xC4\x85ganie\r\n" : "wyci\xB9ganie\r\n"),
                  std::string::npos)
            << opis;
        EXPECT_EQ(zapisany, plik_raportu(r, 3, 6, k.oczekiwane)) << opis;
    }
    // The option belongs to the text report.
    EXPECT_NE(uruchom(przyklad("pal_pojedynczy.vrn") + " --encoding cp1250").status, 0);
}

// A rejected range must stop the run before either report is created, so neither file may exist
// afterwards.
TEST(VirenoCalcRaporty, NieudanySprawdzianPrzedzialuNicNieZapisuje) {
    FolderPolecen folder;
    const std::string komunikat = "Błędny przedział długości pala.\n";
    struct Przypadek {
        const char* zakres;
        std::string oczekiwane;
    };
    // The empty --from makes the message print twice, so that case expects it repeated.
    const Przypadek przypadki[] = {
        {"--from 9 --to 5", komunikat},
        {"--from \"\" --to 500", komunikat + komunikat},
        {"--from 0 --to 5", komunikat},
    };
    for (const auto& k : przypadki) {
        // Standard error is discarded here, so the expected text is the whole of standard output.
        const Wynik w = uruchom(przyklad("pal_pojedynczy.vrn") + " --txt " + folder / "r.txt" +
                                " --autocad " + folder / "s.txt " + k.zakres);
        EXPECT_EQ(w.status, 4) << k.zakres;
        EXPECT_EQ(w.wyjscie, k.oczekiwane) << k.zakres;
        EXPECT_FALSE(std::filesystem::exists(folder / "r.txt")) << k.zakres;
        EXPECT_FALSE(std::filesystem::exists(folder / "s.txt")) << k.zakres;
    }
}

TEST(VirenoCalcRaporty, SkryptAutoCAD) {
    const Przebieg r = oblicz_przyklad("pal_pojedynczy.vrn");
    FolderPolecen folder;
    const Wynik w = uruchom(przyklad("pal_pojedynczy.vrn") + " --autocad " + folder / "skrypt.txt");
    EXPECT_EQ(w.status, 0);
    const std::string zapisany = bajty(folder / "skrypt.txt");
    // With no encoding option, the script equals the library's lines joined and converted to
    // cp1250.
    EXPECT_EQ(zapisany, utf8_na_cp1250(polacz_linie(
                            linie_skryptu(wejscie(r.w.obliczenia), Separator::przecinek))));
    EXPECT_NE(zapisany.find("\r\n+102,35 [m npm]\r\n"), std::string::npos);
}

TEST(VirenoCalcRaporty, PlikKtoregoNieMoznaUtworzycJestNazwany) {
    FolderPolecen folder;
    // The folder "brak" is never created, so opening this file fails.
    const std::string cel = folder / "brak/wyniki.txt";
    for (const char* opcja : {" --txt ", " --autocad "}) {
        // Standard error is kept so that the message naming the file can be searched for.
        const Wynik w = uruchom(przyklad("pal_pojedynczy.vrn") + opcja + cel, true);
        EXPECT_EQ(w.status, 1) << opcja;
        EXPECT_NE(w.wyjscie.find(cel), std::string::npos) << opcja;
    }
}

} // namespace
} // namespace vireno
