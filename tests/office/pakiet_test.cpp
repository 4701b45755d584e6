/*
 * Checks that parts packed by spakuj come back from rozpakuj in the same order and bytes, and that
 * input which is no archive raises BladPliku carrying the name passed in.
 */
#include "files/blad_pliku.hpp"
#include "reports/office/pakiet.hpp"

#include <gtest/gtest.h>

namespace vireno {
namespace {

TEST(Pakiet, CzesciWracajaWTejSamejKolejnosciIBajtach) {
    // The explicit length keeps the embedded NUL and control bytes that a plain C string would cut
    // off.
    const std::vector<CzescPakietu> czesci = {
        {"[Content_Types].xml", "<Types/>"},
        {"word/document.xml", std::string("zażółć\0\r\n", 12)},
        {"pusty.xml", ""},
    };
    const auto wynik = rozpakuj(spakuj(czesci), "test.docx");
    ASSERT_EQ(wynik.size(), czesci.size());
    for (std::size_t i = 0; i < czesci.size(); ++i) {
        EXPECT_EQ(wynik[i].nazwa, czesci[i].nazwa);
        EXPECT_EQ(wynik[i].tresc, czesci[i].tresc);
    }
}

TEST(Pakiet, ObcePlikiNazywajaPlik) {
    try {
        rozpakuj("to nie jest archiwum", "szablon.docx");
        // Reached only when rozpakuj returns instead of throwing.
        FAIL();
    } catch (const BladPliku& b) {
        EXPECT_EQ(b.plik(), "szablon.docx");
    }
}

} // namespace
} // namespace vireno
