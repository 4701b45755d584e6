#pragma once
// The start-up checks that run before the main window exists, after the data files were
// found (files/dane_programu.hpp): a writable configuration folder holding setup.ini; and the
// locks by which the windows of several runs of the program keep out of each other's files.

#include <QLockFile>
#include <QString>
#include <memory>

class QCoreApplication;

namespace vireno {

// Qt's own dialogs and buttons in Polish (the program speaks Polish only): installs the
// qtbase_pl translation shipped with Qt. False when it is not installed; the dialogs then
// stay in English.
bool wczytaj_tlumaczenie_qt(QCoreApplication& aplikacja);

// The lock file `plik`, taken over when the program that held it has ended; nothing, with the
// reason in `blad`, when a running program holds it (LockFailedError) or it cannot be made.
std::unique_ptr<QLockFile> zablokuj(const QString& plik, QLockFile::LockError& blad);

// The question before a file another window holds is opened, and the refusal to save over it.
QString pytanie_tylko_do_odczytu(const QString& plik);
QString komunikat_pliku_zajetego(const QString& plik);
// The refusal shown when the folder of writable data cannot be written.
QString komunikat_odmowy_dostepu(const QString& katalog);

// Creates the folder and copies setup.ini and the coefficient table there from Source on first
// start, then tries to create and delete "chk.tmp" in it. False when any of this fails.
bool przygotuj_katalog_ustawien(const QString& zrodlo, const QString& katalog);

} // namespace vireno
