#pragma once
// The start-up checks that run before the main window exists: the data files of Source, one
// instance only, and a writable configuration folder holding setup.ini.

#include <QString>
#include <QStringList>
#include <array>

namespace vireno {

// The data files the program reads from Source at run time.
inline constexpr std::array<const char*, 6> pliki_zrodlowe{
    "off.bmp",        "on.bmp",      "setup.ini", "wspolczynniki_technologiczne.ini",
    "Instrukcja.pdf", "Broszura.pdf"};

// The first of the given data files missing from `katalog`; empty when all are there.
QString brakujacy_plik(const QString& katalog);
// The first candidate folder holding every data file; empty when none does.
QString znajdz_katalog_zrodlowy(const QStringList& kandydaci);

QString komunikat_drugiej_instancji();
// The refusal shown when the folder of writable data cannot be written.
QString komunikat_odmowy_dostepu(const QString& katalog);

// Creates the folder and copies setup.ini and the coefficient table there from Source on first
// start, then tries to create and delete "chk.tmp" in it. False when any of this fails.
bool przygotuj_katalog_ustawien(const QString& zrodlo, const QString& katalog);

} // namespace vireno
