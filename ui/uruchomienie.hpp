#pragma once
// The start-up checks that run before the main window exists, after the data files were
// found (files/dane_programu.hpp): one instance only, and a writable configuration folder
// holding setup.ini.

#include <QString>

namespace vireno {

QString komunikat_drugiej_instancji();
// The refusal shown when the folder of writable data cannot be written.
QString komunikat_odmowy_dostepu(const QString& katalog);

// Creates the folder and copies setup.ini and the coefficient table there from Source on first
// start, then tries to create and delete "chk.tmp" in it. False when any of this fails.
bool przygotuj_katalog_ustawien(const QString& zrodlo, const QString& katalog);

} // namespace vireno
