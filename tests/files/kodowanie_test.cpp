#include "files/kodowanie.hpp"

#include <gtest/gtest.h>
#include <iconv.h>

namespace vireno {
namespace {

TEST(Kodowanie, PolskieZnakiWCp1250IZPowrotem) {
    const std::string utf8 = "Zażółć gęślą jaźń € ŻÓŁĆĘŚĄŹŃ";
    const std::string cp = utf8_na_cp1250(utf8);
    EXPECT_EQ(cp.substr(0, 19), "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1 \x80");
    EXPECT_EQ(cp1250_na_utf8(cp), utf8);
}

TEST(Kodowanie, ZnakSpozaStronyKodowejToJedenPytajnik) {
    const struct {
        const char* utf8;
        const char* cp1250;
    } przypadki[] = {
        {"a→b", "a?b"}, // three bytes
        {"日本", "??"}, // one "?" per character, not per byte
        {"x😀y", "x?y"}, // four bytes
        {"\xFF"
         "a",
         "?a"},                 // a stray byte
        {"\xC5", "?"},          // a sequence cut short at the end
        {"\xED\xA0\x80", "???"} // an encoded surrogate is not a character
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(utf8_na_cp1250(p.utf8), p.cp1250) << p.utf8;
}

TEST(Kodowanie, NiezdefiniowanyBajtCp1250ToPytajnik) {
    EXPECT_EQ(cp1250_na_utf8("a\x81"
                             "b\x83\x88\x90\x98"),
              "a?b????");
    // Every defined byte survives the round trip.
    for (int b = 1; b < 256; ++b) {
        const std::string bajt(1, static_cast<char>(b));
        const std::string utf8 = cp1250_na_utf8(bajt);
        if (utf8 == "?" && b != '?') continue;
        EXPECT_EQ(utf8_na_cp1250(utf8), bajt) << b;
    }
}

// The built-in code page against the C library's converter: every byte one way, every
// character of the Basic Multilingual Plane the other.
TEST(Kodowanie, TakJakKonwerterBibliotekiC) {
    const auto iconv_jeden = [](const char* do_, const char* z, const std::string& tekst) {
        const iconv_t cd = iconv_open(do_, z);
        EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
        char wy[8];
        char* we_p = const_cast<char*>(tekst.data());
        char* wy_p = wy;
        std::size_t we_n = tekst.size(), wy_n = sizeof wy;
        const bool udane = iconv(cd, &we_p, &we_n, &wy_p, &wy_n) != static_cast<std::size_t>(-1);
        iconv_close(cd);
        return udane ? std::string(wy, wy_p) : std::string("?");
    };
    for (int b = 0x80; b < 0x100; ++b) {
        const std::string bajt(1, static_cast<char>(b));
        EXPECT_EQ(cp1250_na_utf8(bajt), iconv_jeden("UTF-8", "CP1250", bajt)) << b;
    }
    for (char32_t k = 0x80; k < 0x10000; ++k) {
        if (k >= 0xD800 && k < 0xE000) continue;
        std::string znak;
        if (k < 0x800)
            znak = {static_cast<char>(0xC0 | (k >> 6)), static_cast<char>(0x80 | (k & 0x3F))};
        else
            znak = {static_cast<char>(0xE0 | (k >> 12)),
                    static_cast<char>(0x80 | ((k >> 6) & 0x3F)),
                    static_cast<char>(0x80 | (k & 0x3F))};
        ASSERT_EQ(utf8_na_cp1250(znak), iconv_jeden("CP1250", "UTF-8", znak))
            << static_cast<unsigned>(k);
    }
}

TEST(Kodowanie, DlugieTekstyBezStraty) {
    std::string utf8;
    for (int i = 0; i < 5000; ++i)
        utf8 += "ąx→";
    const std::string cp = utf8_na_cp1250(utf8);
    ASSERT_EQ(cp.size(), 15000u);
    EXPECT_EQ(cp.substr(0, 6), "\xB9x?\xB9x?");
}

TEST(Kodowanie, PoprawnoscUtf8IPoczatek) {
    EXPECT_TRUE(poprawne_utf8("żółw €"));
    EXPECT_FALSE(poprawne_utf8("\xBF\xF3\xB3w"));    // CP1250 bytes
    EXPECT_FALSE(poprawne_utf8("\xC0\xAF"));         // overlong
    EXPECT_FALSE(poprawne_utf8("\xF4\x90\x80\x80")); // above U+10FFFF
    EXPECT_EQ(poczatek_utf8("żółw", 2), "żó");
    EXPECT_EQ(poczatek_utf8("ab", 5), "ab");
    // A UTF-8 file keeps every character and never holds a malformed byte.
    EXPECT_EQ(poprawione_utf8("π żółw 😀"), "π żółw 😀");
    EXPECT_EQ(poprawione_utf8("a\xFF\xC0\xAF\xC5"), "a????");
}

} // namespace
} // namespace vireno
