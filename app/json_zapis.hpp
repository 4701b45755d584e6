#pragma once
// The JSON of vireno-calc, written to its stream as it is produced, through a small buffer: no
// tree of values is built first, nor the whole text (for a run's tables that tree cost more
// than the calculation). The layout is the one
// scripts have always read: one blank of indent per level, "key": value, [] and {} when empty.
// A double is written with the shortest digits that read back to the same double, as "5.0"
// when integral and in exponent form ("1e-05", "1.5e+16") below 0.0001 and from 1e15 on; NaN
// and infinities as null. Nothing depends on the C locale. Strings are UTF-8 with the quote,
// the backslash and control characters escaped; a byte that is not UTF-8 (a file name in
// another code page) becomes "?", so the output is always valid JSON.

#include "engine/etapy.hpp"

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vireno {

class ZapisJson {
  public:
    explicit ZapisJson(std::ostream& wyjscie) : wyjscie_(wyjscie) {}
    ZapisJson(const ZapisJson&) = delete;
    ZapisJson& operator=(const ZapisJson&) = delete;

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

    // Writes what the buffer still holds to the stream; after the last value.
    void zakoncz();

  private:
    void otworz(char poczatek, char koniec);
    void przed_wartoscia();
    void wcieciem(char*& p);
    void dopisz_tekst(std::string_view t);
    void dopisz_liczbe(double x);
    // Room for n more characters at the returned place; the writer then counts what it wrote.
    char* miejsce(std::size_t n) {
        if (bufor_.size() - uzyte_ < n) oproznij(n);
        return bufor_.data() + uzyte_;
    }
    void oproznij(std::size_t n);

    std::ostream& wyjscie_;
    std::string bufor_; // uzyte_ characters of it not yet written to the stream, then room
    std::size_t uzyte_ = 0;
    std::string zamkniecia_; // the closing bracket of each open level, innermost last
    bool pusty_ = true;      // the innermost level has no element yet
    bool po_kluczu_ = false;
};

// What a run's and a study's JSON share: the opening {"valid", "messages", "warnings" and a
// verdict as {"text", "color"} (null when there is none).
void poczatek_wyniku_json(ZapisJson& z, bool valid, const std::vector<std::string>& komunikaty,
                          const std::vector<std::string>& ostrzezenia);
void werdykt_json(ZapisJson& z, const std::optional<Werdykt>& w);

} // namespace vireno
