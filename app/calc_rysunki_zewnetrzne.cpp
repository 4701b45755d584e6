// vireno-calc: no drawing code and no Word or Excel writer here; a command line asking for
// one of their outputs goes to vireno-calc-grafika.

#include "app/calc_rysunki.hpp"

namespace vireno {

Rysunki rysunki() {
    return {};
}

} // namespace vireno
