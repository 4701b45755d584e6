/*
 * Builds the non-modal settings window on its own copy of the Ustawienia. otworz loads the stored
 * values through wczytaj and shows the window only if every one converts. zapisz writes each
 * control's key in turn, then hands the results to the main window through zastosuj_dokladnosc and
 * zastosuj. Conversion and file errors both arrive as std::runtime_error and go to blad. The first
 * two print boxes are coupled, so the comparison is never chosen without the results it compares.
 */
#include "ui/dialog_ustawienia.hpp"

#include "files/blad_pliku.hpp"
#include "ui/filtry_klawiszy.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace vireno {

namespace {

// The run of spaces is the gap the spin box covers; poczatek_precyzji must equal the text before
// it exactly, because its width gives the box's x position.
const char* const tekst_precyzji =
    "Wyświetlaj wyniki nośności pala z dokładnością do                    miejsc po przecinku.";
const char* const poczatek_precyzji = "Wyświetlaj wyniki nośności pala z dokładnością do ";

const std::array<const char*, liczba_opcji_wydruku> opcje_wydruku{
    "Wyniki nośności pala o długości z przedziału  od ... do ...",
    "Wyniki analizy porównawczej fundamentu zastępczego",
    "Wartości parametrów pośrednich nośności pala",
    "Wartości parametrów pośrednich fundamentu zastępczego",
    "Wykres przyrostu nośności w całym zdefiniowanym podłożu gruntowym",
};

QLabel* etykieta(const char* napis) {
    return new QLabel(QString::fromUtf8(napis));
}

} // namespace

DialogUstawienia::DialogUstawienia(const Ustawienia& ustawienia, Separator sep, QWidget* rodzic)
    : QDialog(rodzic), ustawienia_(ustawienia), sep_(sep) {
    setObjectName("DialogUstawienia");
    setWindowTitle("Ustawienia");
    setModal(false);
    blad = [this](const QString& t) { QMessageBox::critical(this, windowTitle(), t); };

    // The spin field sits in the gap that the caption leaves for it.
    auto* opis_precyzji = etykieta(tekst_precyzji);
    opis_precyzji->setObjectName("etykieta_precyzji");
    opis_precyzji->setMinimumHeight(26);
    // The spin box is a child of the label, not of a layout, so it moves with the caption and is
    // placed by hand below.
    precyzja_ = new QSpinBox(opis_precyzji);
    precyzja_->setObjectName("PRECISION");
    precyzja_->setRange(0, 2);
    precyzja_->setFixedWidth(48);
    precyzja_->move(
        opis_precyzji->fontMetrics().horizontalAdvance(QString::fromUtf8(poczatek_precyzji)), 0);

    auto* grunt = new QGroupBox(QString::fromUtf8(" Ustawienia parametrów gruntu "));
    auto* rzad = new QHBoxLayout(grunt);
    fac_q_t_ = new QLineEdit;
    fac_q_t_->setObjectName("FAC_Q_T");
    fac_q_t_->setFixedWidth(60);
    ustaw_filtr(fac_q_t_, RodzajFiltru::dziesietny, sep_);
    auto* gamma_m = etykieta("γm");
    gamma_m->setObjectName("etykieta_gamma_m");
    rzad->setSpacing(2);
    rzad->addWidget(etykieta("Domyślna wartość współczynnika materiałowego "));
    rzad->addWidget(gamma_m);
    rzad->addWidget(etykieta("dla oporów na pobocznicy i pod podstawą pala"));
    rzad->addStretch();
    rzad->addWidget(fac_q_t_);

    auto* wydruk = new QGroupBox(QString::fromUtf8(" Domyślny zakres wydruku "));
    auto* lista = new QVBoxLayout(wydruk);
    // Box i carries the object name and key PRINT_(i+1), matching the order of opcje_wydruku.
    for (std::size_t i = 0; i < drukuj_.size(); ++i) {
        drukuj_[i] = new QCheckBox(QString::fromUtf8(opcje_wydruku[i]));
        drukuj_[i]->setObjectName(QString("PRINT_%1").arg(i + 1));
        lista->addWidget(drukuj_[i]);
    }
    // The comparison of the replacement foundation is printed beside the results it compares.
    connect(drukuj_[0], &QCheckBox::toggled, this, [this](bool t) {
        if (!t) drukuj_[1]->setChecked(false);
    });
    connect(drukuj_[1], &QCheckBox::toggled, this, [this](bool t) {
        if (t) drukuj_[0]->setChecked(true);
    });

    analiza_ = new QCheckBox(QString::fromUtf8(
        "Wykonuj analizę warunków normowych dotyczących minimalnego zagłębienia pala w warstwie "
        "nośnej oraz warunków geotechnicznych pod podstawą pala"));
    analiza_->setObjectName("ANALYSIS");

    auto* raporty = new QGroupBox(QString::fromUtf8(" Raporty "));
    auto* formularz = new QFormLayout(raporty);
    firma_ = new QLineEdit;
    firma_->setObjectName("COMPANY_NAME");
    formularz->addRow(QString::fromUtf8("Nazwa biura (nagłówek raportów):"), firma_);
    kodowanie_ = new QComboBox;
    kodowanie_->setObjectName("TEXT_ENCODING");
    // The item's data is the key's value; the system's code page stores nothing.
    kodowanie_->addItem(QString::fromUtf8("systemowe"), QString());
    kodowanie_->addItem(QStringLiteral("UTF-8"), QStringLiteral("utf-8"));
    kodowanie_->addItem(QStringLiteral("Windows-1250"), QStringLiteral("cp1250"));
    formularz->addRow(QString::fromUtf8("Kodowanie raportu tekstowego:"), kodowanie_);

    auto* zapisz = new QPushButton(QString::fromUtf8("Zapisz domyślne ustawienia"));
    zapisz->setObjectName("zapisz_ustawienia");
    zapisz->setDefault(true);
    connect(zapisz, &QPushButton::clicked, this, &DialogUstawienia::zapisz);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(opis_precyzji);
    uklad->addWidget(grunt);
    uklad->addWidget(wydruk);
    uklad->addWidget(analiza_);
    uklad->addWidget(raporty);
    uklad->addStretch();
    uklad->addWidget(zapisz);
    // Fixed border: as large as the captions need.
    setFixedSize(sizeHint());
}

bool DialogUstawienia::otworz() {
    try {
        wczytaj();
    } catch (const std::runtime_error& b) { // BladKonwersji or BladPliku
        blad(QString::fromUtf8(b.what()));
        return false;
    }
    show();
    raise();
    activateWindow();
    return true;
}

void DialogUstawienia::wczytaj() {
    precyzja_->setValue(ustawienia_.precyzja_okna());
    // An empty factor is what this window stores for an empty field: shown empty again.
    const std::string fac_q_t = ustawienia_.fac_q_t();
    // A non-empty factor goes through na_liczbe and back through liczba_na_tekst with the
    // separator, so a value that does not convert throws out to otworz.
    fac_q_t_->setText(fac_q_t.empty() ? QString()
                                      : QString::fromStdString(
                                            liczba_na_tekst(2, na_liczbe(fac_q_t, sep_), sep_)));
    // Each box shows its own key: the coupling of the first two is for the user's clicks.
    for (std::size_t i = 0; i < drukuj_.size(); ++i) {
        // The blocker keeps the coupling from changing the neighbour while loading, so a stored
        // PRINT_2 set with PRINT_1 clear shows as stored.
        const QSignalBlocker cisza(drukuj_[i]);
        drukuj_[i]->setChecked(ustawienia_.drukuj(static_cast<int>(i) + 1));
    }
    analiza_->setChecked(ustawienia_.analysis() == 1);
    firma_->setText(QString::fromStdString(ustawienia_.nazwa_firmy()));
    kodowanie_->setCurrentIndex(std::max(
        0, kodowanie_->findData(QString::fromStdString(ustawienia_.nazwa_kodowania_tekstu()))));
}

void DialogUstawienia::zapisz() {
    NoweUstawienia nowe;
    nowe.dokladnosc = precyzja_->value();
    for (std::size_t i = 0; i < drukuj_.size(); ++i)
        nowe.drukuj[i] = drukuj_[i]->isChecked();
    nowe.analiza = analiza_->isChecked();
    const std::string pole = fac_q_t_->text().toStdString();
    try {
        // The keys are written one after another: if a later write throws, the earlier ones stay
        // written.
        ustawienia_.zapisz_precyzje(nowe.dokladnosc);
        // The factor text is stored before it is converted, so even a text that fails to convert
        // is already saved when the error appears.
        ustawienia_.zapisz_fac_q_t(pole, sep_);
        for (std::size_t i = 0; i < drukuj_.size(); ++i)
            ustawienia_.zapisz_drukuj(static_cast<int>(i) + 1, nowe.drukuj[i]);
        ustawienia_.zapisz_analysis(nowe.analiza);
        ustawienia_.zapisz_nazwe_firmy(firma_->text().toStdString());
        ustawienia_.zapisz_kodowanie_tekstu(
            kodowanie_z_nazwy(kodowanie_->currentData().toString().toStdString()));
        // Precision is applied before the factor is converted, so it takes effect even when the
        // conversion below fails and the window stays open.
        if (zastosuj_dokladnosc) zastosuj_dokladnosc(nowe.dokladnosc);
        nowe.wsp_q_t = na_liczbe(pole, sep_);
    } catch (const std::runtime_error& b) { // BladKonwersji or BladPliku: the window stays
        blad(QString::fromUtf8(b.what()));
        return;
    }
    // zastosuj runs only after every write and the conversion succeeded; close then hides the
    // non-modal window.
    if (zastosuj) zastosuj(nowe);
    close();
}

} // namespace vireno
