#pragma once
// The layer buttons' table operations: layers stay numbered 1..n without gaps.

#include "model/projekt.hpp"

#include <cstddef>

namespace vireno {

// Inserts an empty layer (Gm = wsp_q_t) before position `i`: it takes the number of the layer
// it pushes down, which with every later layer moves one number on.
void wstaw_warstwe(TabelaInput& input, std::size_t i, double wsp_q_t);

// Deletes the layer at `i` and closes the gap in the numbering. The only layer is never
// deleted; returns whether a layer was deleted.
bool usun_warstwe(TabelaInput& input, std::size_t i);

// Whether a grid may take a typed tn for this layer: negative friction on with a count at
// least the layer's number, and never on the last layer.
bool tn_edytowalne(const Projekt& p, std::size_t i);

} // namespace vireno
