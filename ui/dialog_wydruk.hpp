#pragma once
// The window "Wydruk wyników": what to print (the five options of setup.ini), the range of
// lengths of the text part and the length of the graphic page, the printer, and the print
// command. Not modal, on top of the other windows; Esc closes it.

#include "engine/obliczenia.hpp"
#include "files/ustawienia.hpp"
#include "graphics/druk.hpp"
#include "model/liczby.hpp"
#include "model/projekt.hpp"

#include <QDialog>
#include <QPrinter>
#include <QString>
#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vireno {

class OknoNiepelneDane;

// The name shown for an entry of the system's printer list: cut before the last " on " (the
// blank before it kept); an entry without it whole.
QString nazwa_drukarki(const QString& wpis);

// The name of the printer that is not a device: the report goes to a PDF file.
inline const QString drukarka_pdf = QStringLiteral("PDF");

class DialogWydruk : public QDialog {
  public:
    // Reads PRINT_1 … PRINT_5 once; an unreadable setup.ini leaves every option unticked.
    DialogWydruk(const Ustawienia& ustawienia, Separator sep, OknoNiepelneDane* niepelne_dane,
                 QWidget* rodzic = nullptr);

    // What is printed: the current run with its inputs, read again at every use, since the run
    // may be replaced while the window is open; nothing when no run exists or its inputs have
    // been changed since (the provider has then said so).
    std::function<std::optional<DaneWydruku>()> dane;

    // Shows the window for the computed project: the replacement-foundation options only for
    // a group (keeping their ticks), od, do and the length from the first and last result.
    void pokaz();

    // The five options as the settings window saves them.
    void ustaw_opcje(const std::array<bool, 5>& opcje);
    std::array<bool, 5> opcje() const;

    // The printer the report goes to, and its name as shown.
    QPrinter& drukarka() { return drukarka_; }
    QString pokazana_nazwa() const;

    // "Drukuj wyniki": the range check, then the jobs; afterwards the window is closed. The
    // button is disabled while nothing that applies to the project is ticked.
    void drukuj();

    // The system's print dialog on the printer; true when the user confirmed a printer.
    std::function<bool(QPrinter&)> wybierz_drukarke;
    // The save dialog of the PDF printer, proposing a name; empty when cancelled. Not asked
    // when the print dialog has just named the file.
    std::function<QString(const QString& propozycja)> wybierz_plik_pdf;
    // The project file whose name the PDF save dialog proposes; empty for one never saved.
    std::function<QString()> plik_projektu;
    // The printer failure's message box: caption and text.
    ZglaszanieBledu komunikat;
    // Runs after printing: the main window refreshes its results grid.
    std::function<void()> po_wydruku;

  private:
    void zmien_drukarke();
    void pokaz_drukarke();
    void odswiez_przycisk();
    QString plik_pdf();
    void drukuj_do_pdf(const QString& plik, const DaneWydruku& d, const OpcjeWydruku& o);
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    OpcjeWydruku opcje_wydruku() const;

    Separator sep_;
    OknoNiepelneDane* niepelne_dane_;
    QPrinter drukarka_{QPrinter::HighResolution}; // device units of the printer, not the screen
    QString plik_z_dialogu_; // the PDF file the print dialog named, for the next printing
    QString ostatni_pdf_;    // proposed again by the next PDF save dialog
    bool grupa_ = false;     // the shown project is a pile group

    std::array<QCheckBox*, 5> CheckBox{};
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr; // od, do, length
    QLabel* nazwa_ = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr; // change printer, print
};

} // namespace vireno
