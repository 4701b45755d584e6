#pragma once
// The soil profile: one coloured band per layer from the surface down, with the bottom depth
// at each boundary and the layer number in each band; with labels also the soil name and its
// ID or IL. Drawn on a 420 x 540 picture; the charts draw over it without labels.

#include "model/liczby.hpp"
#include "model/projekt.hpp"

#include <QColor>

class QPainter;

namespace vireno {

// The band fill of a soil code (1..25); code 1, or any code outside the catalogue, is white.
QColor kolor_gruntu(int kod);

// Draws the profile. Returns false, leaving the picture as it was, when the last layer's
// bottom is not below the surface.
bool rysuj_przekroj(QPainter& p, const TabelaInput& input, bool etykiety, Separator sep);

} // namespace vireno
