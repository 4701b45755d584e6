#pragma once
// The soil profile: one coloured band per layer from the surface down, with the bottom depth
// at each boundary and the layer number in each band; with labels also the soil name and its
// ID or IL. Drawn on a 420 x 540 picture; the charts draw over it without labels.

#include "graphics/geometria.hpp"
#include "graphics/napisy.hpp"
#include "model/liczby.hpp"
#include "model/projekt.hpp"

#include <QColor>
#include <QRect>
#include <optional>
#include <span>
#include <vector>

class QPainter;

namespace vireno {

// The band fill of a soil code (1..25); code 1, or any code outside the catalogue, is white.
QColor kolor_gruntu(int kod);

// The map of a profile picture: texts stay between its top and bottom edges; a long soil name
// may run on past the right edge, as it would on paper.
MapaNapisow mapa_przekroju();

// Draws the profile. Returns false, leaving the picture as it was, when the last layer's
// bottom is not below the surface. The boxes of its texts go to `napisy` when given.
// With a ground level, each depth has its level above datum beside it in brackets.
bool rysuj_przekroj(QPainter& p, const TabelaInput& input, bool etykiety, Separator sep,
                    MapaNapisow* napisy = nullptr,
                    std::optional<double> rzedna_terenu = std::nullopt);

// Where the bands lie on their device (picture pixels, or printer device units of a panel).
struct UkladPrzekroju {
    double k = 0; // device units per metre
    int y0 = 0;   // the ground surface
    int x_lewy = 0, x_prawy = 0;
    int pioro = 1;                                   // boundary pen width
    int x_glebokosci = 0, uniesienie_glebokosci = 0; // bottom depth, its top above the boundary
    int y_zera = 0;                                  // top of the surface depth
    int x_numeru = 0, x_nazwy = 0;
    int uniesienie_opisu = 0; // number and name: their top above the band's middle
    // A band too thin for its text has it beside the band at x_obok, joined to the band's
    // middle by a leader ending `odnosnik` further left.
    int x_obok = 0, odnosnik = 0;
};

// The bands in table order, outlined in the boundary colour and filled with their soil's.
void rysuj_pasy(QPainter& p, const TabelaInput& input, const UkladPrzekroju& u);

// Where the texts of one layer went; nothing for a text left out for want of room.
struct OpisWarstwy {
    std::optional<QRect> glebokosc; // its bottom depth
    std::optional<QRect> opis;      // its number, with the name when the profile has names
    bool obok = false;              // the text lies beside the band, with a leader
};
// The widths of one layer's texts: the bottom depth, the number (and name) inside the band
// measured from x_numeru, and the single line written beside the band.
struct SzerokosciOpisu {
    int glebokosc = 0, opis = 0, obok = 0;
};
// Lays out the layers' texts, `wysokosc` high, on the map: the profile bottom's depth first,
// then each other bottom depth above its boundary or, when that collides, one text height
// lower, else left out; then each number (and name) at the band's middle or wherever it fits
// inside the band, else (with `obok`) beside the band within a text height of its middle,
// else left out.
std::vector<OpisWarstwy> rozmiesc_opisy(std::span<const PasWarstwy> pasy,
                                        std::span<const SzerokosciOpisu> szerokosci, int wysokosc,
                                        const UkladPrzekroju& u, bool obok, MapaNapisow& m);

// The bands' texts in the painter's font, laid out by rozmiesc_opisy: with `opisy` the surface
// and each bottom depth and layer number, with `nazwy` also the soil name and its ID or IL.
void opisz_pasy(QPainter& p, const TabelaInput& input, const UkladPrzekroju& u, bool opisy,
                bool nazwy, Separator sep, MapaNapisow& m,
                std::optional<double> rzedna_terenu = std::nullopt);

} // namespace vireno
