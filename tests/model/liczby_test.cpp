#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "model/liczby.hpp"

namespace vireno {
namespace {

constexpr Separator oba[] = {Separator::przecinek, Separator::kropka};

std::string z_separatorem(std::string t, Separator s) {
    for (char& c : t)
        if (c == ',') c = znak(s);
    return t;
}

TEST(Zaokraglanie, PolowkiDoParzystej) {
    EXPECT_DOUBLE_EQ(zaokraglij_001(0.125), 0.12);
    EXPECT_DOUBLE_EQ(zaokraglij_001(0.135), 0.14);
    EXPECT_DOUBLE_EQ(zaokraglij_01(0.25), 0.2);
    EXPECT_DOUBLE_EQ(zaokraglij_01(0.35), 0.4);
    EXPECT_DOUBLE_EQ(zaokraglij_0001(0.0005), 0.0);
    EXPECT_DOUBLE_EQ(zaokraglij_0001(0.0015), 0.002);
    EXPECT_DOUBLE_EQ(zaokraglij(2.5, 0), 2.0);
    EXPECT_DOUBLE_EQ(zaokraglij(-2.5, 0), -2.0);
    EXPECT_DOUBLE_EQ(zaokraglij_001(1e300), 1e300);
}

TEST(LiczbaNaTekst, PrzykladyDlaObuSeparatorow) {
    struct Przypadek {
        int n;
        double x;
        const char* tekst;
    };
    const Przypadek przypadki[] = {
        {2, 0.125, "0,12"},  {2, 0.135, "0,14"},  {2, 12.5, "12,50"},   {2, -3, "-3,00"},
        {0, 2.5, "2"},       {0, 3.5, "4"},       {1, 4.0, "4,0"},      {2, 1234567.891, "1234567,89"},
        {2, -0.001, "0,00"}, {2, 0.00005, "0,00"}, {2, 0.12345, "0,12"}, {3, 0.0125, "0,012"},
    };
    for (Separator s : oba)
        for (const auto& p : przypadki)
            EXPECT_EQ(liczba_na_tekst(p.n, p.x, s), z_separatorem(p.tekst, s)) << p.x;
}

TEST(NaLiczbe, TolerancyjnaKonwersja) {
    struct Przypadek {
        const char* tekst;
        double wartosc;
    };
    // Written for a comma locale; each case is run with the separator swapped as well.
    const Przypadek przypadki[] = {
        {"12,5", 12.5}, {"0", 0}, {"-3,25", -3.25}, {",5", 0.5}, {"7", 7}, {"5,", 5},
    };
    for (Separator s : oba)
        for (const auto& p : przypadki)
            EXPECT_DOUBLE_EQ(na_liczbe(z_separatorem(p.tekst, s), s), p.wartosc) << p.tekst;
    // The other separator is taken as the decimal mark.
    EXPECT_DOUBLE_EQ(na_liczbe("12.5", Separator::przecinek), 12.5);
    EXPECT_DOUBLE_EQ(na_liczbe("12,5", Separator::kropka), 12.5);
    EXPECT_DOUBLE_EQ(na_liczbe("-0.75", Separator::przecinek), -0.75);
    // Both marks at once are grouping and a decimal point: which is which is not guessed.
    EXPECT_THROW(na_liczbe("1.234,5", Separator::przecinek), BladKonwersji);
    EXPECT_THROW(na_liczbe("1,234.5", Separator::kropka), BladKonwersji);
}

TEST(NaLiczbe, BledyKonwersji) {
    // A character other than "," or "." is never taken for the decimal point: a plus, an
    // exponent or digit grouping would otherwise read as another number (+3 as 0.3, 1e300 as
    // 1.3, "1 500" as 1.5).
    const char* zle[] = {"",      "-",     ",",   "1,2,3", "abc",  "--5",  "5-",  "1e",
                         "1,5x",  "+3",    "1e3", "1e300", "1E+3", "1 5",  "1;5", " 5",
                         "1 500", "2,5e1", "0x1", "inf",   "nan",  "1'000"};
    for (Separator s : oba)
        for (const char* t : zle)
            EXPECT_THROW(na_liczbe(z_separatorem(t, s), s), BladKonwersji) << t;
    try {
        na_liczbe("1,2,3", Separator::przecinek);
        FAIL();
    } catch (const BladKonwersji& b) {
        EXPECT_EQ(b.tekst(), "1,2,3");
        EXPECT_NE(std::string(b.what()).find("1,2,3"), std::string::npos);
    }
    EXPECT_THROW(na_liczbe("1" + std::string(400, '0'), Separator::kropka), BladKonwersji);
}

TEST(KropkaDziesietna, OstatniPrzecinek) {
    EXPECT_EQ(kropka_dziesietna("12,50"), "12.50");
    EXPECT_EQ(kropka_dziesietna("1,2,3"), "1,2.3");
    EXPECT_EQ(kropka_dziesietna("12.50"), "12.50");
    EXPECT_EQ(kropka_dziesietna(""), "");
    EXPECT_EQ(liczba_do_pliku(0.9), "0.90");
}

TEST(CzytajCalkowita, TylkoCalaLiczba) {
    int w = 7;
    EXPECT_TRUE(czytaj_calkowita("12", w));
    EXPECT_EQ(w, 12);
    EXPECT_TRUE(czytaj_calkowita("-1", w));
    EXPECT_EQ(w, -1);
    for (const char* t : {"", "1.0", "+1", " 1", "1 ", "x", "99999999999"}) {
        w = 7;
        EXPECT_FALSE(czytaj_calkowita(t, w)) << t;
        EXPECT_EQ(w, 7);
    }
}

} // namespace
} // namespace vireno

namespace vireno {
namespace {

// The fast path must agree with std::nearbyint everywhere, ties and large magnitudes included.
TEST(Zaokraglanie, ZgodneZNearbyint) {
    std::uint64_t stan = 12345;
    auto losowa = [&stan] {
        stan = stan * 6364136223846793005ULL + 1442695040888963407ULL;
        return stan >> 11;
    };
    for (int i = 0; i < 200000; ++i) {
        const int miejsca = static_cast<int>(losowa() % 5);
        const double p = std::pow(10.0, miejsca);
        // Halves exactly, plain decimals, and magnitudes up to 1e17.
        const double x = i % 3 == 0 ? (static_cast<double>(losowa() % 2000001) - 1000000.5) / p
                         : i % 3 == 1 ? (static_cast<double>(losowa() % 100000000) - 5e7) / 997.0
                                      : std::ldexp(static_cast<double>(losowa() % 1000), i % 48);
        for (double v : {x, -x})
            EXPECT_EQ(zaokraglij(v, miejsca), std::nearbyint(v * p) / p) << v << " " << miejsca;
    }
}

} // namespace
} // namespace vireno
