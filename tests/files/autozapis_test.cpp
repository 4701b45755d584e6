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
        zapisz_autozapis(f.sciezka(), p, {}, Separator::przecinek, c.nazwa, c.stan);
        EXPECT_EQ(f.liczba_plikow(), 1u) << c.nazwa;
        const auto a = znajdz_autozapis(f.sciezka());
        ASSERT_TRUE(a) << c.nazwa;
        EXPECT_EQ(a->plik_projektu.string(), c.nazwa);
        EXPECT_EQ(a->stan_projektu, c.stan) << c.nazwa;
        EXPECT_EQ(a->projekt, projekt_do_ini(p, {}, Separator::przecinek).bajty()) << c.nazwa;
        usun_autozapis(f.sciezka());
        EXPECT_EQ(f.liczba_plikow(), 0u) << c.nazwa;
        EXPECT_FALSE(znajdz_autozapis(f.sciezka())) << c.nazwa;
    }
}

// A copy whose first line is not ours is offered whole, as a project without its own file.
TEST(Autozapis, KopiaBezOpisuToSamProjekt) {
    for (const std::string pierwszy : {"[MAIN]", ";vireno-autozapis %G1 1 2 3", ";inny"}) {
        Folder f;
        const std::string bajty = pierwszy + "\r\nFILE_TITLE=x\r\n";
        zapisz_bajty(f / "autozapis.vrn", bajty);
        const auto a = znajdz_autozapis(f.sciezka());
        ASSERT_TRUE(a) << pierwszy;
        EXPECT_TRUE(a->plik_projektu.empty()) << pierwszy;
        EXPECT_FALSE(a->stan_projektu) << pierwszy;
        EXPECT_EQ(a->projekt, bajty) << pierwszy;
    }
}

} // namespace
} // namespace vireno::test
