/*
 * Tests the file of technological coefficients. The shipped table must read and write back to the
 * same bytes, and a saved table must read back equal. A hand-edited file may use looser forms, and
 * a bad file's error must name the file and the line. When the user's copy fails, the program
 * falls back to the shipped table. Tables come from text through tablica_z_tekstu or from a path
 * through wczytaj_tablice, and are compared whole with ==. Positions are looked up by kind and
 * technology with znajdz, which gives null for a pair the table does not hold.
 */
#include "files/plik.hpp"
#include "files/plik_wspolczynnikow.hpp"
#include "model/pal.hpp"
#include "pomoc.hpp"

#include <gtest/gtest.h>

namespace vireno {
namespace {

using test::Folder;
using test::zapisz_bajty;

// The shipped file in the source tree, which the tests below use as the reference.
const std::filesystem::path dostarczona =
    std::filesystem::path(VIRENO_ZRODLO) / nazwa_pliku_wspolczynnikow;

std::string bajty(const std::filesystem::path& p) {
    return wczytaj_bajty(p);
}

// Turns a soil class into its index in a position's klasy array, by its enumerator value.
constexpr std::size_t indeks(KlasaTablicy k) {
    return static_cast<std::size_t>(k);
}

// The shipped file is exactly what the writer writes: the program can save it back without
// changing a byte, and the user's copy starts as the shipped one.
TEST(PlikWspolczynnikow, DostarczonaTablica) {
    const std::string tekst = bajty(dostarczona);
    const TablicaWspolczynnikow t = tablica_z_tekstu(tekst, dostarczona);
    // Text to table to text gives equal bytes, so the writer's format is the shipped file's
    // format.
    EXPECT_EQ(tekst_tablicy(t), tekst);

    ASSERT_EQ(t.pozycje().size(), pozycje_tablicy().size());
    for (const PozycjaTablicy& p : t.pozycje()) {
        const std::string opis = std::to_string(p.rodzaj) + "." + std::to_string(p.technologia);
        // Only the prefabricated pile's rows come with the program.
        EXPECT_EQ(p.pusta(), p.rodzaj != pal_prefabrykowany) << opis;
        EXPECT_EQ(p.zrodlo.empty(), p.rodzaj != pal_prefabrykowany) << opis;
    }
    const auto& wbijany = t.znajdz(2, 1)->klasy;
    EXPECT_EQ(wbijany[indeks(KlasaTablicy::drobne_srednie)],
              (WspolczynnikiTechnologiczne{1.1, 1.1, 0.6}));
    EXPECT_EQ(wbijany[indeks(KlasaTablicy::organiczne_zwarte)],
              (WspolczynnikiTechnologiczne{1.0, 1.0, 0.7}));
    // A row of zeros is three given values, not empty fields: nullopt and 0 are kept apart.
    EXPECT_EQ(t.znajdz(2, 2)->klasy[indeks(KlasaTablicy::spoiste_plastyczne)],
              (WspolczynnikiTechnologiczne{0, 0, 0}));
    // Every kind the list offers, with each of its technologies.
    for (auto [rodzaj, technologia] : {std::pair{3, 3}, {4, 1}, {5, 8}, {7, 0}, {10, 0}, {11, 0}})
        EXPECT_NE(t.znajdz(rodzaj, technologia), nullptr) << rodzaj << "." << technologia;
    // Kind 1 is absent entirely; kind 5 exists but not with technology 1.
    EXPECT_EQ(t.znajdz(1, 1), nullptr);
    EXPECT_EQ(t.znajdz(5, 1), nullptr);
}

TEST(PlikWspolczynnikow, ZapisIOdczyt) {
    Folder f;
    TablicaWspolczynnikow t;
    // A default-constructed table already holds position 11.0, so the pointer is dereferenced
    // without a check.
    PozycjaTablicy& cfa = *t.znajdz(11, 0);
    cfa.zrodlo = "tablica biura; sprawdził J.K.";
    // Mixes nullopt fields with a zero so the round trip must keep each field's state.
    cfa.klasy[indeks(KlasaTablicy::drobne_luzne)] = {0.85, std::nullopt, 0.5};
    cfa.klasy[indeks(KlasaTablicy::spoiste_miekkie)] = {std::nullopt, 0, std::nullopt};
    zapisz_tablice(f / "t.ini", t);
    EXPECT_EQ(wczytaj_tablice(f / "t.ini"), t);
}

// What a hand edit may contain besides the writer's own form.
TEST(PlikWspolczynnikow, FormyZapisuRecznego) {
    // A BOM, a # comment, spaces inside the brackets and around the value, a lowercase key, a
    // decimal comma, an empty field between semicolons, a blank line and a bare LF ending.
    const std::string tekst = "\xEF\xBB\xBF# komentarz\r\n"
                              "[ 5.4 ]\r\n"
                              "zrodlo =  wydanie 1983 \r\n"
                              "spoiste_il_0_0.75=0,9;;1\r\n"
                              "\r\n"
                              "[10.0]\n";
    const TablicaWspolczynnikow t = tablica_z_tekstu(tekst, "t.ini");
    const PozycjaTablicy& p = *t.znajdz(5, 4);
    EXPECT_EQ(p.zrodlo, "wydanie 1983");
    EXPECT_EQ(p.klasy[indeks(KlasaTablicy::spoiste_plastyczne)],
              (WspolczynnikiTechnologiczne{0.9, std::nullopt, 1.0}));
    EXPECT_TRUE(t.znajdz(10, 0)->pusta());
    // A position the file omits still exists in the table, just empty.
    EXPECT_TRUE(t.znajdz(2, 1)->pusta()); // a position the file leaves out
}

TEST(PlikWspolczynnikow, BlednyPlikWskazujeWiersz) {
    struct Przypadek {
        std::string tekst;
        int wiersz;
        const char* opis;
    };
    const std::string s = "; tablica\n[2.1]\n";
    // The expected fragment may show the value normalised: "1,0x" is reported as "1.0x". Exponents
    // and nan are not numbers, and -0.1 and 2.5 fall outside the range.
    const Przypadek przypadki[] = {
        {s + "DROBNE_ID_PONAD_0.67 = 1.0; 1.0\n", 3, "trzech pól"},
        {s + "DROBNE_ID_PONAD_0.67 = 1.0; 1.0; 0.6; 0.5\n", 3, "trzech pól"},
        {s + "DROBNE_ID_PONAD_0.67 = 1.0; 1,0x; 0.6\n", 3, "„1.0x” nie jest liczbą"},
        {s + "DROBNE_ID_PONAD_0.67 = 1.0; 1e0; 0.6\n", 3, "nie jest liczbą"},
        {s + "DROBNE_ID_PONAD_0.67 = 1.0; -0.1; 0.6\n", 3, "poza zakresem"},
        {s + "DROBNE_ID_PONAD_0.67 = 2.5; 1; 1\n", 3, "poza zakresem"},
        {s + "DROBNE_ID_PONAD_0.67 = ; ; nan\n", 3, "nie jest liczbą"},
        {s + "PIASKI = 1; 1; 1\n", 3, "nieznany klucz PIASKI"},
        {s + "ZRODLO = a\nzrodlo = b\n", 4, "powtórzony"},
        {s + "Sp 1.0\n", 3, "klucz = wartość"},
        {"ZRODLO = x\n", 1, "przed pierwszą sekcją"},
        {"[1.1]\n", 1, "nieznana sekcja [1.1]"},
        {"[5.1]\n", 1, "nieznana sekcja"},
        {"[2]\n", 1, "nieznana sekcja"},
        {"[2.1x]\n", 1, "nieznana sekcja"},
        {"[2.1\n", 1, "nawiasu"},
        {s + "\n[2.1]\n", 4, "powtórzona"},
        {"; \xC5\n", 1, "UTF-8"},
    };
    for (const auto& p : przypadki) {
        try {
            tablica_z_tekstu(p.tekst, "biuro.ini");
            ADD_FAILURE() << p.tekst;
        } catch (const BladTablicy& b) {
            const std::string w = b.what();
            EXPECT_NE(w.find("biuro.ini"), std::string::npos) << w;
            // The bad UTF-8 case is checked for the file name and fragment only, not for a line
            // number.
            if (std::string(p.opis) != "UTF-8") {
                EXPECT_NE(w.find(", wiersz " + std::to_string(p.wiersz) + ": "), std::string::npos)
                    << w;
            }
            EXPECT_NE(w.find(p.opis), std::string::npos) << w;
        }
    }
}

// The desktop program's table: the user's copy, else the shipped one, never nothing in silence.
TEST(PlikWspolczynnikow, TablicaProgramu) {
    Folder f;
    const auto kopia = f / "kopia.ini";
    const TablicaWspolczynnikow wlasciwa = wczytaj_tablice(dostarczona);

    // With no user copy, the shipped table is used and there is no warning.
    TablicaProgramu t = wczytaj_tablice_programu(kopia, dostarczona);
    EXPECT_EQ(t.tablica, wlasciwa);
    EXPECT_EQ(t.ostrzezenie, "");

    TablicaWspolczynnikow uzupelniona;
    uzupelniona.znajdz(7, 0)->klasy[0] = {1, 1, 1};
    zapisz_tablice(kopia, uzupelniona);
    t = wczytaj_tablice_programu(kopia, dostarczona);
    EXPECT_EQ(t.tablica, uzupelniona);
    EXPECT_EQ(t.ostrzezenie, "");

    zapisz_bajty(kopia, "[7.0]\nINNE_ID_PONAD_0.67 = 1; 1\n");
    t = wczytaj_tablice_programu(kopia, dostarczona);
    EXPECT_EQ(t.tablica, wlasciwa);
    EXPECT_NE(t.ostrzezenie.find("wiersz 2"), std::string::npos) << t.ostrzezenie;
    EXPECT_NE(t.ostrzezenie.find(dostarczona.string()), std::string::npos) << t.ostrzezenie;

    // With the shipped file missing too, the error is thrown instead of returning an empty table.
    EXPECT_THROW(wczytaj_tablice_programu(kopia, f / "brak.ini"), BladTablicy);
}

} // namespace
} // namespace vireno
