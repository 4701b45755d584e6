#pragma once
// The AutoCAD soil-profile script: put on the clipboard, followed by the information window
// "Przekrój gruntowy" until the user switches it off (setting AUTOCAD), or written to a .scr
// file that AutoCAD runs as a script.
//
// Use from the main window:
//   auto* d = new DialogAutocad(ustawienia, this);  // once, kept while running; not modal
//   d->utworz(wejscie(run), sep);                   // "Utwórz profil gruntowy"
//   d->zapisz_do_pliku(wejscie(run), sep);          // "Zapisz skrypt do pliku"

#include "engine/obliczenia.hpp"
#include "files/ustawienia.hpp"
#include "model/liczby.hpp"
#include "ui/zapis_pliku.hpp"

#include <QDialog>
#include <QString>
#include <filesystem>
#include <functional>

class QCheckBox;

namespace vireno {

// The chosen name with ".scr" appended unless it ends in exactly ".scr".
std::filesystem::path nazwa_pliku_SCR(const std::filesystem::path& wybrana);

class DialogAutocad : public QDialog {
  public:
    explicit DialogAutocad(const Ustawienia& ustawienia, QWidget* rodzic = nullptr);

    // The script on the clipboard, then this window unless AUTOCAD is 1. A field that does
    // not convert shows the error and leaves the clipboard as it was.
    void utworz(const WejscieObliczen& w, Separator sep);
    // The script in a file of the user's choice (Windows-1250, CR LF).
    void zapisz_do_pliku(const WejscieObliczen& w, Separator sep);

    OknaZapisu okna_zapisu;
    // The project file whose name the save dialog proposes; empty for a project never saved.
    std::function<QString()> plik_projektu;
    std::function<void(const QString& tekst)> blad;

  private:
    void zamknij();

    Ustawienia ustawienia_;
    QCheckBox* nie_pokazuj_ = nullptr;
};

} // namespace vireno
