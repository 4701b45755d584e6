#pragma once
// The pile study's chart: the capacity of each candidate against the depth of its base, over
// the soil profile, each candidate in its own colour with a legend, and the required capacity
// as a vertical line. One drawing for the window and the exported picture.

#include "engine/studium.hpp"
#include "engine/wiersze.hpp"
#include "model/liczby.hpp"
#include "model/projekt.hpp"

#include <QColor>
#include <QRect>
#include <QString>
#include <optional>
#include <string>
#include <vector>

class QPainter;

namespace vireno {

struct KrzywaStudium {
    QString opis;
    // Depth of the base (m below the surface) and the capacity there (kN), shortest first.
    std::vector<std::pair<double, double>> punkty;
    std::optional<std::pair<double, double>> znaleziona; // the length the study chose
};

// The capacity a curve shows: the group's (Ntgr or Nwgr, a single pile's equal to Nt, Nw),
// compression or tension, of every length with a value.
KrzywaStudium krzywa_studium(const QString& opis, const std::vector<PunktKrzywej>& krzywa,
                             const std::optional<WierszOutput>& znaleziony, bool sciskanie);

// The colour of the i-th curve: distinct for the first twelve, then repeating.
QColor kolor_krzywej(std::size_t i);

// The force axis's caption: the capacity the curves show, a group's under its own name.
QString opis_osi_sily(bool sciskanie, bool grupa);

// Draws into `obszar` (device units) in the painter's font: the profile's bands on the left,
// the depth axis with its grid, the force axis with ticks, the curves with their found
// lengths, the requirement `wymagane` (kN) and the legend below. Nothing but the frame when
// the profile has no depth.
void rysuj_wykres_studium(QPainter& p, const QRect& obszar, const TabelaInput& input,
                          const std::vector<KrzywaStudium>& krzywe, std::optional<double> wymagane,
                          bool sciskanie, bool grupa, Separator sep);

} // namespace vireno
