// Results and the inputs they were computed from: greyed and refused once the inputs differ.

#include "engine/wyniki_pliku.hpp"
#include "model/pal.hpp"
#include "ui/dialog_fundament_zastepczy.hpp"
#include "ui/dialog_wyniki_szczegolowe.hpp"
#include "ui/okno_glowne.hpp"

#include <QAbstractItemView>
#include <QGroupBox>
#include <QLabel>
#include <QTableView>

namespace vireno {

namespace {

// Grids and texts of a results window; its buttons stay usable, so it can still be closed.
void wyszarz_okno(QWidget* okno, bool aktywne) {
    // Every grid and label in the window, at any depth, is greyed or enabled together, so
    // later-added children follow without being listed here.
    for (QAbstractItemView* w : okno->findChildren<QAbstractItemView*>())
        w->setEnabled(aktywne);
    for (QLabel* w : okno->findChildren<QLabel*>())
        w->setEnabled(aktywne);
}

} // namespace

// The run must carry its recorded inputs; then its project and separator must equal the current
// ones, and its coefficient table must match unless wspolczynniki_wlasne holds for the project, in
// which case the table is not compared.
bool OknoGlowne::wyniki_aktualne() const {
    if (!run_ || !run_->wejscie) return false;
    const WejscieObliczen& w = *run_->wejscie;
    return w.projekt == projekt_ && w.separator == sep_ &&
           (tablica_przebiegu_ == tablica_ || wspolczynniki_wlasne(projekt_));
}

// History and title are refreshed on every call; the greying below changes only when staleness
// flips.
void OknoGlowne::odswiez_aktualnosc() {
    zapisz_w_historii();
    odswiez_tytul();
    // Without any run nothing counts as stale, so nothing is greyed.
    const bool nieaktualne = run_ && !wyniki_aktualne();
    if (nieaktualne == wyniki_nieaktualne_) return;
    wyniki_nieaktualne_ = nieaktualne;
    linia_nieaktualnych_->setVisible(nieaktualne);
    for (QWidget* w : std::initializer_list<QWidget*>{
             DBGrid3, Image2, Image3, werdykt_, wykorzystanie_, uwagi_grupy_[0], uwagi_grupy_[1],
             uwaga_, uwaga2_, uwaga3_, ostrzezenia_, wzor_Nt_, wzor_Ntgr_, wzor_Nw_, wzor_Nwgr_})
        w->setEnabled(!nieaktualne);
    wyszarz_okno(wyniki_szczegolowe_, !nieaktualne);
    wyszarz_okno(fundament_zastepczy_, !nieaktualne);
}

// Null means there is nothing to report; stale results first update the greying, so the window
// shows why, then the error is shown.
const Obliczenia* OknoGlowne::wyniki_do_raportu() {
    if (!run_) return nullptr;
    if (!wyniki_aktualne()) {
        odswiez_aktualnosc();
        pokaz_blad(QString::fromUtf8(komunikat_nieaktualnych));
        return nullptr;
    }
    return run_.get();
}

// Stale results give an empty list, so what is written with the project never pairs it with
// results of other inputs.
std::vector<WynikDlugosci> OknoGlowne::wyniki_projektu() const {
    if (!wyniki_aktualne()) return {};
    return wyniki_do_pliku(*run_);
}

} // namespace vireno
