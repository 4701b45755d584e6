/*
 * Offers the export to the companion program. eksportuj first checks that the companion can be
 * found, then either shows this non-modal explanation window or, when the EXPORT setting is 1,
 * saves and starts at once. zapisz_i_uruchom is reached from that path or from the window's
 * button: it records the check box in the settings, hides the window, saves the project through
 * zapisz_projekt and starts the companion with the saved file. Finding, asking, opening, starting
 * and error reporting go through std::function members that the constructor sets to Qt defaults,
 * so a caller can replace them, and failures are shown through blad rather than thrown.
 */
#include "ui/dialog_eksport.hpp"

#include "files/program_towarzyszacy.hpp"
#include "files/wersja.hpp"
#include "ui/zapis_pliku.hpp"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

namespace vireno {

namespace {

const char* const brak_programu =
    "Dla obliczenia sił przekrojowych niezbędny jest program Halvik Dubrel. Aby wyświetlić "
    "informację o programie Dubrel naciśnij OK.";

} // namespace

QUrl adres_informacji_o_programie(const Ustawienia& u, const QString& katalog_zrodlowy) {
    // StrictMode makes a setting with characters not allowed in a URL invalid, so a loosely typed
    // value falls back to the manual instead of being repaired.
    const QUrl adres(QString::fromStdString(u.czytaj_tekst("USTAWIENIA", "COMPANION_URL")),
                     QUrl::StrictMode);
    // A value without a scheme parses as a relative path with an empty host, and a file: address
    // has the wrong scheme, so both also fall back to the local manual.
    if (adres.isValid() && !adres.host().isEmpty() &&
        (adres.scheme() == "https" || adres.scheme() == "http"))
        return adres;
    return QUrl::fromLocalFile(QDir(katalog_zrodlowy).filePath("Instrukcja.pdf"));
}

DialogEksport::DialogEksport(const Ustawienia& ustawienia, const QString& katalog_zrodlowy,
                             QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), ustawienia_(ustawienia),
      katalog_zrodlowy_(katalog_zrodlowy) {
    setObjectName("Form_eksport");
    setWindowTitle("Eksport danych do programu Dubrel");
    setModal(false);

    // The lambda captures this, so the setting is read from ustawienia_ at each call, not once
    // here.
    znajdz_program = [this] {
        return znajdz_program_towarzyszacy(ustawienia_.czytaj_tekst("USTAWIENIA", "COMPANION"),
                                           qgetenv("PATH").toStdString());
    };
    potwierdz = [this](const QString& tekst) {
        return QMessageBox::question(parentWidget(), QString::fromUtf8(nazwaprogramu), tekst,
                                     QMessageBox::Ok | QMessageBox::Cancel,
                                     QMessageBox::Ok) == QMessageBox::Ok;
    };
    otworz_adres = [](const QUrl& adres) { return QDesktopServices::openUrl(adres); };
    uruchom = [](const QString& program, const QStringList& argumenty) {
        return QProcess::startDetached(program, argumenty);
    };
    blad = [this](const QString& t) {
        QMessageBox::critical(parentWidget(), QString::fromUtf8(nazwaprogramu), t);
    };

    auto* grupa = new QGroupBox(" Eksport danych ");
    auto* opis = new QLabel(QString::fromUtf8(
        "Aby obliczyć siły przekrojowe oraz przemieszczenie pala należy zapisać aktualne dane "
        "do pliku roboczego. Następnie plik zostanie otwarty programem Dubrel w celu "
        "przeprowadzenia obliczeń."));
    opis->setObjectName("opis");
    opis->setWordWrap(true);
    auto* tresc = new QVBoxLayout(grupa);
    tresc->addWidget(opis);

    nie_pokazuj_ = new QCheckBox(QString::fromUtf8("Nie pokazuj więcej tego komunikatu"));
    nie_pokazuj_->setObjectName("nie_pokazuj");
    auto* zapisz = new QPushButton("Zapisz dane do pliku roboczego");
    zapisz->setObjectName("przycisk_zapisz_dane");
    zapisz->setDefault(true);
    connect(zapisz, &QPushButton::clicked, this, &DialogEksport::zapisz_i_uruchom);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(grupa);
    uklad->addWidget(nie_pokazuj_);
    uklad->addWidget(zapisz, 0, Qt::AlignHCenter);
    setFixedWidth(440);
}

// The companion is looked for anew at each use: it may be installed while the program runs.
bool DialogEksport::program_zainstalowany() {
    // When the companion is not found, false is returned whatever the user answers; OK only opens
    // the information address.
    if (znajdz_program()) return true;
    if (potwierdz(QString::fromUtf8(brak_programu))) {
        const QUrl adres = adres_informacji_o_programie(ustawienia_, katalog_zrodlowy_);
        if (!otworz_adres(adres))
            blad(QString::fromUtf8("Nie można otworzyć ") + adres.toDisplayString());
    }
    return false;
}

void DialogEksport::eksportuj() {
    if (!program_zainstalowany()) return;
    try {
        // EXPORT of 1 skips the window; eksport() reads the settings file and may throw, which
        // stops the export with a message.
        if (ustawienia_.eksport() == 1) {
            zapisz_i_uruchom();
            return;
        }
    } catch (const std::exception& b) { // BladPliku: setup.ini unreadable
        blad(QString::fromUtf8(b.what()));
        return;
    }
    // Non-modal: eksportuj returns at once, and the work goes on from the button's click.
    show();
    raise();
    activateWindow();
}

// The companion gets the file just saved: after a cancelled save it would get an older file
// than the results on screen, or no file at all, so it is not started then.
void DialogEksport::zapisz_i_uruchom() {
    try {
        // A failure to store the choice is reported, but it does not stop the export.
        if (nie_pokazuj_->isChecked()) ustawienia_.zapisz_eksport();
    } catch (const std::exception& b) {
        blad(QString::fromUtf8(b.what()));
    }
    // Hidden before saving, so it is gone even when the save is cancelled; with no zapisz_projekt
    // set, nothing is saved and nothing is started.
    hide();
    const std::optional<QString> plik = zapisz_projekt ? zapisz_projekt() : std::nullopt;
    if (!plik) return;
    // The companion is looked up again after the save; if it is now missing, program_zainstalowany
    // repeats the search and shows the not-installed box, and nothing is started.
    const auto program = znajdz_program();
    if (!program) {
        program_zainstalowany();
        return;
    }
    const QString nazwa = nazwa_pliku(*program);
    // The saved path is the only argument, in native separators (backslashes on Windows), and it
    // is passed whole, so spaces in it need no quoting.
    if (!uruchom(nazwa, {QDir::toNativeSeparators(*plik)}))
        blad(QString::fromUtf8("Nie można uruchomić programu ") + nazwa);
}

} // namespace vireno
