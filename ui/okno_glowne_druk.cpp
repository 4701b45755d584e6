// The main window's print command and its print window.

#include "ui/dialog_wydruk.hpp"
#include "ui/model_wynikow.hpp"
#include "ui/okno_glowne.hpp"

#include <QTableView>

namespace vireno {

// Built on first use and kept; later calls hand back the same dialog.
DialogWydruk* OknoGlowne::okno_wydruku() {
    if (wydruk_) return wydruk_;
    wydruk_ = new DialogWydruk(ustawienia_, sep_, niepelne_dane_, this);
    // Goes through wyniki_do_raportu, so missing or stale results give nullopt and the error
    // message instead of a report.
    wydruk_->dane = [this]() -> std::optional<DaneWydruku> {
        const Obliczenia* run = wyniki_do_raportu();
        if (!run) return std::nullopt;
        return DaneWydruku{*run, dokladnosc_, sep_, ustawienia_.nazwa_firmy()};
    };
    wydruk_->plik_projektu = [this] { return nazwapliku_; };
    // The grid is refilled at the current precision and its selected row restored; row -1, no
    // selection, is left unselected.
    wydruk_->po_wydruku = [this] {
        if (!run_) return;
        const int wiersz = DBGrid3->currentIndex().row();
        model_wynikow_->pokaz(run_.get(), dokladnosc_);
        if (wiersz >= 0) DBGrid3->setCurrentIndex(model_wynikow_->index(wiersz, 0));
    };
    return wydruk_;
}

// Options only reach a dialog already built.
void OknoGlowne::ustaw_opcje_wydruku(const std::array<bool, 5>& opcje) {
    if (wydruk_) wydruk_->ustaw_opcje(opcje);
}

void OknoGlowne::drukuj_wyniki() {
    if (!wyniki_do_raportu()) return;
    okno_wydruku()->pokaz();
}

} // namespace vireno
