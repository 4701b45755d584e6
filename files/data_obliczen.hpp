#pragma once
// The date a run is given by the program that starts it (the engine reads no clock).

#include <chrono>
#include <optional>
#include <string_view>

namespace vireno {

// Today in the computer's local time zone.
std::chrono::year_month_day dzisiaj();

// A date written "RRRR-MM-DD"; nothing for any other text or a day that does not exist.
std::optional<std::chrono::year_month_day> czytaj_date(std::string_view tekst);

} // namespace vireno
