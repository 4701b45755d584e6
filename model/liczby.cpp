#include "model/liczby.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <system_error>

namespace vireno {

BladKonwersji::BladKonwersji(std::string tekst)
    : std::runtime_error("'" + tekst + "' nie jest poprawną wartością liczbową"),
      tekst_(std::move(tekst)) {}

namespace {

bool cyfra(char c) {
    return c >= '0' && c <= '9';
}

// The locale's number format as engineers write it: [-]digits[sep digits], at least one
// digit. No exponent and no plus sign: a field never holds them, and read tolerantly they
// turned into other numbers (1e300 into 1.3, +3 into 0.3). Returns the text with the
// separator as a dot, or false.
bool postac_liczby(std::string_view t, char sep, std::string& wynik) {
    wynik.clear();
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-') wynik += t[i++];
    std::size_t cyfry = 0;
    while (i < t.size() && cyfra(t[i])) {
        wynik += t[i++];
        ++cyfry;
    }
    if (i < t.size() && t[i] == sep) {
        wynik += '.';
        ++i;
        while (i < t.size() && cyfra(t[i])) {
            wynik += t[i++];
            ++cyfry;
        }
    }
    return cyfry > 0 && i == t.size();
}

// The number of a typed or stored text and its digits in the form [-]digits[.digits].
struct Odczytana {
    std::string postac;
    double x;
};

Odczytana odczytaj(std::string_view tekst, Separator s) {
    const char sep = znak(s);
    std::string t(tekst);
    // The other locale's separator typed or stored stands for ours; any other character
    // (a blank of digit grouping, a plus, an exponent) is left to fail the parse rather
    // than be read as a decimal point.
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        const char c = t[i];
        if (c == '-' || cyfra(c) || c == sep) continue;
        if (c == ',' || c == '.')
            for (char& d : t)
                if (d == c) d = sep;
        break;
    }
    Odczytana o{{}, 0};
    if (!postac_liczby(t, sep, o.postac)) throw BladKonwersji(std::string(tekst));
    const auto [koniec, blad] =
        std::from_chars(o.postac.data(), o.postac.data() + o.postac.size(), o.x);
    if (blad != std::errc() || koniec != o.postac.data() + o.postac.size() || !std::isfinite(o.x))
        throw BladKonwersji(std::string(tekst));
    return o;
}

// [-]digits[.digits] with a digit before the point, at least two decimals and `sep`; a zero
// loses its minus, as in liczba_na_tekst.
std::string dwa_miejsca_co_najmniej(std::string postac, double x, char sep) {
    if (x == 0 && !postac.empty() && postac.front() == '-') postac.erase(0, 1);
    std::size_t kropka = postac.find('.');
    if (kropka == std::string::npos) {
        kropka = postac.size();
        postac += '.';
    }
    const std::size_t cyfry_od = !postac.empty() && postac.front() == '-' ? 1 : 0;
    if (kropka == cyfry_od) postac.insert(kropka++, "0");
    while (postac.size() - kropka - 1 < 2)
        postac += '0';
    postac[kropka] = sep;
    return postac;
}

} // namespace

// The common short form without a text built: [-]digits[mark digits] with at most 15 digits.
// Both the digits as a whole number and the power of ten are exact doubles then, so their one
// quotient is the correctly rounded number, the value from_chars gives. The other locale's
// mark counts here as odczytaj counts it (not as the last character); anything else, and
// every error, is left to odczytaj.
std::optional<double> krotka_liczba(std::string_view t, char sep) {
    constexpr double potegi[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char inny = sep == ',' ? '.' : ',';
    std::size_t i = 0;
    const bool ujemna = !t.empty() && t[0] == '-';
    if (ujemna) ++i;
    std::uint64_t m = 0;
    int cyfry = 0, po_znaku = 0;
    const std::size_t start = i;
    for (; i < t.size() && cyfra(t[i]); ++i, ++cyfry)
        m = m * 10 + static_cast<unsigned>(t[i] - '0');
    if (i == start) return std::nullopt;
    if (i < t.size()) {
        if (!(t[i] == sep || (t[i] == inny && i + 1 < t.size()))) return std::nullopt;
        for (++i; i < t.size() && cyfra(t[i]); ++i, ++cyfry, ++po_znaku)
            m = m * 10 + static_cast<unsigned>(t[i] - '0');
        if (i < t.size()) return std::nullopt;
    }
    if (cyfry > 15) return std::nullopt;
    const double x = static_cast<double>(m) / potegi[po_znaku];
    return ujemna ? -x : x;
}

double na_liczbe(std::string_view tekst, Separator s) {
    if (const auto x = krotka_liczba(tekst, znak(s))) return *x;
    return odczytaj(tekst, s).x;
}

std::string cyfry_liczby(std::string_view tekst, Separator s, Separator wyjscie) {
    Odczytana o = odczytaj(tekst, s);
    return dwa_miejsca_co_najmniej(std::move(o.postac), o.x, znak(wyjscie));
}

std::string liczba_do_pliku_pelna(double x) {
    std::array<char, 1100> bufor{};
    const auto wynik =
        std::to_chars(bufor.data(), bufor.data() + bufor.size(), x, std::chars_format::fixed);
    if (wynik.ec != std::errc()) return liczba_do_pliku(x);
    return dwa_miejsca_co_najmniej(std::string(bufor.data(), wynik.ptr), x, '.');
}

std::string liczba_na_tekst(int n, double x, Separator sep) {
    double y = zaokraglij(zaokraglij(x, 4), n);
    if (y == 0) y = 0; // no "-0,00"
    std::array<char, 400> bufor{};
    const auto wynik =
        std::to_chars(bufor.data(), bufor.data() + bufor.size(), y, std::chars_format::fixed, n);
    std::string t(bufor.data(), wynik.ptr);
    for (char& c : t)
        if (c == '.') c = znak(sep);
    return t;
}

std::string kropka_dziesietna(std::string tekst) {
    const auto p = tekst.rfind(',');
    if (p != std::string::npos) tekst[p] = '.';
    return tekst;
}

bool czytaj_calkowita(std::string_view tekst, int& wynik) {
    if (tekst.empty() || tekst.front() == '+') return false;
    int w = 0;
    const auto [koniec, blad] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), w);
    if (blad != std::errc() || koniec != tekst.data() + tekst.size()) return false;
    wynik = w;
    return true;
}

} // namespace vireno
