// The main window's reports to files, the AutoCAD script and the companion program.

#include "ui/dialog_autocad.hpp"
#include "ui/dialog_eksport.hpp"
#include "ui/dialog_zapis_wynikow.hpp"
#include "ui/okno_glowne.hpp"
#include "ui/zapis_pliku.hpp"

#include <QDir>
#include <QStatusBar>
#include <filesystem>

namespace vireno {

void OknoGlowne::buduj_okna_eksportu() {
    // The Word templates are part of the read-only data, checked at start-up.
    const std::filesystem::path szablony =
        QDir(srodowisko_.katalog_zrodlowy).filePath("szablony").toStdString();
    zapis_wynikow_ = new DialogZapisWynikow(sep_, niepelne_dane_, szablony, this);
    zapis_wynikow_->dane = [this] {
        return DaneRaportu{wyniki_do_raportu(), dokladnosc_, ustawienia_.nazwa_firmy()};
    };
    zapis_wynikow_->plik_projektu = [this] { return nazwapliku_; };
    zapis_wynikow_->informacja = [this](const QString& t) { statusBar()->showMessage(t); };
    zapis_wynikow_->kodowanie_tekstu = [this] { return ustawienia_.kodowanie_tekstu(); };
    autocad_ = new DialogAutocad(ustawienia_, this);
    autocad_->plik_projektu = [this] { return nazwapliku_; };
    eksport_ = new DialogEksport(ustawienia_, srodowisko_.katalog_zrodlowy, this);
    eksport_->zapisz_projekt = [this] { return zapisz_plik_roboczy(); };
}

void OknoGlowne::zapisz_wyniki() {
    if (const Obliczenia* run = wyniki_do_raportu()) zapis_wynikow_->pokaz(*run);
}

// The script draws the profile of the results it stands beside.
void OknoGlowne::utworz_profil_gruntowy() {
    if (const Obliczenia* run = wyniki_do_raportu()) autocad_->utworz(wejscie(*run), sep_);
}

void OknoGlowne::zapisz_skrypt_do_pliku() {
    if (const Obliczenia* run = wyniki_do_raportu()) autocad_->zapisz_do_pliku(wejscie(*run), sep_);
}

void OknoGlowne::oblicz_sily_przekrojowe() {
    if (!wyniki_do_raportu()) return;
    eksport_->eksportuj();
}

// Save as tells nothing of a cancel: a save shows as a new current file or as a new time of
// change of the same file.
std::optional<QString> OknoGlowne::zapisz_plik_roboczy() {
    namespace fs = std::filesystem;
    const auto czas_zmiany = [](const QString& plik) -> std::optional<fs::file_time_type> {
        std::error_code ec;
        const auto t = fs::last_write_time(sciezka_pliku(plik), ec);
        if (plik.isEmpty() || ec) return std::nullopt;
        return t;
    };
    const QString przed = nazwapliku_;
    const auto czas_przed = czas_zmiany(przed);
    polecenie_zapisz_jako();
    const auto czas_po = czas_zmiany(nazwapliku_);
    if (!czas_po) return std::nullopt;
    if (nazwapliku_ != przed || czas_po != czas_przed) return nazwapliku_;
    return std::nullopt;
}

} // namespace vireno
