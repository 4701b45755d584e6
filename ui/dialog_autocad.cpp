/*
 * Copies an AutoCad script of the soil section to the clipboard and then shows a fixed-size,
 * non-modal instruction window, unless the settings say to skip it. On request, the same script is
 * saved to a .scr file instead. zamknij stores the "do not show again" choice. Errors from
 * building or saving the script, or from storing that choice, go through the assignable blad hook,
 * which by default opens a critical message box over the parent.
 */
#include "ui/dialog_autocad.hpp"

#include "reports/skrypt_autocad.hpp"

#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace vireno {

namespace {

QLabel* akapit(const char* tekst, bool pogrubiony = false) {
    auto* l = new QLabel(QString::fromUtf8(tekst));
    l->setWordWrap(true);
    // A wrapped label gets its height from a known width.
    l->setFixedWidth(500);
    if (pogrubiony) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

} // namespace

// The check is case-sensitive: "przekroj" becomes "przekroj.scr", "a.scr" stays, and "a.SCR"
// becomes "a.SCR.scr".
std::filesystem::path nazwa_pliku_SCR(const std::filesystem::path& wybrana) {
    const std::string nazwa = wybrana.string();
    if (nazwa.ends_with(".scr")) return wybrana;
    return std::filesystem::path(nazwa + ".scr");
}

DialogAutocad::DialogAutocad(const Ustawienia& ustawienia, QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), ustawienia_(ustawienia) {
    setObjectName("Form_autocad");
    setWindowTitle(QString::fromUtf8("Przekrój gruntowy"));
    setModal(false);
    // Assignable like blad, so a caller can replace the system save dialogs.
    okna_zapisu = okna_zapisu_systemu(this);
    blad = [this](const QString& t) { QMessageBox::critical(parentWidget(), windowTitle(), t); };

    auto* grupa =
        new QGroupBox(QString::fromUtf8(" Tworzenie przekroju gruntowego w programie AutoCad "));
    auto* obraz = new QLabel;
    obraz->setObjectName("obraz");
    obraz->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
    obraz->setAlignment(Qt::AlignTop);
    auto* teksty = new QVBoxLayout;
    teksty->addWidget(akapit("Utworzono skrypt przekroju gruntowego do wykorzystania w programie "
                             "AutoCad. Ciąg linii poleceń tworzący przekrój gruntowy został "
                             "zapisany do schowka."));
    teksty->addWidget(akapit("Uruchom program AutoCad, a następnie w wierszu poleceń wklej "
                             "utworzony skrypt. Ustaw kursor w linii poleceń i naciśnij klawisze "
                             "Ctrl + V.",
                             true));
    auto* tresc = new QHBoxLayout(grupa);
    tresc->addWidget(obraz, 0, Qt::AlignTop);
    tresc->addLayout(teksty, 1);

    nie_pokazuj_ = new QCheckBox(QString::fromUtf8(
        "Nie pokazuj więcej tego komunikatu (niniejsza instrukcja nie będzie wyświetlana w "
        "przyszłości)"));
    nie_pokazuj_->setObjectName("nie_pokazuj");
    auto* zamknij_przycisk = new QPushButton("Zamknij");
    zamknij_przycisk->setObjectName("przycisk_zamknij");
    zamknij_przycisk->setDefault(true);
    connect(zamknij_przycisk, &QPushButton::clicked, this, &DialogAutocad::zamknij);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(grupa);
    uklad->addWidget(nie_pokazuj_);
    uklad->addWidget(zamknij_przycisk, 0, Qt::AlignHCenter);
    // With the labels at a fixed width, this constraint gives the whole window a fixed size.
    uklad->setSizeConstraint(QLayout::SetFixedSize);
}

void DialogAutocad::utworz(const WejscieObliczen& w, Separator sep) {
    try {
        // The clipboard is filled before the setting is read, so the script is copied even when
        // the window stays hidden. An autocad() value of exactly 1 skips the window.
        QGuiApplication::clipboard()->setText(QString::fromStdString(skrypt_autocad(w, sep)));
        if (ustawienia_.autocad() == 1) return;
    } catch (const std::exception& b) { // NaruszenieZalozen, BladPliku
        blad(QString::fromUtf8(b.what()));
        return;
    }
    show();
    raise();
    activateWindow();
}

void DialogAutocad::zapisz_do_pliku(const WejscieObliczen& w, Separator sep) {
    // nazwa_pliku_SCR adds the extension to the chosen name. The proposal is the project file when
    // a plik_projektu hook is set, or empty otherwise.
    const auto plik = wybierz_plik_do_zapisu(
        okna_zapisu, QString::fromUtf8("Zapis skryptu AutoCad"), "Skrypt AutoCad (scr) (*.scr)",
        nazwa_pliku_SCR, plik_projektu ? plik_projektu() : QString());
    // Cancelling the dialog writes nothing.
    if (!plik) return;
    try {
        zapisz_skrypt_autocad(*plik, w, sep);
    } catch (const std::exception& b) {
        blad(QString::fromUtf8(b.what()));
    }
}

// Escape closes without writing; only this button stores the choice.
void DialogAutocad::zamknij() {
    try {
        if (nie_pokazuj_->isChecked()) ustawienia_.zapisz_autocad();
    } catch (const std::exception& b) {
        blad(QString::fromUtf8(b.what()));
    }
    // Reached even when storing the choice fails, so the window closes after the error has been
    // reported.
    accept();
}

} // namespace vireno
