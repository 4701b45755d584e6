// Open, save, open again: the calculation must not see the difference. Run through the
// command line, which opens a file exactly as the desktop program does.

#include "files/ini.hpp"
#include "files/projekt_plik.hpp"
#include "files/ustawienia.hpp"
#include "pomoc.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vireno {
namespace {

using test::FolderPolecen;
using test::uruchom;

constexpr Separator oba_separatory[] = {Separator::przecinek, Separator::kropka};

// The file as the desktop program saves it after opening it, in the given locale.
void otworz_i_zapisz(const std::filesystem::path& z, const std::filesystem::path& do_,
                     Separator sep) {
    const UstawieniaStartowe u = ustawienia_wbudowane();
    Projekt p;
    wczytaj_projekt(z, p, u.wsp_q_t, u.analysis, sep);
    zapisz_projekt(do_, p, {}, sep);
}

// A user pile whose sizes, coefficients and layer values were typed with four decimals: cut
// to two, the base area 0.0149 m2 became 0.01 and Np fell by a third.
std::filesystem::path pal_czterech_miejsc(const FolderPolecen& f) {
    PlikIni ini =
        PlikIni::wczytaj(std::string(VIRENO_FIXTURES) + "/reports/pal_uzytkownika_grupa.vrn");
    const std::pair<const char*, const char*> wpisane[] = {
        {"PILE_USER_BASE_AREA", "0.0149"},
        {"PILE_USER_CIRCUMFERENCE", "0.4327"},
        {"PILE_USER_DIAMETER", "0.1377"},
        {"PILE_USER_Sp_NONCOHESIVE_DENSE_FINE_SILTY_SAND", "1.0125"},
        {"PILE_USER_Ss_NONCOHESIVE_LOOSE_OTHER_SAND", "0.7875"},
        {"PILE_USER_Sw_COHESIVE_PLASTIC", "0.6125"},
        {"PILE_HEAD_Z", "1.2345"},
    };
    for (const auto& [klucz, wartosc] : wpisane)
        ini.zapisz("PILE", klucz, wartosc);
    ini.zapisz("GROUND", "LAYER1_IDIL", "0.4567");
    ini.zapisz("GROUND", "LAYER2_Z", "6.125");
    ini.zapisz("GROUND", "LAYER1_Q", "2345.6789");
    ini.zapisz("GROUND", "LAYER1_Q_USER", "1");
    const std::filesystem::path plik = f / "pal_czterech_miejsc.vrn";
    ini.zapisz_do(plik);
    return plik;
}

TEST(ZapisOdczyt, ObliczenieTakSamoPrzedIPoZapisie) {
    FolderPolecen f;
    std::vector<std::filesystem::path> pliki = {pal_czterech_miejsc(f)};
    for (const auto& wpis : std::filesystem::directory_iterator(VIRENO_EXAMPLES)) {
        const std::string rozszerzenie = wpis.path().extension().string();
        if (rozszerzenie == ".vrn" || rozszerzenie == ".dbr" || rozszerzenie == ".pal")
            pliki.push_back(wpis.path());
    }
    for (const auto& plik : pliki)
        for (Separator sep : oba_separatory) {
            const std::string zapisany = f / ("zapisany" + plik.extension().string());
            otworz_i_zapisz(plik, zapisany, sep);
            const test::Wynik przed = uruchom("'" + plik.string() + "' --json");
            const test::Wynik po = uruchom("'" + zapisany + "' --json");
            EXPECT_EQ(po.status, przed.status) << plik;
            EXPECT_EQ(po.wyjscie, przed.wyjscie) << plik;
            EXPECT_NE(przed.wyjscie.find("\"valid\""), std::string::npos) << plik;

            // A second round changes no byte.
            const std::string drugi = f / ("drugi" + plik.extension().string());
            otworz_i_zapisz(zapisany, drugi, sep);
            EXPECT_EQ(test::bajty_pliku(drugi), test::bajty_pliku(zapisany)) << plik;
            if (plik == pliki.front()) {
                EXPECT_NE(test::bajty_pliku(zapisany).find("PILE_USER_BASE_AREA=0.0149\r\n"),
                          std::string::npos);
            }
        }
}

} // namespace
} // namespace vireno
