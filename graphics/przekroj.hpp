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

// Where the bands lie on their device (picture pixels, or printer device units of a panel).
struct UkladPrzekroju {
    double k = 0; // device units per metre
    int y0 = 0;   // the ground surface
    int x_lewy = 0, x_prawy = 0;
    int pioro = 1;                                   // boundary pen width
    int x_glebokosci = 0, uniesienie_glebokosci = 0; // bottom depth, its top above the boundary
    int x_numeru = 0, x_nazwy = 0;
    int uniesienie_opisu = 0; // number and name: their top above the band's middle
};
// The bands in the painter's font: with `opisy` each bottom depth and layer number, with
// `nazwy` also the soil name and its ID or IL.
void rysuj_pasy(QPainter& p, const TabelaInput& input, const UkladPrzekroju& u, bool opisy,
                bool nazwy, Separator sep);

} // namespace vireno
