// The main window's reports to files, the AutoCAD script and the companion program.

#include "ui/dialog_autocad.hpp"
#include "ui/dialog_eksport.hpp"
#include "ui/dialog_zapis_wynikow.hpp"
#include "ui/okno_glowne.hpp"
#include "ui/zapis_pliku.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <filesystem>

namespace vireno {

namespace {

// The Word report's templates are zipped at build time into szablony/ beside the programs; an
// installed program keeps them there too. Tests run elsewhere and use the build's folder.
std::filesystem::path katalog_szablonow() {
    const QString obok = QDir(QCoreApplication::applicationDirPath()).filePath("szablony");
    if (QFileInfo(obok).isDir()) return obok.toStdString();
    return VIRENO_SZABLONY;
}

} // namespace

void OknoGlowne::buduj_okna_eksportu() {
    zapis_wynikow_ = new DialogZapisWynikow(sep_, niepelne_dane_, katalog_szablonow(), this);
    zapis_wynikow_->dane = [this] { return DaneRaportu{&projekt_, run_.get(), dokladnosc_}; };
    autocad_ = new DialogAutocad(ustawienia_, this);
    eksport_ = new DialogEksport(ustawienia_, srodowisko_.katalog_zrodlowy, this);
    eksport_->zapisz_projekt = [this] { return zapisz_plik_roboczy(); };
}

void OknoGlowne::zapisz_wyniki() {
    if (!run_) return;
    zapis_wynikow_->pokaz(*run_);
}

void OknoGlowne::utworz_profil_gruntowy() {
    autocad_->utworz(projekt_, sep_);
}

void OknoGlowne::zapisz_skrypt_do_pliku() {
    autocad_->zapisz_do_pliku(projekt_, sep_);
}

void OknoGlowne::oblicz_sily_przekrojowe() {
    if (!run_) return;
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
