/*
 * Lets the user pick a range of pile lengths and a report format, then writes the run's results to
 * a Word, Excel or text file. zapisz takes the data through the dane callback, checks the range,
 * asks for a file name and hides the window. zapisz_plik then calls the writer for that format,
 * driving a progress window for docx and xlsx, and opens the file afterwards. The hooks
 * okna_zapisu, otworz_plik and blad get system defaults in the constructor, while dane,
 * plik_projektu and informacja are used only when set.
 */
#include "ui/dialog_zapis_wynikow.hpp"

#include "files/blad_pliku.hpp"
#include "graphics/rysunki_wykresu.hpp"
#include "reports/office/raport_docx.hpp"
#include "reports/office/raport_xlsx.hpp"
#include "reports/tresc_raportu.hpp"
#include "ui/dialog_postep.hpp"
#include "ui/filtry_klawiszy.hpp"
#include "ui/niepelne_dane.hpp"

#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace vireno {

namespace {

namespace fs = std::filesystem;

const char* const tytul_zapisu = "Zapis wyników obliczeń";

// Data for one format: the option's caption, the save dialog's filter, the function giving a
// default file name, and the letter and colour of its picture.
struct Format {
    const char* opcja;
    const char* filtr; // Qt's form of the dialog's filter
    fs::path (*nazwa)(const fs::path&);
    QChar litera;
    QColor kolor;
};

// The formats are built once. tekst is returned both for FormatWynikow::tekst and for any value
// outside the three cases.
const Format& opis(FormatWynikow f) {
    static const Format word{"Word (plik docx)", "Plik MsWord (docx) (*.docx)", nazwa_pliku_DOCX,
                             'W', QColor(43, 87, 154)};
    static const Format excel{"Excel (plik xlsx)", "Plik MsExcel (xlsx) (*.xlsx)", nazwa_pliku_XLSX,
                              'X', QColor(33, 115, 70)};
    static const Format tekst{"Notatnik (plik txt)", "Plik tekstowy (txt) (*.txt)", nazwa_pliku_TXT,
                              'T', QColor(96, 96, 96)};
    switch (f) {
    case FormatWynikow::word:
        return word;
    case FormatWynikow::excel:
        return excel;
    case FormatWynikow::tekst:
        break;
    }
    return tekst;
}

// The picture beside an option: the format's letter on its colour.
QPixmap obrazek(const Format& f) {
    // A transparent 32 by 32 pixmap with a rounded square inset 2 pixels on each side, and the
    // letter centred on it in bold white at 18 pixels.
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    m.setPen(Qt::NoPen);
    m.setBrush(f.kolor);
    m.drawRoundedRect(QRectF(2, 2, 28, 28), 4, 4);
    QFont c = m.font();
    c.setBold(true);
    c.setPixelSize(18);
    m.setFont(c);
    m.setPen(Qt::white);
    m.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QString(f.litera));
    return p;
}

QString tekst(const std::string& t) {
    // The length is passed explicitly, so exactly the string's bytes are read as UTF-8.
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

} // namespace

DialogZapisWynikow::DialogZapisWynikow(Separator sep, OknoNiepelneDane* niepelne_dane,
                                       fs::path szablony, QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      sep_(sep), niepelne_dane_(niepelne_dane), szablony_(std::move(szablony)) {
    setObjectName("Form_zapis_wynikow");
    setWindowTitle(QString::fromUtf8("Zapis wyników do pliku"));
    setModal(false);

    // These hooks can be replaced: the save dialog, opening the written file, and showing an error
    // over the parent window with this window's title.
    okna_zapisu = okna_zapisu_systemu(this);
    otworz_plik = [](const QString& plik) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(plik));
    };
    blad = [this](const QString& t) { QMessageBox::critical(parentWidget(), windowTitle(), t); };

    auto* zakres = new QGroupBox(QString::fromUtf8(" Zakres wyników "));
    auto* rzad = new QHBoxLayout(zakres);
    od_ = new QLineEdit;
    od_->setObjectName("od");
    do_ = new QLineEdit;
    do_->setObjectName("do");
    for (QLineEdit* pole : {od_, do_}) {
        pole->setFixedWidth(44);
        pole->setAlignment(Qt::AlignRight);
        // Both fields accept whole numbers only.
        ustaw_filtr(pole, RodzajFiltru::calkowity, sep_);
    }
    rzad->addWidget(
        new QLabel(QString::fromUtf8("Wyniki nośności pala o długości z przedziału  od")));
    rzad->addWidget(od_);
    rzad->addWidget(new QLabel("do"));
    rzad->addWidget(do_);
    rzad->addWidget(new QLabel("m"));
    rzad->addStretch();

    auto* formaty = new QGroupBox(QString::fromUtf8(" Format zapisu wyników "));
    auto* siatka = new QGridLayout(formaty);
    const FormatWynikow kolejnosc[] = {FormatWynikow::word, FormatWynikow::excel,
                                       FormatWynikow::tekst};
    const char* const nazwy[] = {"word", "excel", "txt"};
    // Pointers to the members, so the loop stores each new option in word_, excel_ or tekst_, in
    // the order of kolejnosc.
    QRadioButton** opcje[] = {&word_, &excel_, &tekst_};
    for (int i = 0; i < 3; ++i) {
        const Format& f = opis(kolejnosc[i]);
        auto* opcja = new QRadioButton(QString::fromUtf8(f.opcja));
        opcja->setObjectName(QString("opcja_") + nazwy[i]);
        auto* przycisk_obrazka = new QToolButton;
        przycisk_obrazka->setObjectName(QString("obraz_") + nazwy[i]);
        przycisk_obrazka->setAutoRaise(true);
        przycisk_obrazka->setIcon(obrazek(f));
        przycisk_obrazka->setIconSize(QSize(32, 32));
        przycisk_obrazka->setFocusPolicy(Qt::NoFocus);
        // Clicking the picture checks its option. The picture takes no focus, so Tab moves only
        // between the options.
        connect(przycisk_obrazka, &QToolButton::clicked, opcja,
                [opcja] { opcja->setChecked(true); });
        siatka->addWidget(przycisk_obrazka, 0, i, Qt::AlignHCenter);
        siatka->addWidget(opcja, 1, i, Qt::AlignHCenter);
        *opcje[i] = opcja;
    }
    word_->setChecked(true);

    auto* zapisz_przycisk = new QPushButton(QString::fromUtf8("Zapisz wyniki do pliku"));
    zapisz_przycisk->setObjectName("przycisk_zapisz");
    zapisz_przycisk->setDefault(true);
    connect(zapisz_przycisk, &QPushButton::clicked, this, &DialogZapisWynikow::zapisz);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(zakres);
    uklad->addWidget(formaty);
    uklad->addWidget(zapisz_przycisk, 0, Qt::AlignHCenter);
    // The window keeps the layout's size and cannot be resized.
    uklad->setSizeConstraint(QLayout::SetFixedSize);

    // Created with the window and kept, as the other auxiliary windows; while a report is
    // written it takes all input, so nothing can replace the run the writer reads.
    postep_ = new DialogPostep(rodzic);
    postep_->setWindowModality(Qt::ApplicationModal);
}

void DialogZapisWynikow::pokaz(const Obliczenia& o) {
    const auto zakres = przedzial_wynikow(o);
    // The range limits are shown with no decimals; without a range, both fields are emptied.
    od_->setText(zakres ? tekst(liczba_na_tekst(0, zakres->od, sep_)) : QString());
    do_->setText(zakres ? tekst(liczba_na_tekst(0, zakres->do_, sep_)) : QString());
    show();
    raise();
    activateWindow();
    od_->setFocus();
}

FormatWynikow DialogZapisWynikow::format() const {
    if (excel_->isChecked()) return FormatWynikow::excel;
    if (tekst_->isChecked()) return FormatWynikow::tekst;
    // Word is the answer when neither of the other options is checked.
    return FormatWynikow::word;
}

void DialogZapisWynikow::zapisz() {
    const DaneRaportu d = dane ? dane() : DaneRaportu{};
    // Without data or a run there is nothing to write, so the window just closes.
    if (!d.obliczenia) {
        close();
        return;
    }
    const std::string od = od_->text().toStdString();
    const std::string do_tekst = do_->text().toStdString();
    ParametryRaportu r;
    try {
        const auto komunikaty = sprawdz_przedzial(od, do_tekst, *d.obliczenia, sep_);
        // Missing or wrong range values are listed in the incomplete-data window, and this window
        // stays open for a correction.
        if (!komunikaty.empty()) {
            niepelne_dane_->pokaz(komunikaty);
            return;
        }
        // For example, "5" and "12" give a range from 5 to 12 m, with the precision and company
        // name taken from the data.
        r = ParametryRaportu{
            {na_liczbe(od, sep_), na_liczbe(do_tekst, sep_)}, d.dokladnosc, sep_, d.nazwa_firmy};
    } catch (const BladKonwersji& b) {
        blad(QString::fromUtf8(b.what()));
        return;
    }

    const FormatWynikow f = format();
    const auto plik =
        wybierz_plik_do_zapisu(okna_zapisu, QString::fromUtf8(tytul_zapisu), opis(f).filtr,
                               opis(f).nazwa, plik_projektu ? plik_projektu() : QString());
    // Hidden before writing, and closed afterwards whether the user chose a file or cancelled, and
    // whether the write worked or failed.
    hide();
    if (plik) zapisz_plik(f, *plik, d, r);
    close();
}

void DialogZapisWynikow::zapisz_plik(FormatWynikow f, const fs::path& plik, const DaneRaportu& d,
                                     const ParametryRaportu& r) {
    // The writers report a running total while the progress window takes steps, so the difference
    // is added: at 30, a report of 45 adds 15.
    const auto postep = [this](int wartosc) { postep_->dodaj(wartosc - postep_->wartosc()); };
    try {
        switch (f) {
        case FormatWynikow::tekst:
            // Text is written without a progress window.
            zapisz_do_TXT(plik, *d.obliczenia, r, kodowanie_tekstu());
            break;
        case FormatWynikow::word:
            postep_->zacznij();
            // The pictures mark the longest pile of the range, as the print's graphic page
            // marks its chosen length.
            zapisz_do_DOCX(plik, *d.obliczenia, r, szablony_,
                           rysunki_wykresu(*d.obliczenia, r.zakres.do_, r.dokladnosc, r.separator),
                           postep);
            postep_->zakoncz();
            break;
        case FormatWynikow::excel:
            postep_->zacznij();
            zapisz_do_XLSX(plik, *d.obliczenia, r, szablony_, postep);
            postep_->zakoncz();
            break;
        }
    } catch (const std::runtime_error& b) { // BladPliku names the file; BladKonwersji the text
        // The progress window is closed before the message; a file that failed to write is not
        // opened.
        postep_->zakoncz();
        blad(QString::fromUtf8(b.what()));
        return;
    }
    // The written file is opened in its default program. Only if that fails, and informacja is
    // set, is a message naming the saved file shown.
    if (!otworz_plik(nazwa_pliku(plik)) && informacja)
        informacja(komunikat_zapisanego_pliku(nazwa_pliku(plik)));
}

} // namespace vireno
