// The autosave copy: one file that names the project's own file byte for byte, whatever the
// name holds, and the state the program knew that file in.

#include "files/autozapis.hpp"
#include "files/kodowanie.hpp"
#include "pomoc.hpp"

#include <gtest/gtest.h>

namespace vireno::test {
namespace {

namespace fs = std::filesystem;

TEST(Autozapis, JedenPlikZNazwaIStanemProjektu) {
    const StanPliku stan{12345, fs::file_time_type(fs::file_time_type::duration(987654321)),
                         0x0123456789abcdefULL};
    const struct {
        std::string nazwa;
        std::optional<StanPliku> stan;
    } przypadki[] = {
        {"/projekty/most.vrn", stan},
        {"", std::nullopt}, // never saved
        {"/projekty/Kładka nad Wisłą – wariant 2.vrn", stan},
        {"/projekty/日本 100%.vrn", std::nullopt}, // beyond the code page of the copy
        {"/projekty/dwa\r\nwiersze=[MAIN].vrn", stan},
        {std::string("/projekty/\xff\xfe nie-utf8.vrn"), stan},
    };
    Projekt p = nowy_projekt(0.9, 1);
    p.FILE_TITLE = "Podpora P1";
    for (const auto& c : przypadki) {
        Folder f;
        const auto kopia = kopia_autozapisu(f.sciezka(), "1234-1");
        zapisz_autozapis(kopia, p, {}, Separator::przecinek, c.nazwa, c.stan);
        EXPECT_EQ(f.liczba_plikow(), 1u) << c.nazwa;
        const auto a = czytaj_autozapis(kopia);
        ASSERT_TRUE(a) << c.nazwa;
        EXPECT_EQ(a->plik_projektu.string(), c.nazwa);
        EXPECT_EQ(a->stan_projektu, c.stan) << c.nazwa;
        EXPECT_EQ(a->projekt, projekt_do_ini(p, {}, Separator::przecinek).bajty()) << c.nazwa;
        usun_autozapis(kopia);
        EXPECT_EQ(f.liczba_plikow(), 0u) << c.nazwa;
        EXPECT_FALSE(czytaj_autozapis(kopia)) << c.nazwa;
    }
}

// A copy whose first line is not ours is offered whole, as a project without its own file.
TEST(Autozapis, KopiaBezOpisuToSamProjekt) {
    for (const std::string pierwszy : {"[MAIN]", ";vireno-autozapis %G1 1 2 3", ";inny"}) {
        Folder f;
        const std::string bajty = pierwszy + "\r\nFILE_TITLE=x\r\n";
        zapisz_bajty(f / "autozapis.vrn", bajty);
        const auto a = czytaj_autozapis(f / "autozapis.vrn");
        ASSERT_TRUE(a) << pierwszy;
        EXPECT_TRUE(a->plik_projektu.empty()) << pierwszy;
        EXPECT_FALSE(a->stan_projektu) << pierwszy;
        EXPECT_EQ(a->projekt, bajty) << pierwszy;
    }
}

// Each window's copy has its own name; the folder's copies are found newest first, with the
// single copy of earlier versions, and without the locks and the temporary files beside them.
TEST(Autozapis, KopieOkienWKatalogu) {
    Folder f;
    const auto pierwsza = kopia_autozapisu(f.sciezka(), "100-1");
    const auto druga = kopia_autozapisu(f.sciezka(), "100-2");
    EXPECT_NE(pierwsza, druga);
    EXPECT_EQ(pierwsza.parent_path(), f.sciezka());
    const Projekt p = nowy_projekt(0.9, 1);
    const auto teraz = fs::file_time_type::clock::now();
    const std::pair<fs::path, int> pliki[] = {
        {f / "autozapis.vrn", -30}, {pierwsza, -20}, {druga, -10}};
    for (const auto& [plik, sekundy] : pliki) {
        zapisz_autozapis(plik, p, {}, Separator::przecinek, "", std::nullopt);
        fs::last_write_time(plik, teraz + std::chrono::seconds(sekundy));
    }
    for (const char* inny : {"autozapis-100-1.vrn.lock", "autozapis-100-2.vrn.1f-7-aa.tmp",
                             "autozapis-.vrn", "autozapisy.vrn", "setup.ini"})
        zapisz_bajty(f / inny, "x");
    const std::vector<fs::path> oczekiwane{druga, pierwsza, f / "autozapis.vrn"};
    EXPECT_EQ(kopie_autozapisu(f.sciezka()), oczekiwane);
    EXPECT_TRUE(kopie_autozapisu(f / "brak").empty());
}

} // namespace
} // namespace vireno::test
