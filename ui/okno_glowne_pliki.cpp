// The main window's file commands: New, Open, Save, Save as, Import, Exit.

#include "ui/okno_glowne.hpp"

namespace vireno {

void OknoGlowne::polecenie_nowy() {
    jeszcze_niedostepne();
}
void OknoGlowne::polecenie_otworz() {
    jeszcze_niedostepne();
}
void OknoGlowne::polecenie_zapisz() {
    jeszcze_niedostepne();
}
void OknoGlowne::polecenie_zapisz_jako() {
    jeszcze_niedostepne();
}
void OknoGlowne::polecenie_import() {
    jeszcze_niedostepne();
}
void OknoGlowne::polecenie_zakoncz() {
    close();
}

} // namespace vireno
