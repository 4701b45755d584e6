#pragma once
// Numbers as engineers type and read them: rounding, tolerant parsing and formatting.
// The decimal separator is always passed in; nothing here consults the C locale.

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#ifdef __FAST_MATH__
#error "-ffast-math changes rounded results: build without it"
#endif

namespace vireno {

enum class Separator : char { przecinek = ',', kropka = '.' };

inline char znak(Separator s) {
    return static_cast<char>(s);
}

// A text that does not convert to a number; what() names the offending text.
class BladKonwersji : public std::runtime_error {
  public:
    explicit BladKonwersji(std::string tekst);
    const std::string& tekst() const { return tekst_; }

  private:
    std::string tekst_;
};

// y rounded to a whole number, halves to even. Below 2^51 adding and subtracting 1.5·2^52 does
// it in the default rounding mode: the same as std::nearbyint without the library call, except
// that a negative value rounding to zero gives +0, not -0, so that no output shows "-0". (Never
// build with -ffast-math: it would fold the two operations away.) One comparison of the
// magnitude, false for NaN, which takes the library path.
inline bool calkowita_bez_biblioteki(double y) {
    return std::fabs(y) < 2251799813685248.0;
}
inline double do_calkowitej(double y) {
    constexpr double przesuniecie = 6755399441055744.0; // 1.5 · 2^52
    if (calkowita_bez_biblioteki(y)) return (y + przesuniecie) - przesuniecie;
    return std::nearbyint(y);
}

// Rounds to the given number of decimals (0..4), halves to even: multiply, round to the
// nearest integer, divide back. Inline because the calculation rounds nearly every value.
inline double zaokraglij(double x, int miejsca) {
    constexpr double potegi[] = {1.0, 10.0, 100.0, 1000.0, 10000.0};
    const double p = potegi[miejsca];
    const double y = x * p;
    const double w = do_calkowitej(y) / p;
    // A product that overflows is left as it was: such a value has no decimals to round.
    return calkowita_bez_biblioteki(y) || std::isfinite(w) ? w : x;
}
inline double zaokraglij_001(double x) {
    return zaokraglij(x, 2);
}

// x·100 rounded to a whole number as zaokraglij_001 rounds it, without its division back: for
// a comparison of rounded values that are not kept. zaokraglij_001(a) < zaokraglij_001(b)
// exactly when w_setnych(a) < w_setnych(b), and so for every other comparison (distinct
// hundredths stay distinct doubles far beyond any depth or force).
inline double w_setnych(double x) {
    return do_calkowitej(x * 100.0);
}
inline double zaokraglij_01(double x) {
    return zaokraglij(x, 1);
}
inline double zaokraglij_0001(double x) {
    return zaokraglij(x, 3);
}

// Tolerant conversion of a typed or stored number: "," and "." both serve as the decimal
// separator; anything that would convert into another number than the one written (a
// plus sign, an exponent, digit grouping) throws BladKonwersji, as does a result that is
// not finite.
double na_liczbe(std::string_view tekst, Separator sep);

// x rounded to four decimals, then written with exactly n decimals (halves to even both times).
std::string liczba_na_tekst(int n, double x, Separator sep);

// The last comma of the text replaced by a dot.
std::string kropka_dziesietna(std::string tekst);

// A number as stored in the project file and setup.ini: two decimals and a dot.
inline std::string liczba_do_pliku(double x) {
    return kropka_dziesietna(liczba_na_tekst(2, x, Separator::przecinek));
}

// A typed or stored number with the digits as written (read as na_liczbe reads it, and
// throwing as it does), at least two decimals and the separator `wyjscie`: "0,0149" gives
// "0.0149", "12,5" gives "12.50". Typed inputs are stored and shown so, never with fewer
// digits than the user gave.
std::string cyfry_liczby(std::string_view tekst, Separator sep, Separator wyjscie);

// A number the program holds rather than a text, for the project file: every digit needed
// to read the same number back, at least two decimals, a dot.
std::string liczba_do_pliku_pelna(double x);

// Strict conversion of a whole decimal integer (optional minus); nothing else is accepted.
bool czytaj_calkowita(std::string_view tekst, int& wynik);

} // namespace vireno
