/*
 * Startup helpers: loading Qt's Polish translation, taking an exclusive lock on a project file,
 * building Polish messages for a file open elsewhere or a refused folder, and preparing the user's
 * settings folder from the installation's copies. Each reports failure by a return value or an
 * out-parameter rather than by throwing.
 */
#include "ui/uruchomienie.hpp"

#include "files/wersja.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

namespace vireno {

bool wczytaj_tlumaczenie_qt(QCoreApplication& aplikacja) {
    // The translator is parented to the application so it lives as long as it. On a failed load it
    // is deleted at once.
    auto* tlumacz = new QTranslator(&aplikacja);
    if (!tlumacz->load(QStringLiteral("qtbase_pl"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete tlumacz;
        return false;
    }
    // Returns whether Qt accepted the installed translator.
    return QCoreApplication::installTranslator(tlumacz);
}

// The caller owns the returned lock and holds the file as long as it keeps it; null means the file
// could not be locked.
std::unique_ptr<QLockFile> zablokuj(const QString& plik, QLockFile::LockError& blad) {
    auto b = std::make_unique<QLockFile>(plik);
    // A window holds its file for hours: only a lock whose program has ended is stale.
    b->setStaleLockTime(0);
    // A wait of 0 tries once and never blocks.
    if (b->tryLock(0)) {
        blad = QLockFile::NoError;
        return b;
    }
    // The error separates a file held by another process from other failures, such as a lock that
    // cannot be created.
    blad = b->error();
    return nullptr;
}

QString pytanie_tylko_do_odczytu(const QString& plik) {
    // Only the file name is shown here; the message below shows the full native path.
    return "Plik " + QFileInfo(plik).fileName() + " jest otwarty w innym oknie programu " +
           nazwaprogramu +
           ".\nOtworzyć go tylko do odczytu? Zmiany będzie można zapisać tylko poleceniem "
           "„Zapisz jako”.";
}

QString komunikat_pliku_zajetego(const QString& plik) {
    return "Plik " + QDir::toNativeSeparators(plik) + " jest otwarty w innym oknie programu " +
           nazwaprogramu + ". Zapisz projekt pod inną nazwą.";
}

QString komunikat_odmowy_dostepu(const QString& katalog) {
    const QStringList linie{
        "Odmowa dostępu do katalogu źródłowego.",
        "",
        "   Dla właściwej pracy programu niezbędny jest dostęp do katalogu instalacyjnego.",
        "   W zależności od wersji systemu należy wybrać odpowiednio:",
        "",
        "   Windows Vista:",
        "   1. Kliknij 'Panel sterowania'.",
        "   2. Kliknij 'Konta użytkowników'.",
        "   3. Kliknij 'Włącz lub wyłącz funkcję Kontrola konta użytkownika'.",
        "   4. Odznacz funkcję Kontrola konta użytkownika i uruchom ponownie komputer.",
        "",
        "   Windows 7, Windows 8, Windows 8.1:",
        "   1. Kliknij 'Panel sterowania'.",
        "   2. Kliknij 'Konta użytkowników'.",
        "   3. Kliknij 'Zmień ustawienia funkcji Kontrola konta użytkownika'.",
        "   4. Ustaw funkcję Kontrola konta użytkownika na poziom 'Nigdy mnie nie powiadamiaj' i "
        "uruchom ponownie komputer.",
        "",
        "   W przypadku problemów z uruchomieniem programu poinformuj Administratora o odmowie "
        "dostępu do katalogu:",
        "   " + QDir::toNativeSeparators(QDir::cleanPath(katalog)) + QDir::separator(),
    };
    // The lines are joined with newlines, and the path ends with the native separator.
    return linie.join('\n');
}

bool przygotuj_katalog_ustawien(const QString& zrodlo, const QString& katalog) {
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(katalog)) return false;
    const QDir d(katalog);
    for (const char* nazwa : {"setup.ini", "wspolczynniki_technologiczne.ini"}) {
        const QString kopia = d.filePath(nazwa);
        // An existing copy is never overwritten, so the user's own settings survive a restart.
        if (!QFileInfo::exists(kopia) && !QFile::copy(QDir(zrodlo).filePath(nazwa), kopia))
            return false;
        // The copy keeps the read-only mode of an installed Source; the user's copy is theirs.
        QFile(kopia).setPermissions(QFile(kopia).permissions() | QFile::WriteOwner);
    }
    // Creating and removing a probe file tests that the folder is writable; either step failing
    // makes the whole call fail.
    QFile proba(d.filePath("chk.tmp"));
    if (!proba.open(QIODevice::WriteOnly)) return false;
    proba.close();
    return proba.remove();
}

} // namespace vireno
