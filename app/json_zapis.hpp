#pragma once
// The JSON of vireno-calc, written as it is produced into one text: no tree of values is built
// first (for a run's tables that tree cost more than the calculation). The layout is the one
// scripts have always read: one blank of indent per level, "key": value, [] and {} when empty.
// A double is written with the shortest digits that read back to the same double, as "5.0"
// when integral and in exponent form ("1e-05", "1.5e+16") below 0.0001 and from 1e15 on; NaN
// and infinities as null. Nothing depends on the C locale. Strings are UTF-8 with the quote,
// the backslash and control characters escaped; a byte that is not UTF-8 (a file name in
// another code page) becomes "?", so the output is always valid JSON.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vireno {

class ZapisJson {
  public:
    // Objects and arrays open and close in pairs; inside an object each value follows its key.
    void obiekt() { otworz('{', '}'); }
    void tablica() { otworz('[', ']'); }
    void zamknij();
    void klucz(std::string_view nazwa);

    void null();
    void logiczna(bool x);
    void calkowita(long long x);
    void rzeczywista(double x);
    void tekst(std::string_view t);

    // The empty ones as null.
    void calkowita(const std::optional<int>& x) { x ? calkowita(*x) : null(); }
    void rzeczywista(const std::optional<double>& x) { x ? rzeczywista(*x) : null(); }
    // An array of strings.
    void teksty(const std::vector<std::string>& t);

    std::string_view wynik() const { return {bufor_.data(), uzyte_}; }

  private:
    void otworz(char poczatek, char koniec);
    void przed_wartoscia();
    void wcieciem(char*& p);
    void dopisz_tekst(std::string_view t);
    void dopisz_liczbe(double x);
    // Room for n more characters at the returned place; the writer then counts what it wrote.
    char* miejsce(std::size_t n) {
        if (bufor_.size() - uzyte_ < n) powieksz(n);
        return bufor_.data() + uzyte_;
    }
    void powieksz(std::size_t n);

    std::string bufor_; // the text, then room; uzyte_ characters of it written
    std::size_t uzyte_ = 0;
    std::string zamkniecia_; // the closing bracket of each open level, innermost last
    bool pusty_ = true;      // the innermost level has no element yet
    bool po_kluczu_ = false;
};

} // namespace vireno
