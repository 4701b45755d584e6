/*
 * Chooses the path a report or script is written to. okna_zapisu_systemu wraps Qt's save dialog
 * and question box, and wybierz_plik_do_zapisu proposes a name from the project file, completes
 * the chosen name with uzupelnij_nazwe and asks before a completed name replaces an existing file.
 * sciezka_pliku and nazwa_pliku convert through UTF-16, so names outside ASCII keep their
 * characters.
 */
#include "ui/zapis_pliku.hpp"

#include "files/wersja.hpp"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace vireno {

OknaZapisu okna_zapisu_systemu(QWidget* rodzic) {
    return {
        [rodzic](const QString& tytul, const QString& filtr, const QString& propozycja) {
            return QFileDialog::getSaveFileName(rodzic, tytul, propozycja, filtr);
        },
        [rodzic](const QString& pytanie) {
            return QMessageBox::question(rodzic, QString::fromUtf8(nazwaprogramu), pytanie) ==
                   QMessageBox::Yes;
        },
    };
}

QString propozycja_nazwy(const QString& plik_projektu,
                         std::filesystem::path (*uzupelnij_nazwe)(const std::filesystem::path&)) {
    if (plik_projektu.isEmpty()) return {};
    // The project's own extension is dropped first, so a/b.x becomes a/b and then takes the
    // format's extension.
    return nazwa_pliku(uzupelnij_nazwe(sciezka_pliku(plik_projektu).replace_extension()));
}

std::optional<std::filesystem::path>
wybierz_plik_do_zapisu(const OknaZapisu& okna, const QString& tytul, const QString& filtr,
                       std::filesystem::path (*uzupelnij_nazwe)(const std::filesystem::path&),
                       const QString& plik_projektu) {
    const QString wybrana =
        okna.wybierz_plik(tytul, filtr, propozycja_nazwy(plik_projektu, uzupelnij_nazwe));
    if (wybrana.isEmpty()) return std::nullopt;
    const std::filesystem::path plik = uzupelnij_nazwe(sciezka_pliku(wybrana));
    std::error_code ec;
    // Only a name the completion changed is asked about; the dialog already asked about the name
    // as chosen. If exists fails, ec is set and false comes back, so no question is asked.
    if (plik != sciezka_pliku(wybrana) && std::filesystem::exists(plik, ec) &&
        !okna.potwierdz(QString::fromUtf8("Plik %1 już istnieje.\nCzy zastąpić go nowym plikiem?")
                            .arg(nazwa_pliku(plik))))
        return std::nullopt;
    return plik;
}

QString komunikat_zapisanego_pliku(const QString& plik) {
    return QString::fromUtf8("Wyniki zapisano w pliku %1 (brak programu do jego otwarcia).")
        .arg(plik);
}

std::filesystem::path sciezka_pliku(const QString& nazwa) {
    return std::filesystem::path(nazwa.toStdU16String());
}

QString nazwa_pliku(const std::filesystem::path& plik) {
    // Native separators, since the name is shown to the user.
    return QDir::toNativeSeparators(QString::fromStdU16String(plik.u16string()));
}

} // namespace vireno
