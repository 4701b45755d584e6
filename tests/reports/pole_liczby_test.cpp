#include "reports/pole_liczby.hpp"

#include <gtest/gtest.h>
#include <limits>

namespace vireno {
namespace {

TEST(PoleLiczby, PolowkiOdZeraNaRozwinieciuDziesietnym) {
    struct Przypadek {
        double x;
        int w, d;
        const char* oczekiwane;
    };
    const Przypadek przypadki[] = {
        {0.125, 8, 2, "    0.13"}, // exact half: away from zero, not to even
        {2.5, 10, 0, "         3"},
        {-2.5, 10, 0, "        -3"},
        {0.5, 3, 0, "  1"},
        {1.5, 3, 0, "  2"},
        {0.135, 8, 2, "    0.14"}, // 0.13500000000000000888…
        {1.005, 8, 2, "    1.00"}, // 1.00499999999999989…: below the half
        {0.49999999999999994, 3, 0, "  0"},
        {9.999, 8, 2, "   10.00"},  // carry into a new digit
        {99.995, 8, 2, "  100.00"}, // 18 significant digits: 99.9950000000000045
        {1234.5, 8, 1, "  1234.5"},
        {-12.345, 10, 2, "    -12.35"},
        {0.0, 8, 2, "    0.00"},
        {-0.0, 8, 2, "    0.00"},
        {1.0, 0, 2, "1.00"},
        {123456789.125, 8, 2, "123456789.13"}, // wider than the field: takes the room
        {1e20, 3, 0, "100000000000000000000"},
        {17.0, 8, 1, "    17.0"},
        {std::numeric_limits<double>::infinity(), 5, 2, "  inf"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(pole_liczby(p.x, p.w, p.d), p.oczekiwane) << p.x << " " << p.w << ":" << p.d;
}

// The minus belongs to any number below zero, even one that rounds to nothing.
TEST(PoleLiczby, MinusLiczbyUjemnejZaokraglonejDoZera) {
    EXPECT_EQ(pole_liczby(-0.004, 8, 2), "   -0.00");
    EXPECT_EQ(pole_liczby(-0.3, 4, 0), "  -0");
}

} // namespace
} // namespace vireno
