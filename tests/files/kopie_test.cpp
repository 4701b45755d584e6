// Copies that save the user's work: the previous version of a saved project and the autosave
// of one not saved yet.

#include "files/autozapis.hpp"
#include "files/projekt_plik.hpp"
#include "pomoc.hpp"

namespace vireno::test {
namespace {

Projekt z_tytulem(const std::string& tytul) {
    Projekt p = nowy_projekt(0.9, 1);
    p.FILE_TITLE = tytul;
    return p;
}

std::string tresc_projektu(const std::string& tytul) {
    return projekt_do_ini(z_tytulem(tytul), {}, Separator::przecinek).bajty();
}

TEST(KopiaZapasowa, JednoPokoleniePrzyZapisie) {
    Folder f;
    const auto plik = f / "most.vrn";
    const auto kopia = f / "most.vrn.bak";
    zapisz_projekt(plik, z_tytulem("pierwszy"), {}, Separator::przecinek);
    EXPECT_FALSE(std::filesystem::exists(kopia)); // nothing was there before
    for (const char* tytul : {"drugi", "trzeci"}) {
        const std::string poprzedni = bajty_pliku(plik);
        zapisz_projekt(plik, z_tytulem(tytul), {}, Separator::przecinek);
        EXPECT_EQ(bajty_pliku(kopia), poprzedni) << tytul;
        EXPECT_EQ(bajty_pliku(plik), tresc_projektu(tytul)) << tytul;
    }
    EXPECT_EQ(f.liczba_plikow(), 2u);
    // A value that does not convert saves nothing, and the copy stays as it was.
    Projekt zly = z_tytulem("czwarty");
    zly.GROUND_LEVEL = "1,2,3";
    EXPECT_THROW(zapisz_projekt(plik, zly, {}, Separator::przecinek), BladKonwersji);
    EXPECT_EQ(bajty_pliku(plik), tresc_projektu("trzeci"));
    EXPECT_EQ(bajty_pliku(kopia), tresc_projektu("drugi"));
}

TEST(Autozapis, KopiaINazwaPliku) {
    Folder f;
    const auto kopia = kopia_autozapisu(f.sciezka(), "7-1");
    EXPECT_EQ(czytaj_autozapis(kopia), std::nullopt);
    const std::filesystem::path nazwa = "/dane/Żuraw – most.vrn";
    zapisz_autozapis(kopia, z_tytulem("szkic"), {}, Separator::przecinek, nazwa, std::nullopt);
    const auto a = czytaj_autozapis(kopia);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->plik_projektu, nazwa); // byte for byte, whatever the code page holds
    Projekt p;
    wczytaj_projekt(a->kopia, p, 0.9, 1, Separator::przecinek);
    EXPECT_EQ(p.FILE_TITLE, "szkic");
    usun_autozapis(kopia);
    EXPECT_EQ(czytaj_autozapis(kopia), std::nullopt);
    EXPECT_EQ(f.liczba_plikow(), 0u);
}

} // namespace
} // namespace vireno::test
