/*
 * Tests the INI reader and writer, PlikIni, against text, files on disk and fixtures. Section and
 * key names match without regard to case. Values are read with rules for blanks and quotes, yet
 * whatever is written reads back unchanged. Repeated sections and keys resolve to the first
 * occurrence, and every key remembers its line in the file. On disk the text is CP1250 with CRLF
 * line ends, reading accepts UTF-8 or CP1250, and each read or write failure throws BladPliku
 * naming the path.
 */
#include "files/blad_pliku.hpp"
#include "files/ini.hpp"
#include "files/plik.hpp"
#include "pomoc.hpp"

#include <gtest/gtest.h>

namespace vireno {
namespace {

using test::Folder;

TEST(Ini, NazwyBezWzgleduNaWielkoscLiter) {
    const PlikIni ini = PlikIni::z_tekstu("[Main]\nFile_Title=most\n");
    EXPECT_EQ(ini.czytaj("MAIN", "FILE_TITLE"), "most");
    EXPECT_EQ(ini.czytaj("main", "file_title"), "most");
    EXPECT_TRUE(ini.ma_sekcje("mAiN"));
    EXPECT_EQ(ini.czytaj("MAIN", "BRAK"), "");
    EXPECT_EQ(ini.czytaj("BRAK", "FILE_TITLE"), "");
}

// Unquoted values lose their blanks and tabs at both ends. A value with a quote at each end loses
// only that outer pair and keeps the blanks inside it. A lone quote, or a quote at the front only,
// stays as it is. Only the first '=' splits the key from the value.
TEST(Ini, BlankiICudzyslowyWartosci) {
    const PlikIni ini = PlikIni::z_tekstu("[S]\n"
                                          "A=  tekst z blankami \t\n"
                                          "B=\" w cudzysłowie \"\n"
                                          "C=\"\"podwójne\"\"\n"
                                          "D=\"tylko z przodu\n"
                                          "E=\"\n"
                                          "  F  =  6\n"
                                          "G=a=b\n");
    EXPECT_EQ(ini.czytaj("S", "A"), "tekst z blankami");
    EXPECT_EQ(ini.czytaj("S", "B"), " w cudzysłowie ");
    EXPECT_EQ(ini.czytaj("S", "C"), "\"podwójne\"");
    EXPECT_EQ(ini.czytaj("S", "D"), "\"tylko z przodu");
    EXPECT_EQ(ini.czytaj("S", "E"), "\"");
    EXPECT_EQ(ini.czytaj("S", "F"), "6");
    EXPECT_EQ(ini.czytaj("S", "G"), "a=b");

    // What is set reads back as set, those rules notwithstanding; a plain value stays bare.
    PlikIni zapis;
    // These cover blanks at either end, a tab alone, quotes at the ends, a lone quote and an empty
    // value. The writer must quote each of them so the reading rules above give them back.
    const std::vector<std::string> wartosci = {"kładka ",    " kładka", "\t",     "\"A\"", "\"",
                                               "\"z przodu", "a\"b\"",  "zwykła", ""};
    for (std::size_t i = 0; i < wartosci.size(); ++i)
        zapis.zapisz("S", "K" + std::to_string(i), wartosci[i]);
    const PlikIni odczyt = PlikIni::z_tekstu(zapis.tekst());
    for (std::size_t i = 0; i < wartosci.size(); ++i)
        EXPECT_EQ(odczyt.czytaj("S", "K" + std::to_string(i)), wartosci[i]) << i;
    // A value needing no protection is written without quotes.
    EXPECT_NE(zapis.tekst().find("K7=zwykła\r\n"), std::string::npos);
}

// The limit counts characters. With 2046 'x' before "żółw", only the 2047th character, 'ż',
// survives, and a value of exactly 2047 characters is kept whole.
TEST(Ini, WartoscUcietaDo2047Znakow) {
    PlikIni ini;
    ini.zapisz("S", "ASCII", std::string(3000, 'x'));
    ini.zapisz("S", "PL", std::string(2046, 'x') + "żółw");
    ini.zapisz("S", "ROWNO", std::string(2047, 'y'));
    const PlikIni wczytany = PlikIni::z_tekstu(ini.tekst());
    EXPECT_EQ(wczytany.czytaj("S", "ASCII"), std::string(2047, 'x'));
    // Characters, not bytes: a Polish letter is never split.
    EXPECT_EQ(wczytany.czytaj("S", "PL"), std::string(2046, 'x') + "ż");
    EXPECT_EQ(wczytany.czytaj("S", "ROWNO"), std::string(2047, 'y'));
}

TEST(Ini, KolejnoscPierwszegoZapisu) {
    PlikIni ini;
    ini.zapisz("MAIN", "B", "1");
    ini.zapisz("GROUND", "Z", "2");
    ini.zapisz("main", "A", "3");
    ini.zapisz("MAIN", "b", "4"); // replaces in place, keeps the first spelling
    // Each line-break byte becomes one space, so "\r\n" gives two spaces and "\n" gives one.
    ini.zapisz("PILE", "K", "wiersz\r\ndrugi\nx");
    EXPECT_EQ(ini.tekst(),
              "[MAIN]\r\nB=4\r\nA=3\r\n[GROUND]\r\nZ=2\r\n[PILE]\r\nK=wiersz  drugi x\r\n");
}

TEST(Ini, PowtorzonaSekcjaIKlucz) {
    // Lines before the first section are dropped, and so are lines without '='. The second K is
    // ignored, and [s] is merged into [S] under its first spelling.
    const PlikIni ini = PlikIni::z_tekstu("smieci=przed sekcja\n[S]\nK=pierwszy\nbez rownosci\n"
                                          "K=drugi\n[T]\nX=1\n[s]\nL=2\n");
    EXPECT_EQ(ini.czytaj("S", "K"), "pierwszy");
    EXPECT_EQ(ini.czytaj("S", "L"), "2");
    EXPECT_EQ(ini.tekst(), "[S]\r\nK=pierwszy\r\nL=2\r\n[T]\r\nX=1\r\n");
}

// Messages point at the line of the file as an editor numbers it, whatever ends the lines.
TEST(Ini, WierszKazdegoKlucza) {
    for (const std::string koniec : {"\r\n", "\n", "\r"}) {
        std::string t;
        for (const char* linia : {"; komentarz", "[S]", "", "A=1", "bez rownosci", "  B = 2 ",
                                  "A=powtorzony", "[T]", "C="})
            t += std::string(linia) + koniec;
        const PlikIni ini = PlikIni::z_tekstu(t);
        EXPECT_EQ(ini.wiersz("S", "A"), 4) << static_cast<int>(koniec.back());
        EXPECT_EQ(ini.wiersz("s", "b"), 6) << static_cast<int>(koniec.back());
        EXPECT_EQ(ini.wiersz("T", "C"), 9) << static_cast<int>(koniec.back());
        EXPECT_EQ(ini.wiersz("T", "BRAK"), 0);
    }
}

TEST(Ini, PlikNaDyskuWCp1250ZCrLf) {
    Folder f;
    PlikIni ini;
    ini.zapisz("MAIN", "FILE_TITLE", "Kładka → Łódź");
    ini.zapisz("MAIN", "X", "");
    ini.zapisz_do(f / "a.ini");
    // '→' has no CP1250 byte, so it is written as '?' and reads back as '?'.
    EXPECT_EQ(test::bajty_pliku(f / "a.ini"), "[MAIN]\r\nFILE_TITLE=K\xB3"
                                              "adka ? \xA3\xF3\x64\x9F\r\nX=\r\n");
    EXPECT_EQ(PlikIni::wczytaj(f / "a.ini").czytaj("MAIN", "FILE_TITLE"), "Kładka ? Łódź");
}

TEST(Ini, PlikUtf8ICp1250CzytaneTakSamo) {
    for (const char* nazwa : {"cp1250.ini", "utf8.ini"}) {
        const PlikIni ini = PlikIni::wczytaj(test::fixture(nazwa));
        EXPECT_EQ(ini.czytaj("DANE", "tytul"), " Zażółć gęślą jaźń € ") << nazwa;
        EXPECT_EQ(ini.czytaj("dane", "OPIS"), "Most na Wiśle") << nazwa;
        EXPECT_EQ(ini.czytaj("INNE", "X"), "1") << nazwa;
        // Lookups ignore case, while the section keeps the spelling it has in the file.
        EXPECT_EQ(ini.sekcje().front().nazwa, "Dane") << nazwa;
    }
}

TEST(Ini, BledyOdczytuNazywajaPlik) {
    Folder f;
    const auto nazywa_plik = [](const std::filesystem::path& p) {
        try {
            PlikIni::wczytaj(p);
        } catch (const BladPliku& b) {
            EXPECT_NE(std::string(b.what()).find(p.string()), std::string::npos) << b.what();
            EXPECT_EQ(b.plik(), p);
            return;
        }
        ADD_FAILURE() << "brak błędu dla " << p;
    };
    nazywa_plik(f / "brak.ini");
    nazywa_plik(f.sciezka());
    // A file one byte over najwiekszy_plik is refused.
    test::zapisz_bajty(f / "duzy.ini", std::string(najwiekszy_plik + 1, 'a'));
    nazywa_plik(f / "duzy.ini");
    // The header "[S]\r\n" is 5 bytes, so this file is exactly najwiekszy_plik bytes long and must
    // still load.
    test::zapisz_bajty(f / "graniczny.ini", "[S]\r\n" + std::string(najwiekszy_plik - 5, ' '));
    EXPECT_TRUE(PlikIni::wczytaj(f / "graniczny.ini").ma_sekcje("S"));
}

TEST(Ini, ZapisAtomowyZastepujePlikBezSmieci) {
    Folder f;
    test::zapisz_bajty(f / "a.ini", "stara treść");
    PlikIni ini;
    ini.zapisz("S", "K", "nowa");
    ini.zapisz_do(f / "a.ini");
    EXPECT_EQ(test::bajty_pliku(f / "a.ini"), "[S]\r\nK=nowa\r\n");
    // One file in the folder shows no temporary copy stayed beside the target.
    EXPECT_EQ(f.liczba_plikow(), 1u);
}

TEST(Ini, NieudanyZapisNazywaPlikIZostawiaStaraTresc) {
    Folder f;
    PlikIni ini;
    ini.zapisz("S", "K", "nowa");
    const auto nieudany = [&](const std::filesystem::path& cel) {
        try {
            ini.zapisz_do(cel);
            ADD_FAILURE() << "zapis się udał: " << cel;
        } catch (const BladPliku& b) {
            EXPECT_NE(std::string(b.what()).find(cel.string()), std::string::npos) << b.what();
        }
    };
    nieudany(f / "brak_folderu" / "a.ini");
    // A failed write must not create the folders on its path.
    EXPECT_FALSE(std::filesystem::exists(f / "brak_folderu"));

    std::filesystem::create_directory(f / "folder.ini");
    nieudany(f / "folder.ini");
    EXPECT_TRUE(std::filesystem::is_directory(f / "folder.ini"));

    // A read-only target keeps its content even where permission bits do not stop root.
    test::zapisz_bajty(f / "ro.ini", "stara");
    std::filesystem::permissions(f / "ro.ini", std::filesystem::perms::owner_read);
    nieudany(f / "ro.ini");
    EXPECT_EQ(test::bajty_pliku(f / "ro.ini"), "stara");
    EXPECT_EQ(f.liczba_plikow(), 2u); // no temporary file left behind
}

} // namespace
} // namespace vireno
