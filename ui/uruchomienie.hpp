#pragma once
// The start-up checks that run before the main window exists, after the data files were
// found (files/dane_programu.hpp): one instance only, and a writable configuration folder
// holding setup.ini.

#include <QString>

class QCoreApplication;

namespace vireno {

// Qt's own dialogs and buttons in Polish (the program speaks Polish only): installs the
// qtbase_pl translation shipped with Qt. False when it is not installed; the dialogs then
// stay in English.
bool wczytaj_tlumaczenie_qt(QCoreApplication& aplikacja);

QString komunikat_drugiej_instancji();
// The refusal shown when the folder of writable data cannot be written.
QString komunikat_odmowy_dostepu(const QString& katalog);

// Creates the folder and copies setup.ini and the coefficient table there from Source on first
// start, then tries to create and delete "chk.tmp" in it. False when any of this fails.
bool przygotuj_katalog_ustawien(const QString& zrodlo, const QString& katalog);

} // namespace vireno
