#pragma once
// The layer buttons' table operations: layers stay numbered 1..n without gaps.

#include "model/liczby.hpp"
#include "model/projekt.hpp"

#include <cstddef>
#include <string>

namespace vireno {

// Inserts an empty layer (Gm = wsp_q_t) before position `i`: it takes the number of the layer
// it pushes down, which with every later layer moves one number on.
void wstaw_warstwe(TabelaInput& input, std::size_t i, double wsp_q_t);

// Deletes the layer at `i` and closes the gap in the numbering. The only layer is never
// deleted; returns whether a layer was deleted.
bool usun_warstwe(TabelaInput& input, std::size_t i);

// A layer button's edit: the layer numbered `nr` deleted, or an empty layer inserted before it
// (taking its number).
enum class EdycjaWarstw { usuniecie, wstawienie };

// The recent fill and the negative friction are counted as "the top n layers"; after an edit
// the count that keeps such a zone on the same soil: a deleted layer of the zone leaves it, a
// layer inserted above one of its layers joins it (the zone always starts at the surface).
int liczba_po_edycji(int liczba, EdycjaWarstw e, int nr);

// Carries the fill and negative-friction counts along with an edit already made to the table.
// Only a chosen zone whose count is a whole number moves; one left without layers is switched
// to its "Brak ..." option with the count emptied. Returns what moved, for the status bar;
// empty when nothing did.
std::string przesun_strefy(Projekt& p, EdycjaWarstw e, int nr, Separator sep);

// Whether a grid may take a typed tn for this layer: negative friction on with a count at
// least the layer's number, and never on the last layer.
bool tn_edytowalne(const Projekt& p, std::size_t i);

} // namespace vireno
