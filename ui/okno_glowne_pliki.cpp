// The main window's file commands: New, Open, Save, Save as, Import, Exit, the change check
// and the save prompt "Zapis danych" with the action it holds back.

#include "engine/wyniki_pliku.hpp"
#include "files/blad_pliku.hpp"
#include "files/projekt_plik.hpp"
#include "files/wersja.hpp"
#include "ui/dialog_pal_uzytkownika.hpp"
#include "ui/dialog_podstawa.hpp"
#include "ui/okno_glowne.hpp"
#include "ui/siatka_warstw.hpp"
#include "ui/zapis_pliku.hpp"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <utility>

namespace vireno {

namespace {

// The patterns of both letter cases: file names on this system are case-sensitive.
QString filtr_projektu() {
    return QString(nazwaprogramu) + " (*.vrn *.VRN *.pal *.PAL)";
}

const char* const filtr_importu = "Dubrel (*.dbr *.DBR)";

std::filesystem::path sciezka(const QString& plik) {
    return std::filesystem::path(plik.toStdString());
}

} // namespace

void OknoGlowne::polecenie_nowy() {
    sprawdz_zmiany_projektu();
    if (nazwapliku_.isEmpty() || dane_zmienione_)
        zapytaj_o_zapis(Oczekujace::nowy);
    else
        nowy_projekt_okna();
}

void OknoGlowne::polecenie_otworz() {
    sprawdz_zmiany_projektu();
    if (dane_zmienione_)
        zapytaj_o_zapis(Oczekujace::otworz);
    else
        wczytaj_projekt_z_dialogu(false);
}

void OknoGlowne::polecenie_zapisz() {
    zapisz_projekt_do_pliku(false);
}

void OknoGlowne::polecenie_zapisz_jako() {
    zapisz_projekt_do_pliku(true);
}

void OknoGlowne::polecenie_import() {
    sprawdz_zmiany_projektu();
    if (dane_zmienione_)
        zapytaj_o_zapis(Oczekujace::import);
    else
        wczytaj_projekt_z_dialogu(true);
}

void OknoGlowne::polecenie_zakoncz() {
    close();
}

void OknoGlowne::polecenie_otworz_ostatni(const QString& plik) {
    sprawdz_zmiany_projektu();
    ostatni_oczekujacy_ = plik;
    if (dane_zmienione_)
        zapytaj_o_zapis(Oczekujace::otworz_ostatni);
    else
        otworz_ostatni(plik);
}

// Every way of closing the window goes through the exit command: the change check and, when
// something changed, the prompt instead of closing.
void OknoGlowne::closeEvent(QCloseEvent* e) {
    if (!pozwol_zamknac_) {
        sprawdz_zmiany_projektu();
        if (dane_zmienione_) {
            e->ignore();
            zapytaj_o_zapis(Oczekujace::zakoncz);
            return;
        }
        pozwol_zamknac_ = true;
    }
    QMainWindow::closeEvent(e);
    if (!e->isAccepted()) return;
    usun_autozapis_projektu();
    zwolnij_plik();
    zapamietaj_okna();
}

void OknoGlowne::zamknij_program() {
    pozwol_zamknac_ = true;
    close();
}

QString OknoGlowne::pytaj_o_plik(bool do_zapisu, const DialogPliku& d) {
    if (do_zapisu)
        return pytaj_o_plik_do_zapisu
                   ? pytaj_o_plik_do_zapisu(d)
                   : QFileDialog::getSaveFileName(
                         this, d.tytul, d.propozycja.isEmpty() ? d.katalog : d.propozycja, d.filtr,
                         nullptr, QFileDialog::DontConfirmOverwrite);
    return pytaj_o_plik_do_otwarcia
               ? pytaj_o_plik_do_otwarcia(d)
               : QFileDialog::getOpenFileName(this, d.tytul, d.katalog, d.filtr);
}

QString OknoGlowne::katalog_z_ustawien() {
    try {
        return QString::fromStdString(ustawienia_.dir());
    } catch (const BladPliku&) {
        return {}; // the dialog then starts where the system puts it
    }
}

void OknoGlowne::zapisz_katalog(const QString& plik) {
    try {
        ustawienia_.zapisz_dir(sciezka(QFileInfo(plik).absolutePath()));
    } catch (const BladPliku& b) {
        pokaz_blad(QString::fromUtf8(b.what()));
    }
}

// Writing. The file name changes only once the file is written, so a failed Save as leaves
// the project bound to the file that still holds it. False when writing failed.
bool OknoGlowne::zapisz_projekt_do_pliku(bool zapisz_jako) {
    DBGrid->zatwierdz_edycje();
    DBGrid5->zatwierdz_edycje();
    QString plik = nazwapliku_;
    // A read-only project is saved under another name only.
    const bool z_dialogu = plik.isEmpty() || zapisz_jako || tylko_do_odczytu_;
    std::optional<Dostep> dostep;
    if (z_dialogu) {
        const QString wybrany =
            pytaj_o_plik(true, {"Zapis danych", filtr_projektu(), katalog_z_ustawien(),
                                propozycja_nazwy(nazwapliku_, nazwa_z_rozszerzeniem)});
        if (wybrany.isEmpty()) return true;
        plik = QString::fromStdString(nazwa_z_rozszerzeniem(sciezka(wybrany)).string());
        // Asked here and not by the dialog, which knows only the name before ".vrn".
        if (QFileInfo::exists(plik) && !czy_zastapic(plik)) return true;
        // Never over a file another window holds open.
        dostep = dostep_do_pliku(plik, Pytanie::odmow);
        if (!dostep) return false;
    }
    if (plik == nazwapliku_) {
        switch (sprawdz_plik_przed_zapisem(plik)) {
        case ZmienionyPlik::zapisz:
            break;
        case ZmienionyPlik::zapisz_jako: {
            // A cancelled dialog here saved nothing: what waits for the save must wait.
            const QString przed = nazwapliku_;
            const std::optional<StanPliku> stan_przed = stan_pliku_;
            return zapisz_projekt_do_pliku(true) &&
                   (nazwapliku_ != przed || stan_pliku_ != stan_przed);
        }
        case ZmienionyPlik::anuluj:
            return false;
        }
    }
    StanPliku zapisany;
    try {
        zapisany = zapisz_projekt(sciezka(plik), projekt_, wyniki_projektu(), sep_);
    } catch (const BladPliku& b) {
        pokaz_blad(QString::fromUtf8(b.what()));
        return false;
    } catch (const BladKonwersji& b) {
        pokaz_blad(QString::fromUtf8(b.what()));
        return false;
    }
    nazwapliku_ = plik;
    stan_pliku_ = zapisany;
    if (dostep) przejmij_dostep(std::move(*dostep));
    odswiez_tytul();
    usun_autozapis_projektu();
    if (z_dialogu) {
        zapisz_katalog(nazwapliku_);
        dodaj_do_ostatnich(nazwapliku_);
    }
    return true;
}

bool OknoGlowne::czy_zastapic(const QString& plik) {
    if (pytaj_o_zastapienie) return pytaj_o_zastapienie(plik);
    return QMessageBox::question(this, QString::fromUtf8("Zapis danych"),
                                 "Plik " + QDir::toNativeSeparators(plik) +
                                     QString::fromUtf8(" już istnieje.\nCzy zastąpić go?")) ==
           QMessageBox::Yes;
}

// The file is compared with what the program last read or wrote there. The other program's
// version goes to NAME.bak before the question, so it is kept whatever the answer. "Anuluj"
// stops the command that saved, too: leaving after it would drop the project's changes.
OknoGlowne::ZmienionyPlik OknoGlowne::sprawdz_plik_przed_zapisem(const QString& plik) {
    if (!stan_pliku_ || !zmieniony_od(*stan_pliku_, sciezka(plik))) return ZmienionyPlik::zapisz;
    zachowaj_kopie(sciezka(plik));
    DialogZapisDanych pytanie(this);
    switch (pytanie.zapytaj_i_czekaj(
        "Plik " + QFileInfo(plik).fileName() + " został zmieniony przez inny program po otwarciu.",
        {"&Zapisać mimo to", "Zapisz &jako…", "Anuluj", OdpowiedzZapisu::anuluj})) {
    case OdpowiedzZapisu::tak:
        return ZmienionyPlik::zapisz;
    case OdpowiedzZapisu::nie:
        return ZmienionyPlik::zapisz_jako;
    case OdpowiedzZapisu::anuluj:
        break;
    }
    return ZmienionyPlik::anuluj;
}

// Reading through the open dialog; Import differs only in the dialog's title and filter.
void OknoGlowne::wczytaj_projekt_z_dialogu(bool import) {
    const DialogPliku d =
        import ? DialogPliku{"Import danych", filtr_importu, katalog_z_ustawien(), {}}
               : DialogPliku{"Otwieranie danych", filtr_projektu(), katalog_z_ustawien(), {}};
    const QString plik = pytaj_o_plik(false, d);
    if (plik.isEmpty()) return;
    if (!wczytaj_plik(plik)) return;
    zapisz_katalog(plik);
    dodaj_do_ostatnich(plik);
}

bool OknoGlowne::wczytaj_plik(const QString& plik) {
    try {
        analysis_ = ustawienia_.analysis();
    } catch (const BladPliku&) {
        // the value read at start-up stands
    }
    const bool wczytany = otworz_projekt(plik);
    strony_->setCurrentIndex(0);
    return wczytany;
}

// A file no longer there leaves the list, with a word why it did.
void OknoGlowne::otworz_ostatni(const QString& plik) {
    if (!QFileInfo::exists(plik)) {
        usun_z_ostatnich(plik);
        pokaz_blad("Plik " + QDir::toNativeSeparators(plik) +
                   " nie istnieje. Usunięto go z listy ostatnio otwartych plików.");
        return;
    }
    if (wczytaj_plik(plik)) dodaj_do_ostatnich(plik);
}

// Five entries made once, each showing a file of the list or hidden.
void OknoGlowne::pokaz_ostatnie_pliki() {
    if (akcje_ostatnich_.empty())
        for (std::size_t n = 1; n <= liczba_ostatnich_plikow; ++n) {
            auto* a = new QAction(menu_plik_);
            a->setObjectName(QString("ostatni_plik_%1").arg(n));
            connect(a, &QAction::triggered, this,
                    [this, a] { polecenie_otworz_ostatni(a->data().toString()); });
            menu_plik_->insertAction(koniec_ostatnich_, a);
            akcje_ostatnich_.push_back(a);
        }
    std::vector<std::string> pliki;
    try {
        pliki = ustawienia_.ostatnie_pliki();
    } catch (const BladPliku&) {
        // an unreadable setup.ini offers no list
    }
    for (std::size_t n = 0; n < akcje_ostatnich_.size(); ++n) {
        QAction* a = akcje_ostatnich_[n];
        const QString plik = n < pliki.size() ? QString::fromStdString(pliki[n]) : QString();
        a->setData(plik);
        a->setText(
            QString("&%1 %2").arg(n + 1).arg(QDir::toNativeSeparators(plik).replace('&', "&&")));
        a->setVisible(!plik.isEmpty());
    }
}

void OknoGlowne::dodaj_do_ostatnich(const QString& plik) {
    try {
        ustawienia_.zapisz_ostatnie_pliki(z_ostatnim_plikiem(
            ustawienia_.ostatnie_pliki(), QFileInfo(plik).absoluteFilePath().toStdString()));
    } catch (const BladPliku&) {
        return; // the list stays as it was
    }
    pokaz_ostatnie_pliki();
}

void OknoGlowne::usun_z_ostatnich(const QString& plik) {
    try {
        std::vector<std::string> pliki = ustawienia_.ostatnie_pliki();
        std::erase(pliki, plik.toStdString());
        ustawienia_.zapisz_ostatnie_pliki(pliki);
    } catch (const BladPliku&) {
        return;
    }
    pokaz_ostatnie_pliki();
}

void OknoGlowne::zapamietaj_nowy_projekt() {
    wzor_nowego_ = projekt_do_ini(projekt_, {}, sep_).bajty();
}

bool OknoGlowne::nowy_nietkniety() const {
    try {
        return nazwapliku_.isEmpty() && projekt_do_ini(projekt_, {}, sep_).bajty() == wzor_nowego_;
    } catch (const BladKonwersji&) {
        return false;
    }
}

// The new-project state, as at start-up.
void OknoGlowne::nowy_projekt_okna() {
    try {
        analysis_ = ustawienia_.analysis();
    } catch (const BladPliku&) {
        // the value read at start-up stands
    }
    projekt_ = nowy_projekt(wsp_q_t_, analysis_);
    zapamietaj_nowy_projekt();
    nazwapliku_.clear();
    stan_pliku_.reset();
    zwolnij_plik();
    ukryj_wyniki();
    pokaz_projekt();
    podstawa_->pokaz_projekt();
    pal_uzytkownika_->pokaz_projekt();
    // Neither a single pile nor a group is chosen: the choice leaves these as they were.
    CheckBox1->setText("Wymagana nośność pala pojedynczego na wciskanie Nt");
    CheckBox2->setText("Wymagana nośność pala pojedynczego na wyciąganie Nw");
    for (QWidget* w : pola_grupy_)
        w->setEnabled(true);
    przycisk_przywroc_->hide();
    profil_ = QImage();
    rysuj_profil();
    notatnik_->setCurrentIndex(0);
    strony_->setCurrentIndex(0);
    odswiez_tytul();
    wyczysc_historie();
}

// A project never saved is compared with a new one: Exit, Open and Import must not drop
// what was typed without asking. An input that does not convert counts as a change; saving
// then names it.
void OknoGlowne::sprawdz_zmiany_projektu() {
    DBGrid->zatwierdz_edycje();
    DBGrid5->zatwierdz_edycje();
    dane_zmienione_ = zmiany_wzgledem_pliku();
}

// The change check without committing an edit in progress, so a timer may ask it too.
bool OknoGlowne::zmiany_wzgledem_pliku() {
    try {
        if (nazwapliku_.isEmpty())
            return projekt_do_ini(projekt_, {}, sep_).bajty() != wzor_nowego_;
        bool zmienione = dane_zmienione_;
        sprawdz_zmiany(sciezka(nazwapliku_), projekt_, wyniki_projektu(), sep_, zmienione);
        return zmienione;
    } catch (const BladKonwersji&) {
        return true;
    }
}

void OknoGlowne::odswiez_tytul() {
    setWindowTitle(QString::fromStdString(
        tytul_okna(sciezka(nazwapliku_), zmiany_wzgledem_pliku(), tylko_do_odczytu_)));
}

void OknoGlowne::zapytaj_o_zapis(Oczekujace akcja) {
    if (!zapis_danych_) {
        zapis_danych_ = new DialogZapisDanych(this);
        zapis_danych_->odpowiedz = [this](OdpowiedzZapisu o) { odpowiedz_na_zapis(o); };
    }
    oczekujace_ = akcja;
    zapis_danych_->zapytaj(nazwapliku_.isEmpty() ? QString("Czy zapisać dane do nowego pliku?")
                                                 : "Czy zapisać zmiany w pliku " +
                                                       QFileInfo(nazwapliku_).fileName() + "?");
}

// "Tak" runs the action also after a cancelled save dialog, but not after a failed write:
// the project would be lost with the file unwritten.
void OknoGlowne::odpowiedz_na_zapis(OdpowiedzZapisu o) {
    pozwol_zamknac_ = false;
    const Oczekujace akcja = std::exchange(oczekujace_, Oczekujace::brak);
    if (o == OdpowiedzZapisu::anuluj) return;
    if (o == OdpowiedzZapisu::tak && !zapisz_projekt_do_pliku(false)) return;
    wykonaj_oczekujace(akcja);
}

void OknoGlowne::wykonaj_oczekujace(Oczekujace akcja) {
    switch (akcja) {
    case Oczekujace::brak:
        break;
    case Oczekujace::nowy:
        nowy_projekt_okna();
        break;
    case Oczekujace::otworz:
        wczytaj_projekt_z_dialogu(false);
        break;
    case Oczekujace::otworz_ostatni:
        otworz_ostatni(ostatni_oczekujacy_);
        break;
    case Oczekujace::import:
        wczytaj_projekt_z_dialogu(true);
        break;
    case Oczekujace::zakoncz:
        zamknij_program();
        break;
    }
}

} // namespace vireno
