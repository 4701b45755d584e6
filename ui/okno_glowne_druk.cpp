// The main window's print command.

#include "ui/okno_glowne.hpp"

namespace vireno {

void OknoGlowne::drukuj_wyniki() {
    jeszcze_niedostepne();
}

} // namespace vireno
