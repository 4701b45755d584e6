// The optional real of the table columns: empty and every double kept apart, bit for bit.

#include "engine/rzeczywista.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace vireno {
namespace {

// An empty Rzeczywista must answer every query the way an empty std::optional<double> does,
// including throwing std::bad_optional_access from value() and converting to std::nullopt.
TEST(Rzeczywista, PustaIWartosciWracajaBitWBit) {
    Rzeczywista r;
    EXPECT_FALSE(r.has_value());
    EXPECT_FALSE(r);
    EXPECT_EQ(r.value_or(7.5), 7.5);
    EXPECT_THROW((void)r.value(), std::bad_optional_access);
    EXPECT_EQ(static_cast<std::optional<double>>(r), std::nullopt);

    // These are the doubles that == cannot tell apart or cannot match: both zeros compare equal,
    // and a NaN never equals itself. The list also covers a subnormal, both infinities, NaNs of
    // both signs and a signaling NaN, so each must survive storage exactly.
    const double wartosci[] = {0.0,
                               -0.0,
                               1.25,
                               -3.5e-300,
                               std::numeric_limits<double>::denorm_min(),
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN(),
                               -std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::signaling_NaN()};
    // SCOPED_TRACE prints the current x with any failure inside the loop, because the checks below
    // compare bit patterns, not values.
    for (const double x : wartosci) {
        SCOPED_TRACE(x);
        r = x;
        ASSERT_TRUE(r.has_value());
        // Comparing the std::bit_cast'ed 64-bit patterns catches a lost sign on -0.0 or a changed
        // NaN payload; plain == would pass the first and fail every NaN.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*r), std::bit_cast<std::uint64_t>(x));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(r.value_or(1.0)), std::bit_cast<std::uint64_t>(x));
        // Each value makes a round trip through the implicit conversion to std::optional<double>
        // and back through the constructor, and both directions must keep the bits.
        const std::optional<double> o = r;
        ASSERT_TRUE(o.has_value());
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*o), std::bit_cast<std::uint64_t>(x));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*Rzeczywista(o)), std::bit_cast<std::uint64_t>(x));
        // Emptying r here means the next iteration assigns a double into an empty object, not over
        // a value.
        r = std::nullopt;
        EXPECT_FALSE(r.has_value());
        EXPECT_FALSE(Rzeczywista(std::optional<double>()).has_value());
    }
    // A NaN an operation produces is a value, not the empty column.
    const double nan = std::sqrt(-std::numeric_limits<double>::infinity() + wartosci[2]);
    // sqrt(-inf + 1.25) yields a NaN, and the test requires it to count as a stored value, not as
    // the empty state.
    EXPECT_TRUE(Rzeczywista(nan).has_value());
    EXPECT_TRUE(std::isnan(*Rzeczywista(nan)));
    // Dereferencing must keep the sign bit of negative zero.
    EXPECT_TRUE(std::signbit(*Rzeczywista(-0.0)));
}

// As std::optional<double>: empty equals empty only; values compare as doubles (-0 == 0,
// NaN never equal).
TEST(Rzeczywista, RownoscJakOptional) {
    // These six cases give 36 ordered pairs, and std::optional's own operators serve as the
    // reference for each pair.
    const std::optional<double> przypadki[] = {
        std::nullopt, 0.0, -0.0, 1.0, 2.0, std::numeric_limits<double>::quiet_NaN()};
    for (const auto& a : przypadki)
        for (const auto& b : przypadki) {
            // value_or(-99) only labels the trace, so an empty side prints as -99.
            SCOPED_TRACE(testing::Message() << a.value_or(-99) << " " << b.value_or(-99));
            EXPECT_EQ(Rzeczywista(a) == Rzeczywista(b), a == b);
            EXPECT_EQ(Rzeczywista(a) == b, a == b);
            EXPECT_EQ(Rzeczywista(a) != Rzeczywista(b), a != b);
            if (b) {
                // Comparison with a bare double is only checked when b holds a value.
                EXPECT_EQ(Rzeczywista(a) == *b, a == *b);
            }
        }
    EXPECT_TRUE(Rzeczywista() == std::nullopt);
    EXPECT_FALSE(Rzeczywista(0.0) == std::nullopt);
}

// skonczona_lub_pusta is true for the empty state and for any finite value, including the largest
// magnitudes and the smallest subnormal. It is false for infinities and for NaNs of either sign
// and any bit pattern.
TEST(Rzeczywista, SkonczonaLubPusta) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Each case converts its double to Rzeczywista implicitly through the aggregate initialiser.
    const struct {
        Rzeczywista r;
        bool oczekiwana;
    } przypadki[] = {
        {Rzeczywista(), true},
        {0.0, true},
        {-0.0, true},
        {std::numeric_limits<double>::max(), true},
        {-std::numeric_limits<double>::max(), true},
        {std::numeric_limits<double>::denorm_min(), true},
        {inf, false},
        {-inf, false},
        {std::numeric_limits<double>::quiet_NaN(), false},
        {-std::numeric_limits<double>::quiet_NaN(), false},
        {std::bit_cast<double>(std::uint64_t{0x7FF0'0000'0000'0002}), false},
        {std::bit_cast<double>(std::uint64_t{0xFFF0'0000'0000'0001}), false},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(p.r.skonczona_lub_pusta(), p.oczekiwana) << std::bit_cast<std::uint64_t>(*p.r);
}

} // namespace
} // namespace vireno
