#include "model/liczby.hpp"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace vireno {
namespace {

constexpr Separator oba[] = {Separator::przecinek, Separator::kropka};

std::string z_separatorem(std::string t, Separator s) {
    for (char& c : t)
        if (c == ',') c = znak(s);
    return t;
}

std::string kropka_na_przecinek(std::string t) {
    for (char& c : t)
        if (c == '.') c = ',';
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
        {2, 0.125, "0,12"},   {2, 0.135, "0,14"},
        {2, 12.5, "12,50"},   {2, -3, "-3,00"},
        {0, 2.5, "2"},        {0, 3.5, "4"},
        {1, 4.0, "4,0"},      {2, 1234567.891, "1234567,89"},
        {2, -0.001, "0,00"},  {2, 0.00005, "0,00"},
        {2, 0.12345, "0,12"}, {3, 0.0125, "0,012"},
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

// Short numbers take a path of their own: every form of it reads as the full parse reads it.
TEST(NaLiczbe, KrotkaPostacJakPelnyOdczyt) {
    std::uint64_t stan = 12345;
    auto losowa = [&](std::uint64_t n) {
        stan = stan * 6364136223846793005u + 1442695040888963407u;
        return (stan >> 33) % n;
    };
    for (int proba = 0; proba < 20000; ++proba) {
        std::string cyfry;
        const std::size_t ile = 1 + losowa(18);
        for (std::size_t k = 0; k < ile; ++k)
            cyfry += static_cast<char>('0' + losowa(10));
        const std::size_t znak_miejsce = losowa(ile + 2);
        std::string kropkowa = cyfry;
        if (znak_miejsce <= ile) kropkowa.insert(znak_miejsce, ".");
        if (losowa(2)) kropkowa.insert(0, "-");
        double oczekiwana = 0;
        std::from_chars(kropkowa.data(), kropkowa.data() + kropkowa.size(), oczekiwana);
        for (Separator s : oba)
            for (const std::string& t : {kropkowa, kropka_na_przecinek(kropkowa)}) {
                double x = 0;
                try {
                    x = na_liczbe(t, s);
                } catch (const BladKonwersji&) {
                    // "5." in a comma locale, a lone mark: errors of the form, not of the path.
                    continue;
                }
                EXPECT_EQ(std::bit_cast<std::uint64_t>(x), std::bit_cast<std::uint64_t>(oczekiwana))
                    << t;
            }
    }
    EXPECT_EQ(std::bit_cast<std::uint64_t>(na_liczbe("-0", Separator::przecinek)),
              std::bit_cast<std::uint64_t>(-0.0));
    EXPECT_EQ(na_liczbe("0,1", Separator::przecinek), 0.1);
    EXPECT_EQ(na_liczbe("123456789012345", Separator::przecinek), 123456789012345.0);
    EXPECT_EQ(na_liczbe("9007199254740993", Separator::przecinek), 9007199254740992.0);
    EXPECT_THROW(na_liczbe("5.", Separator::przecinek), BladKonwersji);
    EXPECT_THROW(na_liczbe("-,", Separator::przecinek), BladKonwersji);
}

// Rounded values compared in hundredths compare as the rounded values do: the hundredths are
// the whole number the rounding divides back.
TEST(Zaokraglanie, SetneJakZaokraglone) {
    std::uint64_t stan = 777;
    auto losowa = [&] {
        stan = stan * 6364136223846793005u + 1442695040888963407u;
        return static_cast<double>(stan >> 11) / 9007199254740992.0; // [0, 1)
    };
    std::vector<double> x = {0.0,   -0.0,  0.005,  0.015, -0.005, 2.675, 1.005,           0.5,
                             0.495, 0.505, 49.995, 1e12,  -1e12,  3.2,   3.20000000000001};
    for (int i = 0; i < 4000; ++i) {
        const double skala = std::pow(10.0, static_cast<int>(losowa() * 8) - 3);
        x.push_back((losowa() - 0.5) * skala);
        x.push_back(std::round(x.back() * 1000) / 1000); // ties at the third decimal
    }
    for (double a : x) {
        EXPECT_EQ(w_setnych(a) / 100, zaokraglij_001(a)) << a;
        EXPECT_EQ(w_setnych(a), std::trunc(w_setnych(a))) << a;
    }
    for (std::size_t i = 0; i + 1 < x.size(); ++i) {
        const double a = x[i], b = x[i + 1];
        EXPECT_EQ(w_setnych(a) < w_setnych(b), zaokraglij_001(a) < zaokraglij_001(b))
            << a << " " << b;
        EXPECT_EQ(w_setnych(a) == w_setnych(b), zaokraglij_001(a) == zaokraglij_001(b))
            << a << " " << b;
    }
}

TEST(KropkaDziesietna, OstatniPrzecinek) {
    EXPECT_EQ(kropka_dziesietna("12,50"), "12.50");
    EXPECT_EQ(kropka_dziesietna("1,2,3"), "1,2.3");
    EXPECT_EQ(kropka_dziesietna("12.50"), "12.50");
    EXPECT_EQ(kropka_dziesietna(""), "");
    EXPECT_EQ(liczba_do_pliku(0.9), "0.90");
}

// Typed numbers keep their digits in the file and back in the field: only the separator
// changes and short decimals are padded to two.
TEST(CyfryLiczby, CyfryJakWpisaneCoNajmniejDwaMiejsca) {
    struct Przypadek {
        const char* wpisane; // in the comma locale
        const char* w_pliku;
    };
    const Przypadek przypadki[] = {
        {"0,0149", "0.0149"},
        {"12,5", "12.50"},
        {"0,125", "0.125"},
        {"7", "7.00"},
        {"-3", "-3.00"},
        {",5", "0.50"},
        {"-,25", "-0.25"},
        {"5,", "5.00"},
        {"-0", "0.00"},
        {"-0,000", "0.000"},
        {"0,00001", "0.00001"},
        {"007,10", "007.10"},
        {"123456789,123456789", "123456789.123456789"},
    };
    for (Separator s : oba)
        for (const auto& p : przypadki) {
            const std::string wpisane = z_separatorem(p.wpisane, s);
            EXPECT_EQ(cyfry_liczby(wpisane, s, Separator::kropka), p.w_pliku) << wpisane;
            EXPECT_EQ(cyfry_liczby(p.w_pliku, s, s),
                      z_separatorem(kropka_na_przecinek(p.w_pliku), s))
                << p.w_pliku;
        }
    for (Separator s : oba)
        for (const std::string& zle : {std::string(), std::string("1,2,3"), std::string("4,5x0"),
                                       std::string("1e3"), "1" + std::string(400, '0')})
            EXPECT_THROW(cyfry_liczby(zle, s, Separator::kropka), BladKonwersji) << zle;
}

// Numbers the program holds are written with every digit that reads them back, no fewer than
// two decimals.
TEST(LiczbaDoPlikuPelna, NajkrotszaPostacBezUtraty) {
    const struct {
        double x;
        const char* tekst;
    } przypadki[] = {{0.0149, "0.0149"},  {2.5, "2.50"},    {2150, "2150.00"},
                     {-0.1, "-0.10"},     {-0.0, "0.00"},   {0.125, "0.125"},
                     {1e-7, "0.0000001"}, {12.75, "12.75"}, {1.0 / 3, "0.3333333333333333"}};
    for (const auto& p : przypadki) {
        EXPECT_EQ(liczba_do_pliku_pelna(p.x), p.tekst) << p.x;
        EXPECT_EQ(na_liczbe(liczba_do_pliku_pelna(p.x), Separator::kropka), p.x) << p.x;
    }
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
        const double x = i % 3 == 0   ? (static_cast<double>(losowa() % 2000001) - 1000000.5) / p
                         : i % 3 == 1 ? (static_cast<double>(losowa() % 100000000) - 5e7) / 997.0
                                      : std::ldexp(static_cast<double>(losowa() % 1000), i % 48);
        for (double v : {x, -x})
            EXPECT_EQ(zaokraglij(v, miejsca), std::nearbyint(v * p) / p) << v << " " << miejsca;
    }
}

// The build keeps a·b + c as two roundings: contracted into one fused multiply-add (what GCC
// does by default on a target with FMA) it would give -2^-60 here instead of 0.
TEST(Zaokraglanie, MnozenieIDodawanieZaokraglaneOsobno) {
    volatile double a = 1 + 0x1p-30, b = 1 - 0x1p-30, c = -1;
    const double x = a, y = b, z = c;
    EXPECT_EQ(x * y + z, 0.0);
}

// Bit for bit std::nearbyint(x·p)/p at the ties, at the edge of the fast path (|x·p| = 2^51)
// and beyond it, with one deliberate difference: a result of zero is +0 (nearbyint keeps the
// sign of a negative value rounding to zero), so that nothing shows "-0".
TEST(Zaokraglanie, BitWBitJakNearbyint) {
    const double krawedz = 2251799813685248.0; // 2^51
    struct Przypadek {
        double x;
        int miejsca;
    };
    std::vector<Przypadek> przypadki = {
        {0.125, 2},
        {0.135, 2},
        {2.675, 2},
        {1.005, 2},
        {-0.005, 2},
        {-0.125, 2},
        {0.0, 2},
        {-0.0, 2},
        {-0.004, 2},
        {-0.5, 0},
        {0.5, 0},
        {1.5, 0},
        {2.5, 0},
        {-2.5, 0},
        {0.05, 1},
        {0.0005, 3},
        {-0.0005, 3},
        {1e300, 2},
        {-1e300, 4},
        {1e-300, 2},
        {-1e-300, 2},
        {std::numeric_limits<double>::quiet_NaN(), 2},
        {std::numeric_limits<double>::infinity(), 2},
        {-std::numeric_limits<double>::infinity(), 2},
    };
    for (int miejsca = 0; miejsca <= 4; ++miejsca) {
        const double p = std::pow(10.0, miejsca);
        for (double y : {krawedz, std::nextafter(krawedz, 0.0), std::nextafter(krawedz, 1e300),
                         krawedz - 0.5, krawedz - 1.5})
            for (double x :
                 {y / p, -y / p, std::nextafter(y / p, 0.0), std::nextafter(y / p, 1e300)})
                przypadki.push_back({x, miejsca});
    }
    for (const auto& [x, miejsca] : przypadki) {
        const double p = std::pow(10.0, miejsca);
        double oczekiwana = std::nearbyint(x * p) / p;
        if (oczekiwana == 0) oczekiwana = 0.0;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(zaokraglij(x, miejsca)),
                  std::bit_cast<std::uint64_t>(oczekiwana))
            << x << " to " << miejsca << " decimals: " << zaokraglij(x, miejsca) << " instead of "
            << oczekiwana;
    }
}

} // namespace
} // namespace vireno
