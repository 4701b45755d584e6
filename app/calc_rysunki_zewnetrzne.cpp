// vireno-calc: no drawing code here; a command line asking for a drawing goes to
// vireno-calc-grafika.

#include "app/calc_rysunki.hpp"

namespace vireno {

Rysunki rysunki() {
    return {};
}

} // namespace vireno
