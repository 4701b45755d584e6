#pragma once
// Choosing the file a report or a script is written to: the save dialog, the name completed
// with the format's extension, and the question before the completed name replaces a file
// the dialog did not ask about. Tests replace the two windows.

#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

class QWidget;

namespace vireno {

struct OknaZapisu {
    // The save dialog (it asks before replacing the chosen file) proposing `propozycja` (empty:
    // nothing proposed): the name, empty on cancel.
    std::function<QString(const QString& tytul, const QString& filtr, const QString& propozycja)>
        wybierz_plik;
    // A yes-or-no question.
    std::function<bool(const QString& pytanie)> potwierdz;
};

// The system's save dialog and question box over `rodzic`.
OknaZapisu okna_zapisu_systemu(QWidget* rodzic);

// The name a save dialog proposes for a file of the project: the project file's folder and
// name with the extension `uzupelnij_nazwe` gives; empty for a project never saved.
QString propozycja_nazwy(const QString& plik_projektu,
                         std::filesystem::path (*uzupelnij_nazwe)(const std::filesystem::path&));

// The file to write, or nothing when the user cancelled or declined to replace a file. The
// dialog proposes the project's name; `filtr` in Qt's form, e.g. "Plik tekstowy (txt) (*.txt)".
std::optional<std::filesystem::path>
wybierz_plik_do_zapisu(const OknaZapisu& okna, const QString& tytul, const QString& filtr,
                       std::filesystem::path (*uzupelnij_nazwe)(const std::filesystem::path&),
                       const QString& plik_projektu);

// What the status bar says of a report written that no program could open: "Wyniki zapisano
// w pliku " + file + " (brak programu do jego otwarcia)."
QString komunikat_zapisanego_pliku(const QString& plik);

// Between Qt's file names and the core's paths, whatever the characters.
std::filesystem::path sciezka_pliku(const QString& nazwa);
QString nazwa_pliku(const std::filesystem::path& plik);

} // namespace vireno
