/*
 * Edits the user-defined pile held in a Projekt passed by reference: name, cross-section shape and
 * size, perimeter and base area, a constant or widening shaft with its friction reduction, and the
 * 6 × 3 table of technological coefficients. Each field writes into the project on every text
 * change, so the project is current at all times and nothing is copied back on close.
 * pokaz_projekt works the other way, filling the widgets from the project on construction and at
 * each otworz. The buttons that produce values (perimeter and area, reduction length, loaded
 * default coefficients) do so by setting widget text, which the same signals carry into the
 * project. Saving copies the user size into PILE_DIAMETER and closes the modal dialog.
 */
#include "ui/dialog_pal_uzytkownika.hpp"

#include "files/blad_pliku.hpp"
#include "ui/filtry_klawiszy.hpp"
#include "ui/uklad_okien.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

namespace vireno {

namespace {

// The value of pi the pile geometry has always used; the shown perimeter and area follow it.
constexpr double pi_pala = 3.14159;

// The shared opening of both the help message and the reduction question.
const char* const tekst_redukcji =
    "Zgodnie z PN-83/B-02482 dla pala z poszerzoną podstawą należy pominąć opory na "
    "pobocznicy pala na odcinku o długości 2 średnic od spodu podstawy pala. ";

QString tekst(int miejsca, double x, Separator sep) {
    return QString::fromStdString(liczba_na_tekst(miejsca, x, sep));
}

QRadioButton* wybor(const char* nazwa, const char* napis, QButtonGroup* grupa, int id) {
    auto* r = new QRadioButton(QString::fromUtf8(napis));
    r->setObjectName(nazwa);
    grupa->addButton(r, id);
    return r;
}

QLabel* etykieta(const char* napis) {
    auto* l = new QLabel(QString::fromUtf8(napis));
    l->setWordWrap(true);
    return l;
}

// Sets the checked button of an exclusive group, or none.
void zaznacz(QButtonGroup* grupa, std::optional<int> id) {
    // An exclusive group refuses to uncheck its checked button, so exclusivity is dropped while
    // the buttons are set; with an empty id, every button ends unchecked.
    grupa->setExclusive(false);
    for (QAbstractButton* b : grupa->buttons())
        b->setChecked(id && grupa->id(b) == *id);
    grupa->setExclusive(true);
}

} // namespace

std::optional<ObwodIPole> obwod_i_pole(int ksztalt, double d) {
    // A round section uses the fixed pi_pala: d = 0.4 gives perimeter 1.256636 and area 0.1256636,
    // while a square with d = 0.4 gives 1.6 and 0.16. Any other shape, the composite one included,
    // has no formula and gives nothing.
    if (ksztalt == przekroj_okragly) return ObwodIPole{pi_pala * d, pi_pala * d * d / 4};
    if (ksztalt == przekroj_kwadratowy) return ObwodIPole{4 * d, d * d};
    return std::nullopt;
}

double srednica_zastepcza(double pole) {
    // The diameter of the circle with that area: area 0.16 gives sqrt(0.64 / 3.14159) ≈ 0.4514.
    return std::sqrt(4 * pole / pi_pala);
}

QString etykieta_rozmiaru(std::optional<int> ksztalt) {
    // An empty optional equals none of the shapes, so a project with no chosen shape gets the
    // combined label at the end.
    if (ksztalt == przekroj_okragly) return QString::fromUtf8("Średnica trzonu pala");
    if (ksztalt == przekroj_kwadratowy) return QString::fromUtf8("Szerokość boku trzonu pala");
    if (ksztalt == przekroj_zlozony) return QString::fromUtf8("Średnica zastępcza trzonu pala");
    return QString::fromUtf8("Średnica trzonu pala / szerokość boku trzonu pala");
}

QString pytanie_o_redukcje(double pole, Separator sep) {
    // For area 0.16, the question names De ≈ 0.4514 and 2 × De ≈ 0.9027 before formatting.
    const double de = srednica_zastepcza(pole);
    return QString::fromUtf8(tekst_redukcji) +
           QString::fromUtf8("Dla określonej powierzchni podstawy pala ") + tekst(2, pole, sep) +
           QString::fromUtf8(" m2, średnica zastępcza podstawy pala De wynosi ") +
           tekst(2, de, sep) + QString::fromUtf8(" m.") + "\n" +
           QString::fromUtf8("Czy przyjąć redukcję oporów na odcinku o długości 2 x De = ") +
           tekst(2, 2 * de, sep) + QString::fromUtf8(" m?");
}

DialogPalUzytkownika::DialogPalUzytkownika(Projekt& projekt, const Ustawienia& ustawienia,
                                           Separator sep, QWidget* rodzic)
    : QDialog(rodzic), projekt_(projekt), ustawienia_(ustawienia), sep_(sep) {
    setObjectName("DialogPalUzytkownika");
    setWindowTitle(QString::fromUtf8("Parametry pala użytkownika"));
    setMinimumSize(minimalny_rozmiar_pala_uzytkownika);
    // Modal: otworz blocks in exec until the dialog closes.
    setModal(true);

    // The message boxes go through these members, so a caller can replace them; by default they
    // are parented to this dialog and titled with its window title.
    informacja = [this](const QString& t) { QMessageBox::information(this, windowTitle(), t); };
    pytanie = [this](const QString& t) {
        return QMessageBox::question(this, windowTitle(), t, QMessageBox::Yes | QMessageBox::No) ==
               QMessageBox::Yes;
    };
    blad = [this](const QString& t) { QMessageBox::critical(this, windowTitle(), t); };

    auto* grupa = new QGroupBox(QString::fromUtf8(" Charakterystyka pala użytkownika "));
    auto* wnetrze = new QVBoxLayout(grupa);
    wnetrze->addWidget(buduj_charakterystyke());
    wnetrze->addWidget(buduj_zmiennosc());
    wnetrze->addWidget(buduj_wspolczynniki());

    auto* zapisz = new QPushButton(QString::fromUtf8("Zapisz parametry pala użytkownika"));
    zapisz->setObjectName("zapisz_parametry");
    QFont gruby = zapisz->font();
    gruby.setBold(true);
    zapisz->setFont(gruby);
    connect(zapisz, &QPushButton::clicked, this, &DialogPalUzytkownika::zapisz_parametry);

    auto* przewijana = new QScrollArea;
    przewijana->setFrameShape(QFrame::NoFrame);
    przewijana->setWidgetResizable(true);
    przewijana->setWidget(grupa);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(przewijana);
    uklad->addWidget(zapisz);

    // The fields are filled once now; otworz fills them again because the project may change
    // between openings.
    pokaz_projekt();
}

void DialogPalUzytkownika::otworz() {
    pokaz_projekt();
    umiesc_okno(this, &ustawienia_, rozmiar_pala_uzytkownika);
    exec();
}

void DialogPalUzytkownika::hideEvent(QHideEvent* e) {
    zapamietaj_okno(this, &ustawienia_);
    QDialog::hideEvent(e);
}

void DialogPalUzytkownika::polacz_pole(QLineEdit* pole, std::string Projekt::*klucz) {
    // Writes the text into the project on every change, including those made by setText, so values
    // filled in by the buttons or by pokaz_projekt reach the project too.
    connect(pole, &QLineEdit::textChanged, this,
            [this, klucz](const QString& t) { projekt_.*klucz = t.toStdString(); });
}

QWidget* DialogPalUzytkownika::buduj_charakterystyke() {
    auto* w = new QWidget;
    auto* siatka = new QGridLayout(w);
    siatka->setContentsMargins(0, 0, 0, 0);

    nazwa_ = new QLineEdit;
    nazwa_->setObjectName("PILE_USER_NAME");
    polacz_pole(nazwa_, &Projekt::PILE_USER_NAME);
    siatka->addWidget(etykieta("Nazwa pala "), 0, 0);
    siatka->addWidget(nazwa_, 0, 1, 1, 3);

    auto* ksztalty = new QGroupBox(QString::fromUtf8(" Kształt przekroju poprzecznego pala "));
    auto* rzad = new QHBoxLayout(ksztalty);
    ksztalt_ = new QButtonGroup(this);
    rzad->addWidget(wybor("przekroj_okragly", "Przekrój okrągły", ksztalt_, przekroj_okragly));
    rzad->addWidget(
        wybor("przekroj_kwadratowy", "Przekrój kwadratowy", ksztalt_, przekroj_kwadratowy));
    rzad->addWidget(
        wybor("przekroj_zlozony", "Przekrój złożony (np. HEB)", ksztalt_, przekroj_zlozony));
    // idClicked comes only from the user's click, so the project changes here and not when
    // pokaz_projekt checks a button.
    connect(ksztalt_, &QButtonGroup::idClicked, this, [this](int id) {
        projekt_.PILE_USER_CROSS_SECTION = id;
        ksztalt_zmieniony();
    });
    siatka->addWidget(ksztalty, 1, 0, 1, 4);

    etykieta_rozmiaru_ = etykieta("");
    etykieta_rozmiaru_->setObjectName("etykieta_rozmiaru");
    rozmiar_ = new QLineEdit;
    rozmiar_->setObjectName("PILE_USER_DIAMETER");
    polacz_pole(rozmiar_, &Projekt::PILE_USER_DIAMETER);
    wyznacz_ = new QPushButton(QString::fromUtf8("Wyznacz obwód i pole podstawy"));
    wyznacz_->setObjectName("wyznacz_obwod_i_pole");
    connect(wyznacz_, &QPushButton::clicked, this, &DialogPalUzytkownika::wyznacz_obwod_i_pole);
    siatka->addWidget(etykieta_rozmiaru_, 2, 0);
    siatka->addWidget(rozmiar_, 2, 1);
    siatka->addWidget(etykieta("m"), 2, 2);
    siatka->addWidget(wyznacz_, 2, 3);

    obwod_ = new QLineEdit;
    obwod_->setObjectName("PILE_USER_CIRCUMFERENCE");
    polacz_pole(obwod_, &Projekt::PILE_USER_CIRCUMFERENCE);
    siatka->addWidget(
        etykieta("Obwód trzonu pala uwzględniany w obliczeniach oporu na pobocznicy t"), 3, 0);
    siatka->addWidget(obwod_, 3, 1);
    siatka->addWidget(etykieta("m"), 3, 2);

    pole_ = new QLineEdit;
    pole_->setObjectName("PILE_USER_BASE_AREA");
    polacz_pole(pole_, &Projekt::PILE_USER_BASE_AREA);
    siatka->addWidget(etykieta("Pole podstawy pala uwzględniane w obliczeniach oporu pod "
                               "podstawą q (dla pala z poszerzoną podstawą należy podać pole "
                               "poszerzonej podstawy)"),
                      4, 0);
    siatka->addWidget(pole_, 4, 1);
    siatka->addWidget(etykieta("m2"), 4, 2);
    siatka->setColumnStretch(0, 1);

    for (QLineEdit* p : {rozmiar_, obwod_, pole_})
        ustaw_filtr(p, RodzajFiltru::dziesietny, sep_);
    return w;
}

QWidget* DialogPalUzytkownika::buduj_zmiennosc() {
    auto* grupa = new QGroupBox(QString::fromUtf8(" Parametry przekroju poprzecznego pala "));
    auto* siatka = new QGridLayout(grupa);
    zmiennosc_ = new QButtonGroup(this);
    siatka->addWidget(
        wybor("przekroj_staly", "Stały przekrój poprzeczny pala na całej długości", zmiennosc_, 0),
        0, 0, 1, 4);
    siatka->addWidget(wybor("przekroj_zmienny",
                            "Zmienny przekrój poprzeczny pala na długości - pal z poszerzoną "
                            "podstawą",
                            zmiennosc_, 1),
                      1, 0, 1, 4);
    // Choosing the widening shaft (id 1) turns the reduction on in the project; choosing the
    // constant shaft leaves the flag as it was and only hides its row.
    connect(zmiennosc_, &QButtonGroup::idClicked, this, [this](int id) {
        projekt_.PILE_USER_SHAFT_VARIABLE = id;
        if (id == 1) projekt_.PILE_USER_FRICTION_REDUCTION = true;
        zmiennosc_zmieniona();
    });

    redukcja_ = new QCheckBox(QString::fromUtf8(
        "Nie uwzględniaj oporów na pobocznicy pala z poszerzoną podstawą na odcinku o długości "));
    redukcja_->setObjectName("PILE_USER_FRICTION_REDUCTION");
    // toggled also fires on setChecked, so the project follows the box whether the user or the
    // code changes it.
    connect(redukcja_, &QCheckBox::toggled, this,
            [this](bool t) { projekt_.PILE_USER_FRICTION_REDUCTION = t; });
    dlugosc_redukcji_ = new QLineEdit;
    dlugosc_redukcji_->setObjectName("PILE_USER_FRICTION_REDUCTION_LENGTH");
    dlugosc_redukcji_->setFixedWidth(60);
    polacz_pole(dlugosc_redukcji_, &Projekt::PILE_USER_FRICTION_REDUCTION_LENGTH);
    ustaw_filtr(dlugosc_redukcji_, RodzajFiltru::dziesietny, sep_);
    jednostka_redukcji_ = etykieta("m  od spodu podstawy pala");
    jednostka_redukcji_->setObjectName("jednostka_redukcji");
    pomoc_ = new QPushButton("?");
    pomoc_->setObjectName("pomoc_redukcji");
    pomoc_->setToolTip(
        QString::fromUtf8("Zasady redukcji oporów na pobocznicy pala z poszerzoną podstawą"));
    connect(pomoc_, &QPushButton::clicked, this, &DialogPalUzytkownika::pomoc_redukcji);
    siatka->addWidget(redukcja_, 2, 0);
    siatka->addWidget(dlugosc_redukcji_, 2, 1);
    siatka->addWidget(jednostka_redukcji_, 2, 2);
    siatka->addWidget(pomoc_, 2, 3);
    siatka->setColumnStretch(2, 1);
    return grupa;
}

QWidget* DialogPalUzytkownika::buduj_wspolczynniki() {
    auto* grupa = new QGroupBox(QString::fromUtf8(" Tabela współczynników technologicznych pala "));
    auto* siatka = new QGridLayout(grupa);
    // The arguments are row, column, width and height, while addWidget takes height before width.
    auto naglowek = [&](const char* napis, int wiersz, int kolumna, int szerokosc,
                        int wysokosc = 1) {
        auto* l = etykieta(napis);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        siatka->addWidget(l, wiersz, kolumna, wysokosc, szerokosc);
    };
    // Rows 0 to 3 hold the headings, row 4 the input fields and row 5 the two buttons, across 18
    // grid columns.
    naglowek("GRUNTY NIESPOISTE", 0, 0, 12);
    naglowek("GRUNTY SPOISTE", 0, 12, 6);
    naglowek("piaski drobne i piaski pylaste", 1, 0, 6);
    naglowek("pozostałe grunty niespoiste", 1, 6, 6);
    const char* const klasy[] = {"ID > 0.67",        "ID = 0.67 ÷ 0.20", "ID > 0.67",
                                 "ID = 0.67 ÷ 0.20", "IL < 0",           "IL = 0 ÷ 0.75"};
    const char* const nazwy[] = {"Sp", "Ss", "Sw"};
    // Six classes of three columns each: the index i = 3k + w is both the grid column and the
    // project entry. For example, k = 4 and w = 1 give i = 13, the Ss column of the first cohesive
    // class.
    for (int k = 0; k < 6; ++k) {
        // The cohesive classes have no subgroup: their heading takes both rows.
        naglowek(klasy[k], k < 4 ? 2 : 1, 3 * k, 3, k < 4 ? 1 : 2);
        for (int w = 0; w < 3; ++w) {
            naglowek(nazwy[w], 3, 3 * k + w, 1);
            const int i = 3 * k + w;
            auto* pole = new QLineEdit;
            pole->setObjectName(QString::fromUtf8(klucze_wsp_uzytkownika[i].data(),
                                                  klucze_wsp_uzytkownika[i].size()));
            pole->setAlignment(Qt::AlignCenter);
            ustaw_filtr(pole, RodzajFiltru::dziesietny, sep_);
            connect(pole, &QLineEdit::textChanged, this,
                    [this, i](const QString& t) { projekt_.PILE_USER_WSP[i] = t.toStdString(); });
            siatka->addWidget(pole, 4, i);
            wspolczynniki_[static_cast<std::size_t>(i)] = pole;
        }
    }

    auto* zapisz = new QPushButton(
        QString::fromUtf8("Zapisz współczynniki jako domyślne dla pala użytkownika"));
    zapisz->setObjectName("zapisz_wspolczynniki");
    connect(zapisz, &QPushButton::clicked, this, &DialogPalUzytkownika::zapisz_wspolczynniki);
    auto* wczytaj =
        new QPushButton(QString::fromUtf8("Wczytaj domyślne współczynniki pala użytkownika"));
    wczytaj->setObjectName("wczytaj_wspolczynniki");
    connect(wczytaj, &QPushButton::clicked, this, &DialogPalUzytkownika::wczytaj_wspolczynniki);
    // Each button spans half of the 18 columns.
    siatka->addWidget(zapisz, 5, 0, 1, 9);
    siatka->addWidget(wczytaj, 5, 9, 1, 9);
    return grupa;
}

void DialogPalUzytkownika::pokaz_projekt() {
    nazwa_->setText(QString::fromStdString(projekt_.PILE_USER_NAME));
    // zaznacz does not fire idClicked, so the shape labels are brought up to date only by the
    // ksztalt_zmieniony call at the end.
    zaznacz(ksztalt_, projekt_.PILE_USER_CROSS_SECTION);
    rozmiar_->setText(QString::fromStdString(projekt_.PILE_USER_DIAMETER));
    obwod_->setText(QString::fromStdString(projekt_.PILE_USER_CIRCUMFERENCE));
    pole_->setText(QString::fromStdString(projekt_.PILE_USER_BASE_AREA));
    // The check box first: its signal writes the project's flag back unchanged.
    const bool redukcja = projekt_.PILE_USER_FRICTION_REDUCTION;
    redukcja_->setChecked(redukcja);
    zaznacz(zmiennosc_, projekt_.PILE_USER_SHAFT_VARIABLE);
    dlugosc_redukcji_->setText(
        QString::fromStdString(projekt_.PILE_USER_FRICTION_REDUCTION_LENGTH));
    for (std::size_t i = 0; i < wspolczynniki_.size(); ++i)
        wspolczynniki_[i]->setText(QString::fromStdString(projekt_.PILE_USER_WSP[i]));
    // Both updates are called explicitly because filling the widgets from code triggers neither
    // idClicked handler.
    ksztalt_zmieniony();
    zmiennosc_zmieniona();
}

void DialogPalUzytkownika::ksztalt_zmieniony() {
    const auto ksztalt = projekt_.PILE_USER_CROSS_SECTION;
    etykieta_rozmiaru_->setText(etykieta_rozmiaru(ksztalt));
    // The compute button is hidden for the composite section, for which obwod_i_pole has no
    // formula.
    wyznacz_->setVisible(ksztalt != przekroj_zlozony);
}

void DialogPalUzytkownika::zmiennosc_zmieniona() {
    const bool zmienny = projekt_.PILE_USER_SHAFT_VARIABLE == 1;
    // The flag is read again, so a reduction switched on by choosing the widening shaft shows in
    // the box at once.
    redukcja_->setChecked(projekt_.PILE_USER_FRICTION_REDUCTION);
    // The reduction row applies only to a widening shaft; while it is hidden, its values stay in
    // the project unchanged.
    for (QWidget* w :
         std::initializer_list<QWidget*>{redukcja_, dlugosc_redukcji_, jednostka_redukcji_, pomoc_})
        w->setVisible(zmienny);
}

void DialogPalUzytkownika::wyznacz_obwod_i_pole() {
    // Returns silently when no size is typed or no shape is chosen. A size that does not convert
    // is reported through blad and leaves both fields as they were.
    if (rozmiar_->text().isEmpty() || !projekt_.PILE_USER_CROSS_SECTION) return;
    try {
        const double d = na_liczbe(rozmiar_->text().toStdString(), sep_);
        const auto wynik = obwod_i_pole(*projekt_.PILE_USER_CROSS_SECTION, d);
        if (!wynik) return;
        // Setting the text is enough, because polacz_pole writes both values into the project.
        obwod_->setText(tekst(2, wynik->obwod, sep_));
        pole_->setText(tekst(2, wynik->pole, sep_));
    } catch (const BladKonwersji& b) {
        blad(QString::fromUtf8(b.what()));
    }
}

void DialogPalUzytkownika::pomoc_redukcji() {
    // Without a base area, only the rule is explained and no length is proposed.
    if (pole_->text().isEmpty()) {
        informacja(QString::fromUtf8(tekst_redukcji) +
                   QString::fromUtf8("Dla wyznaczenia średnicy zastępczej De należy uprzednio "
                                     "określić pole podstawy pala."));
        return;
    }
    try {
        const double pole = na_liczbe(pole_->text().toStdString(), sep_);
        // Only Yes fills the length: area 0.16 gives 2 × 0.4514 = 0.9027 before formatting. No
        // leaves the length as typed.
        if (pytanie(pytanie_o_redukcje(pole, sep_)))
            dlugosc_redukcji_->setText(tekst(2, 2 * srednica_zastepcza(pole), sep_));
    } catch (const BladKonwersji& b) {
        blad(QString::fromUtf8(b.what()));
    }
}

void DialogPalUzytkownika::zapisz_wspolczynniki() {
    try {
        // Stores the project's strings, which match the fields as typed because each edit writes
        // through; conversion and file errors both arrive as runtime_error.
        ustawienia_.zapisz_wsp_uzytkownika(projekt_.PILE_USER_WSP, sep_);
    } catch (const std::runtime_error& b) { // BladKonwersji or BladPliku
        blad(QString::fromUtf8(b.what()));
    }
}

void DialogPalUzytkownika::wczytaj_wspolczynniki() {
    // Loads into a copy, so a failing or missing load leaves both the fields and the project
    // untouched.
    std::array<std::string, liczba_wsp_uzytkownika> pola = projekt_.PILE_USER_WSP;
    try {
        // false means the settings hold no defaults, which is reported as information rather than
        // as an error.
        if (!ustawienia_.wczytaj_wsp_uzytkownika(pola, sep_)) {
            informacja(QString::fromUtf8("Brak domyślnych współczynników pala użytkownika."));
            return;
        }
    } catch (const std::runtime_error& b) {
        blad(QString::fromUtf8(b.what()));
        return;
    }
    // Written through the fields, whose textChanged copies each value into the project.
    for (std::size_t i = 0; i < pola.size(); ++i)
        wspolczynniki_[i]->setText(QString::fromStdString(pola[i]));
}

void DialogPalUzytkownika::zapisz_parametry() {
    // The project's pile diameter takes the user pile's size as the typed string, without
    // conversion; the other values are already in the project.
    projekt_.PILE_DIAMETER = projekt_.PILE_USER_DIAMETER;
    accept();
}

} // namespace vireno
