// The autosave of the open project and its recovery after a crash.

#include "engine/wyniki_pliku.hpp"
#include "files/autozapis.hpp"
#include "files/blad_pliku.hpp"
#include "files/projekt_plik.hpp"
#include "files/wersja.hpp"
#include "ui/okno_glowne.hpp"
#include "ui/uruchomienie.hpp"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QTimer>
#include <chrono>

namespace vireno {

namespace {

std::filesystem::path sciezka(const QString& plik) {
    return std::filesystem::path(plik.toStdString());
}

QString czas_zapisu(std::filesystem::file_time_type czas) {
    const auto systemowy = std::chrono::file_clock::to_sys(czas);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(systemowy.time_since_epoch());
    return QDateTime::fromMSecsSinceEpoch(ms.count()).toString("dd.MM.yyyy HH:mm");
}

} // namespace

// The copy is named after the run and the window, and locked while the window lives, so that
// the next start tells a copy a crash left from one of a window still open.
void OknoGlowne::uruchom_autozapis() {
    static int okna = 0;
    const QString id = QString("%1-%2").arg(QCoreApplication::applicationPid()).arg(++okna);
    kopia_ = QString::fromStdString(
        vireno::kopia_autozapisu(sciezka(srodowisko_.katalog_ustawien), id.toStdString()).string());
    QLockFile::LockError blad;
    blokada_kopii_ = zablokuj(kopia_ + ".lock", blad);
    auto* zegar = new QTimer(this);
    zegar->setObjectName("autozapis");
    zegar->setInterval(okres_autozapisu_ms);
    connect(zegar, &QTimer::timeout, this, &OknoGlowne::autozapisz);
    zegar->start();
}

// A copy that cannot be written (a number being typed, a full disk) is skipped: the user is
// working and is not interrupted; the next tick tries again.
void OknoGlowne::autozapisz() {
    if (!zmiany_wzgledem_pliku()) {
        usun_autozapis_projektu();
        return;
    }
    try {
        zapisz_autozapis(sciezka(kopia_), projekt_, wyniki_projektu(), sep_, sciezka(nazwapliku_),
                         stan_pliku_);
    } catch (const BladPliku&) {
    } catch (const BladKonwersji&) {
    }
}

void OknoGlowne::usun_autozapis_projektu() {
    usun_autozapis(sciezka(kopia_));
}

// The copies of windows no longer running are offered one by one, the newest first, until
// one is taken; a declined one is deleted. The window takes over the copy it recovers, so
// that its own autosave and save replace it. The recovered project keeps the name of its own
// file, so Save writes there, and counts as changed until it is saved.
bool OknoGlowne::odzyskaj_autozapis() {
    // The locks of windows that ended without a copy (nothing unsaved when they crashed) go.
    const QDir katalog(srodowisko_.katalog_ustawien);
    for (const QString& nazwa : katalog.entryList({"autozapis*.vrn.lock"}, QDir::Files)) {
        const QString blokada = katalog.filePath(nazwa);
        if (QFileInfo::exists(blokada.chopped(5))) continue;
        QLockFile::LockError blad;
        zablokuj(blokada, blad); // taken and let go at once, when no running window holds it
    }
    for (const auto& kopia : kopie_autozapisu(sciezka(srodowisko_.katalog_ustawien))) {
        const QString nazwa = QString::fromStdString(kopia.string());
        if (nazwa == kopia_) continue;
        QLockFile::LockError blad;
        std::unique_ptr<QLockFile> blokada = zablokuj(nazwa + ".lock", blad);
        if (!blokada) continue; // another window's, still open
        if (odzyskaj_kopie(nazwa)) {
            usun_autozapis_projektu();
            kopia_ = nazwa;
            blokada_kopii_ = std::move(blokada);
            return true;
        }
    }
    return false;
}

bool OknoGlowne::odzyskaj_kopie(const QString& kopia) {
    const auto a = czytaj_autozapis(sciezka(kopia));
    if (!a) return false;
    QString opis = czas_zapisu(a->czas);
    if (!a->plik_projektu.empty())
        opis +=
            " (" + QFileInfo(QString::fromStdString(a->plik_projektu.string())).fileName() + ")";
    const QString pytanie = QString::fromUtf8("Odzyskać niezapisany projekt z ") + opis + "?";
    const bool odzyskac = pytaj_o_odzyskanie
                              ? pytaj_o_odzyskanie(pytanie)
                              : QMessageBox::question(this, QString::fromUtf8(nazwaprogramu),
                                                      pytanie) == QMessageBox::Yes;
    if (!odzyskac) {
        usun_autozapis(a->kopia);
        return false;
    }
    // A copy that does not load stays where it is and binds the new project to no file.
    const auto wczytaj = [&](Projekt& p) {
        return wczytaj_projekt_z_bajtow(a->projekt, a->kopia, p, wsp_q_t_, analysis_, sep_);
    };
    if (!przyjmij_projekt(QString::fromStdString(a->kopia.string()), wczytaj)) return false;
    // Its own file as the program knew it before the crash: a save still sees what another
    // program changed there since. Held by a window open meanwhile, it is read-only here.
    nazwapliku_ = QString::fromStdString(a->plik_projektu.string());
    stan_pliku_ = a->stan_projektu;
    zwolnij_plik();
    if (!nazwapliku_.isEmpty())
        if (auto d = dostep_do_pliku(nazwapliku_, Pytanie::bez_pytania))
            przejmij_dostep(std::move(*d));
    odswiez_tytul();
    dane_zmienione_ = true;
    return true;
}

} // namespace vireno
