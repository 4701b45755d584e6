#pragma once
// A real column of a working table that may be empty, in the 8 bytes of a double: empty is one
// reserved signalling-NaN bit pattern, which no arithmetic produces (operations return quiet
// NaNs). Any other double, a quiet NaN and -0.0 included, is a value and reads back bit for
// bit. It reads and compares as std::optional<double> does, and converts to and from it.

#include <bit>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace vireno {

class Rzeczywista {
  public:
    constexpr Rzeczywista() noexcept = default;
    constexpr Rzeczywista(std::nullopt_t) noexcept {}
    constexpr Rzeczywista(double x) noexcept : bity_(std::bit_cast<std::uint64_t>(x)) {}
    constexpr Rzeczywista(const std::optional<double>& x) noexcept {
        if (x) bity_ = std::bit_cast<std::uint64_t>(*x);
    }

    constexpr Rzeczywista& operator=(double x) noexcept {
        bity_ = std::bit_cast<std::uint64_t>(x);
        return *this;
    }
    constexpr Rzeczywista& operator=(std::nullopt_t) noexcept {
        bity_ = pusta;
        return *this;
    }
    constexpr void reset() noexcept { bity_ = pusta; }

    constexpr bool has_value() const noexcept { return bity_ != pusta; }
    constexpr explicit operator bool() const noexcept { return has_value(); }
    // As with std::optional, only for a column that has a value.
    constexpr double operator*() const noexcept { return std::bit_cast<double>(bity_); }
    constexpr double value() const {
        if (!has_value()) throw std::bad_optional_access();
        return **this;
    }
    constexpr double value_or(double inna) const noexcept { return has_value() ? **this : inna; }
    // Empty, or a value that is neither infinite nor NaN: one test on the bits without the
    // sign, for the check that runs over every column after a calculation.
    constexpr bool skonczona_lub_pusta() const noexcept {
        constexpr std::uint64_t wykladnik = 0x7FF0'0000'0000'0000;
        return (bity_ << 1) < (wykladnik << 1) || bity_ == pusta;
    }

    constexpr operator std::optional<double>() const noexcept {
        return has_value() ? std::optional<double>(**this) : std::nullopt;
    }

    // Equal when both are empty, or both hold values that compare equal as doubles.
    friend constexpr bool operator==(Rzeczywista a, Rzeczywista b) noexcept {
        return a.has_value() == b.has_value() && (!a.has_value() || *a == *b);
    }
    friend constexpr bool operator==(Rzeczywista a, double b) noexcept {
        return a.has_value() && *a == b;
    }
    // Without it std::optional's own comparison with any value would take an empty optional
    // for unequal to an empty column.
    friend constexpr bool operator==(Rzeczywista a, const std::optional<double>& b) noexcept {
        return a == Rzeczywista(b);
    }
    friend constexpr bool operator==(Rzeczywista a, std::nullopt_t) noexcept {
        return !a.has_value();
    }

  private:
    static constexpr std::uint64_t pusta = 0x7FF0'0000'0000'0001; // a signalling NaN
    std::uint64_t bity_ = pusta;
};

static_assert(sizeof(Rzeczywista) == sizeof(double));

} // namespace vireno
