/*
 * Supplies today's local date and parses strict "RRRR-MM-DD" text into a calendar date, rejecting
 * a wrong length, wrong separators, non-digits and days that do not exist.
 */
#include "files/data_obliczen.hpp"

#include <charconv>
#include <ctime>

namespace vireno {

std::chrono::year_month_day dzisiaj() {
    const std::time_t teraz = std::time(nullptr);
    std::tm czas{};
    // localtime_r is the POSIX reentrant form. tm_year counts from 1900 and tm_mon from 0, hence
    // the adjustments below.
    localtime_r(&teraz, &czas);
    return std::chrono::year{czas.tm_year + 1900} /
           std::chrono::month{static_cast<unsigned>(czas.tm_mon + 1)} /
           std::chrono::day{static_cast<unsigned>(czas.tm_mday)};
}

std::optional<std::chrono::year_month_day> czytaj_date(std::string_view tekst) {
    if (tekst.size() != 10 || tekst[4] != '-' || tekst[7] != '-') return std::nullopt;
    const auto liczba = [&](std::size_t od, std::size_t n) -> std::optional<unsigned> {
        unsigned x = 0;
        const char* koniec = tekst.data() + od + n;
        const auto [p, blad] = std::from_chars(tekst.data() + od, koniec, x);
        // Each field must be digits only, so " 3" or "3x" in a two-digit slot fails.
        if (blad != std::errc() || p != koniec) return std::nullopt;
        return x;
    };
    const auto r = liczba(0, 4);
    const auto m = liczba(5, 2);
    const auto d = liczba(8, 2);
    if (!r || !m || !d) return std::nullopt;
    const std::chrono::year_month_day data{std::chrono::year{static_cast<int>(*r)},
                                           std::chrono::month{*m}, std::chrono::day{*d}};
    // year_month_day accepts any values when constructed, so ok() is what rejects a thirtieth of
    // February or a thirteenth month.
    if (!data.ok()) return std::nullopt;
    return data;
}

} // namespace vireno
