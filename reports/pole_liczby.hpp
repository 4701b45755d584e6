#pragma once
// The fixed-width number field of the text report ("w:d"). It rounds halves away from zero,
// unlike every other number of the program, so it lives apart from model/liczby.

#include <string>

namespace vireno {

// x with `miejsca` decimals (no point when 0), a dot, a leading "-" when x < 0, right-aligned
// in `szerokosc` characters; a longer number takes the room it needs. Rounding is judged on
// the decimal expansion of x cut to 17 decimals (|x| < 10) or 18 significant digits.
std::string pole_liczby(double x, int szerokosc, int miejsca);

} // namespace vireno
