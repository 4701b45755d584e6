// The window "Dobór pala" from the main window: it is given the inputs as they change, asks
// for files through the main window's dialogs, and hands back the variant chosen.

#include "ui/okno_doboru.hpp"
#include "ui/okno_glowne.hpp"

#include <QFileInfo>

namespace vireno {

void OknoGlowne::otworz_dobor() {
    if (!dobor_) {
        PolaczeniaDoboru p;
        p.przyjmij_wariant = [this](const Projekt& wariant) {
            przyjmij_wariant(wariant);
            oblicz_z_klawiatury();
        };
        p.pytaj_o_plik = [this](const QString& tytul, const QString& filtr,
                                const QString& propozycja) {
            const QString katalog = katalog_z_ustawien();
            return pytaj_o_plik(true,
                                {tytul, filtr, katalog,
                                 katalog.isEmpty() ? propozycja : katalog + "/" + propozycja});
        };
        p.czy_zastapic = [this](const QString& plik) { return czy_zastapic(plik); };
        dobor_ = new OknoDoboru(std::move(p), dokladnosc_, this);
    }
    dobor_->ustaw_dane(projekt_, tablica_, sep_);
    dobor_->show();
    dobor_->raise();
    dobor_->activateWindow();
}

} // namespace vireno
