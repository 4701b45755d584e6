/*
 * Offers the print options: five check boxes seeded from the settings choose the parts of the
 * report, and three whole-number fields give the length range and the graphic length. Clicking or
 * typing in a field ticks the box the field belongs to. pokaz reads the current run through dane,
 * shows the group-only options and fills the fields from the result range. drukuj reads the run
 * again, checks the fields, and sends the report to a PDF file or to the system printer kept in
 * drukarka_. It then calls po_wydruku and closes; in PDF mode the file comes from the print dialog
 * once, afterwards from a save dialog.
 */
#include "ui/dialog_wydruk.hpp"

#include "files/blad_pliku.hpp"
#include "ui/filtry_klawiszy.hpp"
#include "ui/niepelne_dane.hpp"
#include "ui/zapis_pliku.hpp"

#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>
#include <utility>

namespace vireno {

namespace {

QLabel* etykieta(const char* napis) {
    return new QLabel(QString::fromUtf8(napis));
}

// A narrow right-aligned field; the constructor gives it the whole-number filter.
QLineEdit* pole_metrow(const char* nazwa) {
    auto* pole = new QLineEdit;
    pole->setObjectName(nazwa);
    pole->setFixedWidth(40);
    pole->setAlignment(Qt::AlignRight);
    return pole;
}

std::string tekst(const QLineEdit* pole) {
    return pole->text().toStdString();
}

} // namespace

QString nazwa_drukarki(const QString& wpis) {
    // The last " on " is used, so "A on B on C" becomes "A on B ", with the blank kept.
    const qsizetype i = wpis.lastIndexOf(QStringLiteral(" on "));
    return i < 0 ? wpis : wpis.left(i + 1);
}

DialogWydruk::DialogWydruk(const Ustawienia& ustawienia, Separator sep,
                           OknoNiepelneDane* niepelne_dane, QWidget* rodzic)
    : QDialog(rodzic), sep_(sep), niepelne_dane_(niepelne_dane) {
    setObjectName("DialogWydruk");
    setWindowTitle(QString::fromUtf8("Wydruk wyników"));
    setModal(false);
    setWindowFlag(Qt::WindowStaysOnTopHint);

    // Default system dialogs; replacing these callbacks lets printing run without any dialog.
    wybierz_drukarke = [this](QPrinter& d) {
        QPrintDialog okno(&d, this);
        return okno.exec() == QDialog::Accepted;
    };
    wybierz_plik_pdf = [this](const QString& propozycja) {
        return QFileDialog::getSaveFileName(this, QString::fromUtf8("Wydruk do pliku PDF"),
                                            propozycja, QStringLiteral("PDF (*.pdf)"));
    };
    komunikat = [](const QString& tytul, const QString& t) {
        QMessageBox::warning(nullptr, tytul, t);
    };

    const std::array<const char*, 5> napisy{
        "Wyniki nośności pala o długości z przedziału  od",
        "Wyniki analizy porównawczej fundamentu zastępczego",
        "Wartości parametrów pośrednich nośności pala",
        "Wartości parametrów pośrednich fundamentu zastępczego",
        "Wykres przyrostu nośności w całym zdefiniowanym podłożu gruntowym",
    };
    // Box i is seeded from PRINT_i+1.
    for (std::size_t i = 0; i < CheckBox.size(); ++i) {
        CheckBox[i] = new QCheckBox(QString::fromUtf8(napisy[i]));
        CheckBox[i]->setObjectName(QString("CheckBox%1").arg(i + 1));
        bool zaznaczona = false;
        try {
            zaznaczona = ustawienia.drukuj(static_cast<int>(i) + 1);
        } catch (const BladPliku&) {
            // An unreadable setup.ini leaves the options at their default, unticked.
        }
        CheckBox[i]->setChecked(zaznaczona);
    }
    Edit1 = pole_metrow("Edit1");
    Edit2 = pole_metrow("Edit2");
    Edit3 = pole_metrow("Edit3");
    // Each field gets a callback that ticks the box its value belongs to: Edit1 and Edit2 the text
    // part, Edit3 the graphic part.
    const auto zaznacz = [](QCheckBox* opcja) { return [opcja] { opcja->setChecked(true); }; };
    ustaw_filtr(Edit1, RodzajFiltru::calkowity, sep_, zaznacz(CheckBox[0]));
    ustaw_filtr(Edit2, RodzajFiltru::calkowity, sep_, zaznacz(CheckBox[0]));
    ustaw_filtr(Edit3, RodzajFiltru::calkowity, sep_, zaznacz(CheckBox[4]));
    for (QLineEdit* pole : {Edit1, Edit2, Edit3})
        pole->installEventFilter(this);

    // The comparison is printed inside the text part.
    connect(CheckBox[0], &QCheckBox::toggled, this, [this](bool t) {
        // Unticking the text part also unticks the comparison, and ticking the comparison ticks
        // the text part, so the comparison is never ticked alone.
        if (!t) CheckBox[1]->setChecked(false);
    });
    connect(CheckBox[1], &QCheckBox::toggled, this, [this](bool t) {
        if (t) CheckBox[0]->setChecked(true);
    });
    for (QCheckBox* opcja : CheckBox)
        connect(opcja, &QCheckBox::toggled, this, &DialogWydruk::odswiez_przycisk);

    auto* tekstowa = new QGroupBox(QString::fromUtf8("Część tekstowa wydruku "));
    auto* uklad_tekstowej = new QVBoxLayout(tekstowa);
    auto* przedzial = new QHBoxLayout;
    przedzial->setSpacing(4);
    przedzial->addWidget(CheckBox[0]);
    przedzial->addWidget(Edit1);
    przedzial->addWidget(etykieta("do"));
    przedzial->addWidget(Edit2);
    przedzial->addWidget(etykieta("m"));
    przedzial->addStretch();
    uklad_tekstowej->addLayout(przedzial);
    auto* porownanie = new QHBoxLayout;
    porownanie->addSpacing(20);
    porownanie->addWidget(CheckBox[1]);
    uklad_tekstowej->addLayout(porownanie);
    uklad_tekstowej->addWidget(CheckBox[2]);
    uklad_tekstowej->addWidget(CheckBox[3]);

    auto* graficzna = new QGroupBox(QString::fromUtf8(" Część graficzna wydruku "));
    auto* uklad_graficznej = new QVBoxLayout(graficzna);
    uklad_graficznej->addWidget(CheckBox[4]);
    auto* dlugosc = new QHBoxLayout;
    dlugosc->setSpacing(4);
    dlugosc->addSpacing(20);
    dlugosc->addWidget(etykieta("wraz z nośnością pala o długości"));
    dlugosc->addWidget(Edit3);
    dlugosc->addWidget(etykieta("m"));
    dlugosc->addStretch();
    uklad_graficznej->addLayout(dlugosc);

    auto* ramka_drukarki = new QGroupBox(QString::fromUtf8(" Nazwa drukarki "));
    auto* uklad_drukarki = new QGridLayout(ramka_drukarki);
    nazwa_ = new QLabel;
    nazwa_->setObjectName("nazwa_drukarki");
    BitBtn1 = new QPushButton(QString::fromUtf8("Zmień drukarkę"));
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setAutoDefault(false);
    uklad_drukarki->addWidget(etykieta("Aktualna drukarka:"), 0, 0);
    uklad_drukarki->addWidget(nazwa_, 1, 0);
    uklad_drukarki->addWidget(BitBtn1, 0, 1, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
    uklad_drukarki->setColumnStretch(0, 1);

    BitBtn2 = new QPushButton(QString::fromUtf8("Drukuj wyniki"));
    BitBtn2->setObjectName("BitBtn2");
    BitBtn2->setDefault(true);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(BitBtn2);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(tekstowa);
    uklad->addWidget(graficzna);
    uklad->addWidget(ramka_drukarki);
    uklad->addLayout(przyciski);
    // The size is fixed before pokaz hides the group options, so the window keeps this size either
    // way.
    setFixedSize(sizeHint());

    connect(BitBtn1, &QPushButton::clicked, this, &DialogWydruk::zmien_drukarke);
    connect(BitBtn2, &QPushButton::clicked, this, &DialogWydruk::drukuj);

    // Without a system printer the report goes to a PDF file.
    if (QPrinterInfo::defaultPrinterName().isEmpty())
        drukarka_.setOutputFormat(QPrinter::PdfFormat);
    pokaz_drukarke();
    odswiez_przycisk();
}

// The replacement-foundation tables print only for a group; the comparison ticks the text part.
void DialogWydruk::odswiez_przycisk() {
    const auto o = opcje();
    // Option 4 (index 3) counts only for a group. A single pile with only that box ticked leaves
    // the button disabled, and the comparison alone can never be ticked.
    BitBtn2->setEnabled(o[0] || o[2] || o[4] || (o[3] && grupa_));
}

bool DialogWydruk::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    // The press still reaches the field, since the event is passed on and not consumed.
    if (zdarzenie->type() == QEvent::MouseButtonPress) {
        if (obiekt == Edit1 || obiekt == Edit2) CheckBox[0]->setChecked(true);
        if (obiekt == Edit3) CheckBox[4]->setChecked(true);
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}

void DialogWydruk::pokaz() {
    const auto d = dane ? dane() : std::nullopt;
    if (!d) return;
    // Hidden options keep their ticks. The fields change only when przedzial_wynikow gives a
    // range, and the graphic length takes its upper bound.
    grupa_ = wejscie(d->obliczenia).projekt.PILE_GROUP == 1;
    CheckBox[1]->setVisible(grupa_);
    CheckBox[3]->setVisible(grupa_);
    odswiez_przycisk();
    if (const auto zakres = przedzial_wynikow(d->obliczenia)) {
        Edit1->setText(QString::fromStdString(liczba_na_tekst(0, zakres->od, sep_)));
        Edit2->setText(QString::fromStdString(liczba_na_tekst(0, zakres->do_, sep_)));
        Edit3->setText(Edit2->text());
    }
    // Show, raise and activate also bring forward a window that is already open.
    show();
    raise();
    activateWindow();
}

void DialogWydruk::ustaw_opcje(const std::array<bool, 5>& opcje) {
    for (std::size_t i = 0; i < CheckBox.size(); ++i)
        CheckBox[i]->setChecked(opcje[i]);
}

std::array<bool, 5> DialogWydruk::opcje() const {
    std::array<bool, 5> w{};
    for (std::size_t i = 0; i < CheckBox.size(); ++i)
        w[i] = CheckBox[i]->isChecked();
    return w;
}

QString DialogWydruk::pokazana_nazwa() const {
    // In PDF mode the printer's own name is replaced by "PDF".
    if (drukarka_.outputFormat() == QPrinter::PdfFormat) return drukarka_pdf;
    return nazwa_drukarki(drukarka_.printerName());
}

void DialogWydruk::pokaz_drukarke() {
    nazwa_->setText(pokazana_nazwa());
}

void DialogWydruk::zmien_drukarke() {
    // A missing chooser or a cancelled dialog leaves printer and file unchanged. A PDF output file
    // named in the dialog is kept for the next printing; any other choice clears it.
    if (!wybierz_drukarke || !wybierz_drukarke(drukarka_)) return;
    plik_z_dialogu_ =
        drukarka_.outputFormat() == QPrinter::PdfFormat ? drukarka_.outputFileName() : QString();
    pokaz_drukarke();
}

// The file the print dialog named is used once; afterwards the save dialog asks, proposing
// the last file or the project's name.
QString DialogWydruk::plik_pdf() {
    // std::exchange takes the stored file and clears it at once. The proposal is the last PDF,
    // else the project file name with a .pdf extension; unary + turns the capture-less lambda into
    // a function pointer. A cancelled dialog returns empty and keeps ostatni_pdf_.
    QString plik = std::exchange(plik_z_dialogu_, QString());
    if (plik.isEmpty() && wybierz_plik_pdf) {
        const auto z_pdf = [](const std::filesystem::path& p) {
            return std::filesystem::path(p).replace_extension(".pdf");
        };
        const QString propozycja =
            !ostatni_pdf_.isEmpty()
                ? ostatni_pdf_
                : propozycja_nazwy(plik_projektu ? plik_projektu() : QString(), +z_pdf);
        plik = wybierz_plik_pdf(propozycja);
    }
    if (!plik.isEmpty()) ostatni_pdf_ = plik;
    return plik;
}

// A printing that failed leaves no file behind.
void DialogWydruk::drukuj_do_pdf(const QString& plik, const DaneWydruku& d, const OpcjeWydruku& o) {
    // Close errors are shown under the "PDF" caption.
    PlikPdf pdf(plik, drukarka_pdf);
    if (!drukuj_raport(pdf, d, o, komunikat)) return;
    try {
        pdf.zamknij();
    } catch (const BladZapisuPdf& b) {
        if (komunikat) komunikat(drukarka_pdf, komunikat_zapisu_pdf(b));
    }
}

OpcjeWydruku DialogWydruk::opcje_wydruku() const {
    OpcjeWydruku o;
    o.tekst = CheckBox[0]->isChecked();
    o.porownanie = CheckBox[1]->isChecked();
    o.parametry_pala = CheckBox[2]->isChecked();
    o.parametry_fundamentu = CheckBox[3]->isChecked();
    o.grafika = CheckBox[4]->isChecked();
    // Range and length are read only for ticked parts; drukuj has checked these fields with
    // sprawdz_wydruk first.
    if (o.tekst) o.zakres = {na_liczbe(tekst(Edit1), sep_), na_liczbe(tekst(Edit2), sep_)};
    if (o.grafika) o.dlugosc = na_liczbe(tekst(Edit3), sep_);
    return o;
}

void DialogWydruk::drukuj() {
    const auto d = dane ? dane() : std::nullopt;
    // No run, or a changed one, means nothing is printed and the window stays open.
    if (!d) return;
    const auto komunikaty = sprawdz_wydruk(CheckBox[0]->isChecked(), tekst(Edit1), tekst(Edit2),
                                           CheckBox[4]->isChecked(), tekst(Edit3), d->obliczenia);
    // Problems go to the incomplete-data window, if one was given, and the dialog stays open for
    // correction.
    if (!komunikaty.empty()) {
        if (niepelne_dane_) niepelne_dane_->pokaz(komunikaty);
        return;
    }
    const OpcjeWydruku o = opcje_wydruku();
    // Group membership comes from the run read now, not from grupa_, since the run may have
    // changed since pokaz.
    const bool grupa = wejscie(d->obliczenia).projekt.PILE_GROUP == 1;
    const bool cokolwiek =
        o.tekst || o.grafika || o.parametry_pala || (o.parametry_fundamentu && grupa);
    // The window is hidden before the save dialog or the printing starts. po_wydruku then runs and
    // the window closes, even when nothing applied or the PDF file was cancelled.
    hide();
    if (cokolwiek && drukarka_.outputFormat() == QPrinter::PdfFormat) {
        if (const QString plik = plik_pdf(); !plik.isEmpty()) drukuj_do_pdf(plik, *d, o);
    } else if (cokolwiek) {
        DrukarkaQt drukarka(drukarka_, pokazana_nazwa());
        drukuj_raport(drukarka, *d, o, komunikat);
    }
    if (po_wydruku) po_wydruku();
    close();
}

} // namespace vireno
