#pragma once
// The printed graphic page's three panels as pictures of their own, for the Word report: each
// panel drawn alone as the page shows it, at print resolution, as PNG.

#include "engine/obliczenia.hpp"
#include "model/liczby.hpp"
#include "reports/rysunek.hpp"

#include <vector>

namespace vireno {

// Dots per inch of the pictures.
constexpr int rozdzielczosc_rysunkow = 300;

// The cross-section, the compression chart and the tension chart for the total pile length L,
// in that order, each from above its heading to below its boxes with room beside it for the
// texts that run past its edges; none when the profile has no depth. Needs a QGuiApplication.
// Throws std::runtime_error when a picture cannot be encoded.
std::vector<Rysunek> rysunki_wykresu(const Obliczenia& o, double L, int dokladnosc, Separator sep);

} // namespace vireno
