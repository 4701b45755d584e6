#include "files/projekt_plik.hpp"
#include "files/ustawienia.hpp"
#include "pomoc.hpp"

#include <filesystem>
#include <gtest/gtest.h>

namespace vireno {
namespace {

// The shipped examples must keep opening, and saving one unchanged gives the same bytes.
TEST(Przyklady, OtwieraneIZapisywaneBezZmian) {
    int liczba = 0;
    for (const auto& wpis : std::filesystem::directory_iterator(VIRENO_EXAMPLES)) {
        if (wpis.path().extension() != ".vrn") continue;
        ++liczba;
        for (Separator sep : test::oba_separatory) {
            const UstawieniaStartowe u = ustawienia_wbudowane();
            Projekt p;
            wczytaj_projekt(wpis.path(), p, u.wsp_q_t, u.analysis, sep);
            EXPECT_EQ(projekt_do_ini(p, {}, sep).bajty(), test::bajty_pliku(wpis.path()))
                << wpis.path();
        }
    }
    EXPECT_GE(liczba, 3);
}

} // namespace
} // namespace vireno
