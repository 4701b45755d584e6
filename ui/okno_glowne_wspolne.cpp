// Windows side by side: the lock of the open project file, the lock of each window's autosave
// copy, and the settings and coefficient table that all windows share.

#include "files/blad_pliku.hpp"
#include "files/plik_wspolczynnikow.hpp"
#include "files/wersja.hpp"
#include "ui/dialog_ustawienia.hpp"
#include "ui/okno_glowne.hpp"
#include "ui/uruchomienie.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLockFile>
#include <QMessageBox>

namespace vireno {

namespace {

// The lock beside a file; through a link, beside the file it leads to, so that two names of
// one file share it.
QString plik_blokady(const QString& plik) {
    const QFileInfo f(plik);
    const QString cel = f.exists() ? f.canonicalFilePath() : f.absoluteFilePath();
    return cel + ".lock";
}

std::array<bool, 5> opcje_wydruku(const Ustawienia& u) {
    std::array<bool, 5> opcje{};
    for (std::size_t i = 0; i < opcje.size(); ++i)
        opcje[i] = u.drukuj(static_cast<int>(i) + 1);
    return opcje;
}

QString plik_ustawien(const Srodowisko& s) {
    return QDir(s.katalog_ustawien).filePath("setup.ini");
}

QString plik_tablicy(const Srodowisko& s) {
    return QDir(s.katalog_ustawien)
        .filePath(QString::fromUtf8(nazwa_pliku_wspolczynnikow.data(),
                                    static_cast<int>(nazwa_pliku_wspolczynnikow.size())));
}

} // namespace

// A folder that takes no lock (a read-only medium, a share without the right) opens its files
// as usual: no other window can lock them either, and a save there fails with its reason.
std::optional<OknoGlowne::Dostep> OknoGlowne::dostep_do_pliku(const QString& plik,
                                                              Pytanie pytanie) {
    const QString nazwa = plik_blokady(plik);
    if (blokada_pliku_ && blokada_pliku_->fileName() == nazwa) return Dostep{nullptr, false, true};
    QLockFile::LockError blad = QLockFile::NoError;
    auto blokada = zablokuj(nazwa, blad);
    if (blokada || blad != QLockFile::LockFailedError) return Dostep{std::move(blokada), false};
    switch (pytanie) {
    case Pytanie::bez_pytania:
        return Dostep{nullptr, true};
    case Pytanie::odmow:
        pokaz_blad(komunikat_pliku_zajetego(plik));
        return std::nullopt;
    case Pytanie::zadaj:
        break;
    }
    const QString tekst = pytanie_tylko_do_odczytu(plik);
    const bool tak = pytaj_o_tylko_do_odczytu
                         ? pytaj_o_tylko_do_odczytu(tekst)
                         : QMessageBox::question(this, QString::fromUtf8(nazwaprogramu), tekst) ==
                               QMessageBox::Yes;
    if (!tak) return std::nullopt;
    return Dostep{nullptr, true};
}

void OknoGlowne::przejmij_dostep(Dostep d) {
    if (!d.wlasny) {
        blokada_pliku_ = std::move(d.blokada);
        tylko_do_odczytu_ = d.tylko_do_odczytu;
    }
    odswiez_tytul();
}

void OknoGlowne::zwolnij_plik() {
    blokada_pliku_.reset();
    tylko_do_odczytu_ = false;
}

// Both files and their folder: a save replaces a file by renaming another over it, which the
// watch of the old file no longer sees.
void OknoGlowne::obserwuj_pliki_wspolne() {
    obserwator_ = new QFileSystemWatcher(this);
    obserwator_->addPath(srodowisko_.katalog_ustawien);
    connect(obserwator_, &QFileSystemWatcher::fileChanged, this,
            &OknoGlowne::pliki_wspolne_zmienione);
    connect(obserwator_, &QFileSystemWatcher::directoryChanged, this,
            &OknoGlowne::pliki_wspolne_zmienione);
    obserwuj_pliki();
    try {
        opcje_wydruku_w_ustawieniach_ = opcje_wydruku(ustawienia_);
    } catch (const BladPliku&) {
    }
}

void OknoGlowne::obserwuj_pliki() {
    for (const QString& plik : {plik_ustawien(srodowisko_), plik_tablicy(srodowisko_)})
        if (QFileInfo::exists(plik) && !obserwator_->files().contains(plik))
            obserwator_->addPath(plik);
}

void OknoGlowne::pliki_wspolne_zmienione() {
    obserwuj_pliki();
    odswiez_ustawienia();
    odswiez_tablice();
}

// What another window saved. The open project keeps its inputs: γm and the analysis option
// are for the next new project, layer and file; the precision and the print options only
// change how results are shown.
void OknoGlowne::odswiez_ustawienia() {
    UstawieniaStartowe u;
    std::array<bool, 5> drukuj{};
    try {
        u = ustawienia_startowe(ustawienia_, sep_);
        drukuj = opcje_wydruku(ustawienia_);
    } catch (const std::exception&) {
        return; // a setup.ini that does not read leaves the values in force
    }
    wsp_q_t_ = u.wsp_q_t;
    analysis_ = u.analysis;
    if (u.dokladnosc != dokladnosc_) okno_ustawien_->zastosuj_dokladnosc(u.dokladnosc);
    // Only a change of the stored options reaches the print window, where the user may have
    // ticked others for this print.
    if (drukuj != opcje_wydruku_w_ustawieniach_) {
        opcje_wydruku_w_ustawieniach_ = drukuj;
        ustaw_opcje_wydruku(drukuj);
    }
    pokaz_ostatnie_pliki();
}

} // namespace vireno
