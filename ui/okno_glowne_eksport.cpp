// The main window's reports to files, the AutoCAD script and the companion program.

#include "ui/okno_glowne.hpp"

namespace vireno {

void OknoGlowne::zapisz_wyniki() {
    jeszcze_niedostepne();
}
void OknoGlowne::utworz_profil_gruntowy() {
    jeszcze_niedostepne();
}
void OknoGlowne::oblicz_sily_przekrojowe() {
    jeszcze_niedostepne();
}

} // namespace vireno
