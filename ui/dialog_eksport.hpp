#pragma once
// The export to the companion program Dubrel: the project saved as a project file with its
// results, then the companion started with that file. The window "Eksport danych do programu
// Dubrel" explains it until the user switches it off (setting EXPORT).
//
// Use from the main window ("Oblicz siły przekrojowe"):
//   auto* d = new DialogEksport(ustawienia, katalog_zrodlowy, this);  // once; not modal
//   d->zapisz_projekt = [&] { /* save as; the saved file or nothing */ };
//   d->eksportuj();

#include "files/ustawienia.hpp"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <optional>

class QCheckBox;

namespace vireno {

// What OK in the box "program not installed" opens. The maker's page is not known here:
// COMPANION_URL of setup.ini when it holds an http or https address, otherwise the user
// manual of `katalog_zrodlowy`. Nothing else is opened, so a setting cannot start a program.
QUrl adres_informacji_o_programie(const Ustawienia& u, const QString& katalog_zrodlowy);

class DialogEksport : public QDialog {
  public:
    DialogEksport(const Ustawienia& ustawienia, const QString& katalog_zrodlowy,
                  QWidget* rodzic = nullptr);

    // The export command: the companion looked up, then this window or the export at once.
    void eksportuj();

    // The companion's executable; by default the COMPANION setting, then PATH.
    std::function<std::optional<std::filesystem::path>()> znajdz_program;
    // The box "program not installed" with OK and Cancel: true on OK.
    std::function<bool(const QString& tekst)> potwierdz;
    std::function<bool(const QUrl& adres)> otworz_adres;
    // Save as: the file saved, nothing when the user cancelled.
    std::function<std::optional<QString>()> zapisz_projekt;
    // Starts a program with its arguments, each passed whole, and does not wait for it.
    std::function<bool(const QString& program, const QStringList& argumenty)> uruchom;
    std::function<void(const QString& tekst)> blad;

  private:
    bool program_zainstalowany();
    void zapisz_i_uruchom();

    Ustawienia ustawienia_;
    QString katalog_zrodlowy_;
    QCheckBox* nie_pokazuj_ = nullptr;
};

} // namespace vireno
