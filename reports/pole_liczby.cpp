/*
 * Formats a double as a right-aligned decimal field. rozwiniecie expands |x| into strings of
 * integer and fraction digits. pole_liczby keeps `miejsca` fraction digits and rounds half away
 * from zero, using only the first digit it drops. dodaj_jeden carries the rounding through the
 * digit string, and the result is padded on the left. NaN and infinities print as words.
 */
#include "reports/pole_liczby.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace vireno {

namespace {

struct Rozwiniecie {
    std::string calosci; // digits before the point, at least one
    std::string ulamek;  // digits after it
};

// |x| as decimal digits: 17 decimals below 10, else 18 significant digits.
Rozwiniecie rozwiniecie(double x) {
    std::array<char, 64> bufor{};
    const double a = std::fabs(x);
    // Below 10, the fixed form gives 17 decimals, for example 0.125 → "0.12500000000000000".
    if (a < 10) {
        const auto w = std::to_chars(bufor.data(), bufor.data() + bufor.size(), a,
                                     std::chars_format::fixed, 17);
        const std::string t(bufor.data(), w.ptr);
        const auto kropka = t.find('.');
        return {t.substr(0, kropka), t.substr(kropka + 1)};
    }
    const auto w = std::to_chars(bufor.data(), bufor.data() + bufor.size(), a,
                                 std::chars_format::scientific, 17);
    const std::string t(bufor.data(), w.ptr); // d.ddddddddddddddddde+XX
    const auto e = t.find('e');
    // The digit before the point and the 17 after it make 18 significant digits. Reading starts at
    // e + 2 to skip 'e' and the sign, which is '+' because a >= 10.
    const std::string cyfry = t.substr(0, 1) + t.substr(2, e - 2);
    int wykladnik = 0;
    std::from_chars(t.data() + e + 2, t.data() + t.size(), wykladnik); // a >= 10: exponent >= 1
    const auto przed = static_cast<std::size_t>(wykladnik) + 1;
    // When the exponent asks for more integer digits than the 18 available, zeros fill the rest
    // and there is no fraction. For example, 1e20 gives 21 integer digits.
    if (przed >= cyfry.size()) return {cyfry + std::string(przed - cyfry.size(), '0'), {}};
    return {cyfry.substr(0, przed), cyfry.substr(przed)};
}

// Adds one unit in the last digit of a string of decimal digits.
void dodaj_jeden(std::string& cyfry) {
    // The carry runs from the last digit: "129" → "130", "199" → "200". When every digit is 9, a
    // leading 1 is added: "99" → "100".
    for (auto i = cyfry.size(); i-- > 0;) {
        if (cyfry[i] != '9') {
            ++cyfry[i];
            return;
        }
        cyfry[i] = '0';
    }
    cyfry.insert(cyfry.begin(), '1');
}

} // namespace

std::string pole_liczby(double x, int szerokosc, int miejsca) {
    std::string t;
    if (!std::isfinite(x)) {
        t = std::isnan(x) ? "nan" : (x < 0 ? "-inf" : "inf");
    } else {
        Rozwiniecie r = rozwiniecie(x);
        const auto d = static_cast<std::size_t>(miejsca > 0 ? miejsca : 0);
        // Pads the fraction so the digit at index d, the first one dropped, always exists.
        if (r.ulamek.size() <= d) r.ulamek.append(d + 1 - r.ulamek.size(), '0');
        // 0.125 with 2 decimals: the fraction is "12500…", ulamek[2] is '5', so "012" becomes
        // "013", giving "0.13". A negative x rounds the same way on its magnitude.
        const bool w_gore = r.ulamek[d] >= '5';
        std::string cyfry = r.calosci + r.ulamek.substr(0, d);
        if (w_gore) dodaj_jeden(cyfry);
        // A carry can lengthen the digits. 9.996 with 2 decimals gives "999" + 1 = "1000", so
        // calosci is 2 and the text is "10.00".
        const auto calosci = cyfry.size() - d;
        t = x < 0 ? "-" : "";
        t += cyfry.substr(0, calosci);
        if (d > 0) t += "." + cyfry.substr(calosci);
    }
    const auto w = static_cast<std::size_t>(szerokosc > 0 ? szerokosc : 0);
    // A text longer than the width is returned whole, never cut.
    return t.size() < w ? std::string(w - t.size(), ' ') + t : t;
}

} // namespace vireno
