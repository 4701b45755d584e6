// The main window's auxiliary windows: created once with the window, shown on demand.

#include "files/plik_wspolczynnikow.hpp"
#include "files/wersja.hpp"
#include "model/pal.hpp"
#include "ui/dialog_fundament_zastepczy.hpp"
#include "ui/dialog_informacja.hpp"
#include "ui/dialog_pal_uzytkownika.hpp"
#include "ui/dialog_podstawa.hpp"
#include "ui/dialog_ustawienia.hpp"
#include "ui/dialog_wspolczynniki.hpp"
#include "ui/dialog_wyniki_szczegolowe.hpp"
#include "ui/model_wynikow.hpp"
#include "ui/okno_glowne.hpp"
#include "ui/uklad_okien.hpp"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QUrl>

namespace vireno {

// Each dialog is built once here and shares sep_ and ustawienia_; the callbacks capture this, so
// they act on the window's state at the moment they run.
void OknoGlowne::buduj_okna_pomocnicze() {
    podstawa_ = new DialogPodstawa(projekt_, sep_, this);
    pal_uzytkownika_ = new DialogPalUzytkownika(projekt_, ustawienia_, sep_, this);
    okno_ustawien_ = new DialogUstawienia(ustawienia_, sep_, this);
    // The new precision is stored even without a run; with one, the grid and charts are redrawn
    // from it and the selected row is kept.
    okno_ustawien_->zastosuj_dokladnosc = [this](int n) {
        dokladnosc_ = n;
        if (!run_) return;
        const int wiersz = DBGrid3->currentIndex().row();
        model_wynikow_->pokaz(run_.get(), dokladnosc_);
        pokaz_wykresy();
        if (wiersz >= 0) DBGrid3->setCurrentIndex(model_wynikow_->index(wiersz, 0));
    };
    okno_ustawien_->zastosuj = [this](const NoweUstawienia& u) {
        wsp_q_t_ = u.wsp_q_t;
        analysis_ = u.analiza ? 1 : 0;
        ustaw_opcje_wydruku(u.drukuj);
        // The open project's analysis option follows at once; an untouched new project stays
        // untouched.
        const bool nietkniety = nowy_nietkniety();
        findChild<QCheckBox*>("CheckBox3")->setChecked(u.analiza);
        if (nietkniety) zapamietaj_nowy_projekt();
    };
    wyniki_szczegolowe_ = new DialogWynikiSzczegolowe(sep_, this);
    wyniki_szczegolowe_->pamietaj_w(&ustawienia_);
    fundament_zastepczy_ = new DialogFundamentZastepczy(sep_, this);
    fundament_zastepczy_->pamietaj_w(&ustawienia_);
    // The main grid follows the row chosen in the dialog, set only when it differs, so a row
    // already current is not set again.
    fundament_zastepczy_->po_zmianie_wiersza = [this](int w) {
        if (w != DBGrid3->currentIndex().row())
            DBGrid3->setCurrentIndex(model_wynikow_->index(w, 0));
    };
    buduj_okna_eksportu();
}

// The results windows remember their places as they close.
void OknoGlowne::zapamietaj_okna() {
    zapamietaj_okno(this, &ustawienia_);
    wyniki_szczegolowe_->close();
    fundament_zastepczy_->close();
}

void OknoGlowne::otworz_podstawe() {
    // The dialog is refreshed first, as the project may have changed since it was built.
    podstawa_->pokaz_projekt();
    podstawa_->otworz();
    pokaz_srednice();
}

void OknoGlowne::otworz_pal_uzytkownika() {
    pal_uzytkownika_->otworz();
    pokaz_srednice();
}

// The dialogs write the pile size back to the project; the field and the base picture follow.
void OknoGlowne::pokaz_srednice() {
    // ladowanie_ is raised only around this setText, marking the change as one the program made.
    ladowanie_ = true;
    Edit15->setText(QString::fromStdString(projekt_.PILE_DIAMETER));
    ladowanie_ = false;
    przycisk_podstawy_->setIcon(
        QIcon(QDir(srodowisko_.katalog_zrodlowy).filePath(obrazek_podstawy(projekt_))));
    // A new pile size can make the shown results stale.
    odswiez_aktualnosc();
}

void OknoGlowne::otworz_ustawienia() {
    okno_ustawien_->otworz();
}

// The window edits the user's copy; what it saves is what the next derivation reads.
void OknoGlowne::otworz_wspolczynniki(std::vector<KomorkaTablicy> potrzebne, bool uzupelnienie) {
    // Built from the data and size, so the name needs no terminating zero.
    const QString nazwa = QString::fromUtf8(nazwa_pliku_wspolczynnikow.data(),
                                            static_cast<int>(nazwa_pliku_wspolczynnikow.size()));
    TablicaWspolczynnikow dostarczona;
    // The supplied table comes from the program's data directory; if it cannot be read, the error
    // is shown and no dialog opens.
    try {
        dostarczona =
            wczytaj_tablice(QDir(srodowisko_.katalog_zrodlowy).filePath(nazwa).toStdString());
    } catch (const BladTablicy& b) {
        pokaz_blad(QString::fromUtf8(b.what()));
        return;
    }
    // A fresh dialog each call starts from the table just read and the cells now needed; it saves
    // to the same name in the settings directory.
    delete wspolczynniki_;
    wspolczynniki_ =
        new DialogWspolczynniki(QDir(srodowisko_.katalog_ustawien).filePath(nazwa).toStdString(),
                                std::move(dostarczona), sep_, this);
    // uzupelnienie is captured per call, so a save applies the table in the mode this opening
    // asked for.
    wspolczynniki_->zapisano = [this, uzupelnienie](const TablicaWspolczynnikow& t) {
        zastosuj_tablice(t, uzupelnienie);
    };
    wspolczynniki_->otworz(tablica_, projekt_.PILE_TYPE, technologia_tablicy(projekt_),
                           std::move(potrzebne));
}

void OknoGlowne::otworz_informacje() {
    // A modal dialog on the stack, gone once exec returns.
    DialogInformacja d(this);
    d.otworz_instrukcje = [this] { otworz_dokument("Instrukcja.pdf"); };
    d.exec();
}

void OknoGlowne::otworz_dokument(const char* plik) {
    const QString sciezka = QDir(srodowisko_.katalog_zrodlowy).filePath(plik);
    // A missing file and one the system cannot open give the same error, with the path in native
    // separators.
    if (!QFileInfo::exists(sciezka) || !QDesktopServices::openUrl(QUrl::fromLocalFile(sciezka)))
        pokaz_blad("Nie można otworzyć pliku " + QDir::toNativeSeparators(sciezka));
}

void OknoGlowne::pokaz_wyniki_szczegolowe() {
    if (!run_) return;
    // The pile type is taken from the inputs of the run, not from the current project, so it
    // matches the results shown.
    wyniki_szczegolowe_->pokaz(wejscie(*run_).projekt.PILE_TYPE);
}

void OknoGlowne::pokaz_fundament_zastepczy() {
    if (!run_ || !grupa_przebiegu_) return;
    // The row is clamped to 0, so with no selection (row -1) the dialog opens at the first row.
    fundament_zastepczy_->pokaz(*run_, dokladnosc_, std::max(DBGrid3->currentIndex().row(), 0));
}

void OknoGlowne::jeszcze_niedostepne() {
    QMessageBox::information(this, QString::fromUtf8(nazwaprogramu),
                             "Polecenie nie jest jeszcze dostępne w tej wersji programu.");
}

} // namespace vireno
