/*
 * Tests the AutoCAD script drawn from a project's soil profile. profil builds a project holding
 * only the given layers, utworz_wejscie takes the run's inputs, and linie_skryptu, skrypt_autocad
 * and zapisz_skrypt_autocad return them as lines, as one CR LF text and as a Windows-1250 file.
 * Two profiles are compared whole with golden files. The other tests find a command or point in
 * the lines and read the ones after it with po. The checks cover elevation signs, the water
 * symbol, layer labels and a title that cannot add script lines.
 */
#include "files/kodowanie.hpp"
#include "pomoc.hpp"
#include "reports/skrypt_autocad.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace vireno {
namespace {

using test::porownaj_z_wzorcem;

// One layer as a test gives it: its name, its bottom depth H in metres, rising from layer to
// layer, and the value its label shows as ID or IL.
struct W {
    const char* nazwa;
    double H;
    double IDIL;
};

// Pile head position and depth in the foundation are set to "0", and the default layers are
// dropped, so the script shows exactly the listed layers in order.
Projekt profil(const std::vector<W>& warstwy) {
    Projekt p = nowy_projekt(0.9, 0);
    p.PILE_HEAD_Z = "0";
    p.PILE_HEAD_IN_FOUNDATION = "0";
    p.Input.clear();
    for (const W& w : warstwy) {
        Warstwa& x = dodaj_warstwe(p.Input, 0.9);
        x.Nazwa = w.nazwa;
        x.H = w.H;
        x.IDIL = w.IDIL;
    }
    return p;
}

// Bottoms 2.00, 3.50 and 7.25 m: the label of the third layer at 537.5 rounds to 538, the
// scales end at the last tick 720; ground level 101.35; water at 0.10 m puts the triangle's
// centre above the ground line.
TEST(SkryptAutoCAD, TrzyWarstwyWodaIRzedneTerenu) {
    Projekt p =
        profil({{"Piasek drobny", 2.0, 0.35}, {"Glina", 3.5, 0.25}, {"Pospółka", 7.25, 0.6}});
    p.FILE_TITLE = "Przekrój gruntowy - estakada";
    // Written with a comma because the inputs below are read with Separator::przecinek.
    p.GROUND_LEVEL = "101,35";
    p.GROUND_WATER = 1;
    p.GROUND_WATER_Z = "0,1";
    porownaj_z_wzorcem(
        linie_skryptu(*utworz_wejscie(p, Separator::przecinek), Separator::przecinek),
        "skrypt_trzy_warstwy.txt");
}

// A profile of 0.05 m: no ticks, both axes shrink to a point, the bottom label lies above
// the ground line; no water block and no elevations.
TEST(SkryptAutoCAD, ProfilCienszyNizPodzialka) {
    // The dot separator is used both to read the inputs and to write the script.
    Projekt p = profil({{"Piasek gruby", 0.05, 0.5}});
    p.FILE_TITLE = "Cienki profil";
    porownaj_z_wzorcem(linie_skryptu(*utworz_wejscie(p, Separator::kropka), Separator::kropka),
                       "skrypt_cienki_profil.txt");
}

// Returns the ile lines after the first line equal to wpis. It returns nothing when wpis is absent
// or fewer than ile lines follow it: at least ile + 1 lines must remain from it onward.
std::vector<std::string> po(const std::vector<std::string>& linie, const std::string& wpis,
                            std::size_t ile) {
    const auto it = std::find(linie.begin(), linie.end(), wpis);
    if (it == linie.end() || linie.end() - it <= static_cast<std::ptrdiff_t>(ile)) return {};
    return {it + 1, it + 1 + static_cast<std::ptrdiff_t>(ile)};
}

TEST(SkryptAutoCAD, RzedneUjemnePoZnakuZera) {
    Projekt p = profil({{"Piasek średni", 3.0, 0.5}});
    p.GROUND_LEVEL = "1,35";
    const auto linie =
        linie_skryptu(*utworz_wejscie(p, Separator::przecinek), Separator::przecinek);
    std::vector<std::string> rzedne;
    // An elevation is an "_ml" command whose point starts at x 180, with its text two lines after
    // the point, at i + 3; the bound i + 5 keeps those reads in range.
    for (std::size_t i = 0; i + 5 < linie.size(); ++i)
        if (linie[i] == "_ml" && linie[i + 1].rfind("180,", 0) == 0) rzedne.push_back(linie[i + 3]);
    // Ground level 1,35 with a 3 m layer gives four ticks at depths 0…3 m: 1,35, 0,35, −0,65,
    // −1,65. Values above zero carry '+', and only the first carries the unit.
    EXPECT_EQ(rzedne, (std::vector<std::string>{"+1,35 [m npm]", "+0,35", "-0,65", "-1,65"}));

    p.GROUND_LEVEL = "-2,5";
    EXPECT_EQ(po(linie_skryptu(*utworz_wejscie(p, Separator::przecinek), Separator::przecinek),
                 "180,0", 2)[1],
              "-2,50 [m npm]");
    // Text that is not a number makes the call chain throw instead of drawing a wrong elevation.
    p.GROUND_LEVEL = "abc";
    EXPECT_THROW(linie_skryptu(*utworz_wejscie(p, Separator::przecinek), Separator::przecinek),
                 BladKonwersji);
}

TEST(SkryptAutoCAD, WodaGlebiejPolozonaIOpisyWarstw) {
    Projekt p = profil({{"", 1.0, 0.3}, {"Ił", 4.0, 0.1}, {"Żwir", 6.0, 0.7}});
    p.GROUND_WATER = 1;
    p.GROUND_WATER_Z = "2,5";
    const auto linie =
        linie_skryptu(*utworz_wejscie(p, Separator::przecinek), Separator::przecinek);
    using V = std::vector<std::string>;
    // Labels sit at each layer's middle at 100 drawing units per metre (0.5 m → −50, 2.5 m → −250,
    // 5.0 m → −500). The water at 2,5 m places the triangle's point at −250.
    EXPECT_EQ(po(linie, "_polygon", 4), (V{"3", "289,-238", "_I", "289,-250"}));
    EXPECT_EQ(po(linie, "_spline", 4), (V{"289,-250", "284,-258", "299,-268", "294,-283"}));
    // The water depth is printed with the project's comma.
    EXPECT_EQ(po(linie, "324,-233", 2), (V{"0", "2,50m"}));
    // Labels: no symbol without a soil name, IL for anything outside the non-cohesive groups.
    EXPECT_EQ(po(linie, "85,-50", 2), (V{"0", " IL=0,30"}));
    EXPECT_EQ(po(linie, "85,-250", 2), (V{"0", "I IL=0,10"}));
    EXPECT_EQ(po(linie, "85,-500", 2), (V{"0", "Ż ID=0,70"}));
}

TEST(SkryptAutoCAD, TytulNieDodajeWierszyAZnakiSpozaStronyKodowejToPytajniki) {
    Projekt p = profil({{"Piasek średni", 3.0, 0.5}});
    p.FILE_TITLE = "Most π\n_erase\r\nall";
    const std::string skrypt =
        skrypt_autocad(*utworz_wejscie(p, Separator::przecinek), Separator::przecinek);
    // "Most π\n_erase\r\nall" becomes "Most ? _erase  all". Each line-break character becomes a
    // blank, so CR LF leaves two, and π, which has no Windows-1250 byte, becomes '?'.
    EXPECT_NE(skrypt.find("\r\n0\r\nMost ? _erase  all\r\n\r\n"), std::string::npos);
    // The count of '\n' equals the count of lines, so each line ends with one break and the title
    // adds none.
    EXPECT_EQ(
        std::count(skrypt.begin(), skrypt.end(), '\n'),
        static_cast<std::ptrdiff_t>(
            linie_skryptu(*utworz_wejscie(p, Separator::przecinek), Separator::przecinek).size()));
    EXPECT_EQ(skrypt.find("\n_erase"), std::string::npos);

    test::Folder folder;
    zapisz_skrypt_autocad(folder / "skrypt.txt", *utworz_wejscie(p, Separator::przecinek),
                          Separator::przecinek);
    const std::string bajty = test::bajty_pliku(folder / "skrypt.txt");
    // Decoding the file's Windows-1250 bytes yields the script text exactly.
    EXPECT_EQ(cp1250_na_utf8(bajty), skrypt);
    EXPECT_NE(bajty.find("QVR_podzia\xB3ka\r\n"), std::string::npos); // ł in Windows-1250
}

} // namespace
} // namespace vireno
