// The main window's controls: names, captions, key filters and the choices that typing makes.

#include "pomoc.hpp"
#include "ui/filtry_klawiszy.hpp"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>

namespace vireno::testy {
namespace {

// The window opens at its defined size in the middle of the screen and can be made smaller
// (the pages then scroll) or larger (the drawings take the room).
TEST_F(OknoTest, OknoOtwieraSieWysrodkowaneIZmieniaRozmiarITytul) {
    // The contents keep their defined size; the status bar lies below them.
    EXPECT_EQ(okno_->size(), QSize(1018, 725 + okno_->statusBar()->height()));
    // The window accepts exactly this smallest size; the resize further down has to reach it with
    // nothing left over.
    EXPECT_EQ(okno_->minimumSize(), minimalny_rozmiar_okna);
    // The maximum width must exceed the defined 1018, so the window can also grow past its opening
    // size.
    EXPECT_GT(okno_->maximumSize().width(), 1018);
    const QRect ekran = okno_->screen()->availableGeometry();
    // Horizontal centring is checked to within 1 pixel, vertical centring only to within 20
    // pixels.
    EXPECT_LE(std::abs(okno_->geometry().center().x() - ekran.center().x()), 1);
    EXPECT_LE(std::abs(okno_->geometry().center().y() - ekran.center().y()), 20);
    // With no project open the title has no file name; once a file is open, " - " and the file
    // name follow, as the command-line test below expects.
    EXPECT_EQ(okno_->windowTitle(), "Vireno wersja 1.0");
    auto* notatnik = kontrolka<QTabWidget>("PageControl1");
    ASSERT_NE(notatnik, nullptr);
    EXPECT_GE(notatnik->width(), 541); // room for its vertical scroll bar
    EXPECT_GE(notatnik->height(), 600);
    EXPECT_EQ(notatnik->tabText(0), "Dane");
    EXPECT_EQ(notatnik->tabText(1), "Obliczenia");
    EXPECT_EQ(notatnik->tabText(2), "Wyniki");
    auto* strony = kontrolka<QTabWidget>("PageControl2");
    ASSERT_NE(strony, nullptr);
    // Width allows 2 pixels either way; the height has to equal the left notebook's, so the two
    // stacks of pages line up.
    EXPECT_NEAR(strony->width(), 449, 2);
    EXPECT_EQ(strony->height(), notatnik->height());
    // After shrinking to the minimum, the tab captions are read again to check they are still all
    // there.
    okno_->resize(minimalny_rozmiar_okna);
    EXPECT_EQ(okno_->size(), minimalny_rozmiar_okna);
    EXPECT_EQ(strony->tabText(0), "Podłoże gruntowe");
    EXPECT_EQ(strony->tabText(1), "Pal wciskany");
    EXPECT_EQ(strony->tabText(2), "Pal wyciągany");
    QStringList menu;
    // Menu texts keep their & mnemonic markers, and QStringList equality also checks their order.
    for (QAction* a : okno_->menuBar()->actions())
        menu << a->text();
    EXPECT_EQ(menu, QStringList({"&Plik", "&Edycja", "&Ustawienia", "P&omoc"}));
}

// otworz_po_pokazaniu only queues the file: before show() the project still has its single default
// layer, and the example's 4 layers arrive only after the window appears.
TEST_F(OknoTest, ProjektZWierszaPolecenOtwieranyPoPokazaniuOkna) {
    OknoGlowne okno({VIRENO_ZRODLO, katalog_.path(), Separator::kropka});
    okno.otworz_po_pokazaniu(przyklad("pal_pojedynczy.vrn"));
    EXPECT_EQ(okno.projekt().Input.size(), 1u);
    okno.show();
    // Polls up to 50 times 10 ms, so about 500 ms, for the layer count to move off 1.
    for (int i = 0; i < 50 && okno.projekt().Input.size() == 1; ++i)
        QTest::qWait(10);
    EXPECT_EQ(okno.projekt().Input.size(), 4u);
    EXPECT_EQ(okno.windowTitle(), "Vireno wersja 1.0 - pal_pojedynczy.vrn");
    // The level reads "102.35" with a dot because this window was built with Separator::kropka,
    // not the fixture's separator.
    EXPECT_EQ(okno.findChild<QLineEdit*>("Edit17")->text(), "102.35");
}

// The fields Tab reaches from `pierwsze` up to `ostatnie`, each once however many cells of a
// grid it steps through. In the smallest window every field it reaches is scrolled into view.
QStringList kolejnosc_tabulatora(OknoGlowne* okno, const char* pierwsze, const char* ostatnie) {
    QStringList kolejnosc;
    okno->findChild<QWidget*>(pierwsze)->setFocus();
    // The cap of 80 Tab presses ends the walk even if focus cycles without ever reaching
    // `ostatnie`.
    for (int i = 0; i < 80; ++i) {
        QWidget* f = QApplication::focusWidget();
        // Focus can leave the application entirely; the order collected so far is then returned.
        if (!f) break;
        // A name is recorded only when it differs from the previous one, so moving through many
        // cells of one grid widget counts once.
        if (kolejnosc.isEmpty() || kolejnosc.back() != f->objectName())
            kolejnosc << f->objectName();
        // Only the nearest enclosing QScrollArea is checked; the field's rectangle, mapped into
        // its viewport, must lie wholly inside it.
        for (QWidget* w = f->parentWidget(); w; w = w->parentWidget())
            if (auto* obszar = qobject_cast<QScrollArea*>(w)) {
                const QRect r(f->mapTo(obszar->viewport(), QPoint(0, 0)), f->size());
                EXPECT_TRUE(obszar->viewport()->rect().contains(r))
                    << f->objectName().toStdString() << " " << r.y() << "+" << r.height() << " "
                    << obszar->viewport()->height();
                break;
            }
        // The walk stops before pressing Tab on the last field, so that field is recorded and
        // keeps the focus.
        if (f->objectName() == ostatnie) break;
        QTest::keyClick(f, Qt::Key_Tab);
    }
    return kolejnosc;
}

// Tab goes through the fields of a page in reading order, leaves the layer grid after its
// last cell and the parameter grid when no edit is open.
TEST_F(OknoTest, TabulatorPrzechodziPrzezPolaWKolejnosciCzytania) {
    ASSERT_TRUE(okno_->otworz_projekt(przyklad("grupa_tarcie_negatywne.vrn")));
    okno_->resize(minimalny_rozmiar_okna);
    // Qt reports focus only inside the active window, so QApplication::focusWidget() would be
    // empty without this; processEvents lets the resize and activation take effect first.
    QApplication::setActiveWindow(okno_.get());
    QCoreApplication::processEvents();
    // Of a group of options Tab reaches the first (the arrows move to the others).
    EXPECT_EQ(kolejnosc_tabulatora(okno_.get(), "Edit11", "Edit4").join(' ').toStdString(),
              "Edit11 Edit17 PROJECT_NUMBER OBJECT_NAME DESIGNER CHECKER DBGrid RadioButton5 Edit6 "
              "RadioButton9 Edit9 RadioButton20 Edit16 "
              "RadioButton8 Edit1 Edit12 Edit13 Edit14 ComboBox1 ComboBox2 Edit15 "
              "przycisk_poszerzona_podstawa Edit5 Edit4");
    // Page 1 of PageControl1 ("Obliczenia") is shown before its fields are walked, from the grid
    // DBGrid5 to the button BitBtn2.
    kontrolka<QTabWidget>("PageControl1")->setCurrentIndex(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(kolejnosc_tabulatora(okno_.get(), "DBGrid5", "BitBtn2").join(' ').toStdString(),
              "DBGrid5 RadioButton12 RadioButton15 Edit10 RadioButton11 Edit2 Edit3 CheckBox1 "
              "Edit7 CheckBox2 Edit8 CheckBox3 BitBtn2");
}

// Buttons, options and boxes with the captions the user reads (line breaks inside a long
// caption read as spaces).
TEST_F(OknoTest, KontrolkiMajaNazwyIPodpisy) {
    // Each pair is an object name and the exact caption expected on that button, radio button or
    // check box.
    const std::pair<const char*, const char*> podpisy[] = {
        {"RadioButton5", "Brak świeżego nasypu"},
        {"RadioButton6", "Liczba warstw gruntu"},
        {"RadioButton9", "Brak tarcia negatywnego"},
        {"RadioButton10", "Liczba warstw gruntu"},
        {"RadioButton20", "Brak wody gruntowej"},
        {"RadioButton21", "Poziom ustabilizowanego"},
        {"RadioButton8", "Pal pojedynczy"},
        {"RadioButton7", "Grupa pali"},
        {"RadioButton12", "1 palu (m=0.7)"},
        {"RadioButton13", "2 palach (m=0.8)"},
        {"RadioButton14", "większej liczbie pali (m=0.9)"},
        {"RadioButton19", "m=1.0"},
        {"RadioButton15",
         "Gdy występuje tarcie negatywne lub warstwy nienośne bezpośrednio od poziomu terenu"},
        {"RadioButton16", "Dla spągu każdej nienośnej warstwy gruntu"},
        {"RadioButton17", "Przyjęty poziom interpolacji"},
        {"RadioButton11", "Oblicz nośność pala dla całego zdefiniowanego podłoża gruntowego"},
        {"RadioButton3", "Oblicz nośność pala dla długości z przedziału od"},
        {"RadioButton4", "Oblicz długość pala dla określonej nośności:"},
        {"CheckBox1", "Wymagana nośność pala pojedynczego na wciskanie Nt"},
        {"CheckBox2", "Wymagana nośność pala pojedynczego na wyciąganie Nw"},
        {"CheckBox3", "Wykonaj analizę warunków normowych dotyczących minimalnego zagłębienia "
                      "pala w warstwie nośnej oraz warunków geotechnicznych pod podstawą pala"},
        {"BitBtn2", "Wykonaj obliczenia nośności"},
        {"przycisk_nowa_warstwa", "Nowa warstwa (strzałka w dół)"},
        {"przycisk_usun_warstwe", "Usuń warstwę"},
        {"przycisk_wstaw_warstwe", "Wstaw pomiędzy warstwami"},
        {"przycisk_przywroc", "Przywróć wartości normowe parametrów"},
    };
    for (const auto& [nazwa, podpis] : podpisy) {
        auto* b = kontrolka<QAbstractButton>(nazwa);
        // The caption is compared only when kontrolka returns a button for the name.
        if (b) {
            EXPECT_EQ(b->text().replace('\n', ' '), QString::fromUtf8(podpis)) << nazwa;
        }
    }
    // The line edits, grids and images below are only looked up with kontrolka; nothing about them
    // is compared here.
    for (const char* pole :
         {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10",
          "Edit11", "Edit12", "Edit13", "Edit14", "Edit15", "Edit16", "Edit17"})
        kontrolka<QLineEdit>(pole);
    for (const char* siatka : {"DBGrid", "DBGrid5", "DBGrid3"})
        kontrolka<QTableView>(siatka);
    for (const char* obraz : {"Image1", "Image2", "Image3", "Label100"})
        kontrolka<QLabel>(obraz);

    // All group box titles in the window are gathered, and each listed title only has to appear
    // among them, so extra boxes do not fail the test.
    QStringList ramki;
    for (QGroupBox* g : okno_->findChildren<QGroupBox*>())
        ramki << g->title();
    // The titles are compared exactly, including their leading and trailing spaces and the double
    // space in " Oparcie fundamentu na  ".
    for (const char* tytul :
         {" Parametry podłoża gruntowego ", " Świeży nasyp gruntowy ", " Tarcie negatywne gruntu ",
          " Woda gruntowa ", " Parametry fundamentu palowego ", " Parametry pala ",
          " Parametry obliczeń ", " Oparcie fundamentu na  ", " Poziom interpolacji oporów q i t ",
          " Zakres obliczeń ", " Analiza warunków normowych ", " Tabela wyników ",
          " Analiza warunków normowych dla pala wciskanego ",
          " Analiza porównawcza nośności grupy pali i fundamentu zastępczego ", " Wyniki ",
          " Przekrój geotechniczny ", " Przyrost nośności na wciskanie ",
          " Przyrost nośności na wyciąganie "})
        EXPECT_TRUE(ramki.contains(QString::fromUtf8(tytul))) << tytul;

    auto* siatka = kontrolka<QTableView>("DBGrid");
    ASSERT_NE(siatka, nullptr);
    QStringList naglowki, podpowiedzi;
    // Headers are read through the model for every column; multi-line headers keep their '\n'.
    for (int k = 0; k < siatka->model()->columnCount(); ++k) {
        naglowki << siatka->model()->headerData(k, Qt::Horizontal).toString();
        podpowiedzi << siatka->model()->headerData(k, Qt::Horizontal, Qt::ToolTipRole).toString();
    }
    EXPECT_EQ(naglowki,
              QStringList({"Nr", "Nazwa gruntu", "Z\n[m ppt]", "ID / IL\n[-]", "γm\n[-]"}));
    // Of the tooltips only the last column's, the γm column, is checked.
    EXPECT_EQ(podpowiedzi.last(), "Współczynnik materiałowy dla oporów q i t");
}

// An empty optional from filtruj_znak means the key is refused; otherwise it holds the character
// to insert. With the comma locale '.' becomes ',', with the dot locale ',' becomes '.'.
TEST(FiltryKlawiszy, ZnakiPrzepuszczanePrzetlumaczoneIOdrzucane) {
    struct Przypadek {
        char znak;
        RodzajFiltru rodzaj;
        Separator sep;
        std::optional<char> wynik;
    };
    const auto d = RodzajFiltru::dziesietny, c = RodzajFiltru::calkowity;
    const auto P = Separator::przecinek, K = Separator::kropka;
    // Backspace always passes; the integer filter refuses both separators; the plain decimal
    // filter refuses '-', '+', 'e', 'E' and space.
    const Przypadek przypadki[] = {
        {'7', d, P, '7'}, {'0', c, K, '0'}, {'\b', c, P, '\b'}, {',', d, P, ','}, {'.', d, P, ','},
        {',', d, K, '.'}, {'.', d, K, '.'}, {',', c, P, {}},    {'.', c, K, {}},  {'-', d, P, {}},
        {'e', d, P, {}},  {'E', d, K, {}},  {'+', d, P, {}},    {'a', c, P, {}},  {' ', d, P, {}},
    };
    for (const Przypadek& p : przypadki) {
        const auto w = filtruj_znak(QChar(p.znak), p.rodzaj, p.sep);
        // Acceptance is compared first, and the inserted character only when both sides accept.
        EXPECT_EQ(w.has_value(), p.wynik.has_value()) << p.znak;
        if (w && p.wynik) {
            EXPECT_EQ(*w, QChar(*p.wynik)) << p.znak;
        }
    }
}

// A separator only once, a minus only in front and only where a value may be negative.
TEST(FiltryKlawiszy, ZnakWZaleznosciOdTekstuPola) {
    // This overload also takes the field's current text and the cursor position, so the decision
    // depends on what is already typed.
    struct Przypadek {
        char znak;
        RodzajFiltru rodzaj;
        const char* tekst;
        int pozycja;
        bool przyjety;
    };
    const auto d = RodzajFiltru::dziesietny, z = RodzajFiltru::dziesietny_ze_znakiem;
    // Examples: a second separator is refused even as '.', which would turn into ','; '-' goes in
    // only at position 0, only with the signed filter and only when no minus is there yet; after
    // "-" a digit at position 1 is accepted.
    const Przypadek przypadki[] = {
        {',', d, "1,5", 3, false}, {'.', z, "1,5", 1, false}, {',', d, "15", 1, true},
        {'-', z, "0,1", 0, true},  {'-', z, "0,1", 1, false}, {'-', z, "-0,1", 0, false},
        {'-', d, "0,1", 0, false}, {'-', z, "", 0, true},     {'5', z, "-", 1, true},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(filtruj_znak(QChar(p.znak), p.rodzaj, Separator::przecinek, p.tekst, p.pozycja)
                      .has_value(),
                  p.przyjety)
            << p.znak << " " << p.tekst << " " << p.pozycja;
}

// Solid clays: IL below 0 typed into the layer grid reaches the table and its q.
TEST_F(OknoTest, UjemnyStopienPlastycznosciWSiatceWarstw) {
    auto* siatka = kontrolka<QTableView>("DBGrid");
    siatka->setFocus();
    // Column 3 of DBGrid is "ID / IL"; the trailing '-' in "-0,1-" is refused, leaving -0.1.
    siatka->setCurrentIndex(siatka->model()->index(0, 3));
    pisz_w_siatce(siatka, "-0,1-");
    ASSERT_TRUE(okno_->projekt().Input[0].IDIL.has_value());
    EXPECT_DOUBLE_EQ(*okno_->projekt().Input[0].IDIL, -0.1);
    // Column 2 is "Z [m ppt]" and is stored in H; the second comma of "4,5,1" is dropped, giving
    // "4,51", that is 4.51.
    siatka->setCurrentIndex(siatka->model()->index(0, 2));
    pisz_w_siatce(siatka, "4,5,1");
    EXPECT_DOUBLE_EQ(okno_->projekt().Input[0].H.value_or(0), 4.51);

    auto* poziom = kontrolka<QLineEdit>("Edit17"); // a level above datum may be negative
    // Traced: "-1", the second '-' refused, "2", ",", "5", the second ',' refused, "0", which
    // gives "-12,50".
    QTest::keyClicks(poziom, "-1-2,5,0");
    EXPECT_EQ(poziom->text(), "-12,50");
}

TEST_F(OknoTest, PoleDziesietneZamieniaSeparatorIOdrzucaLitery) {
    auto* pole = kontrolka<QLineEdit>("Edit4");
    ASSERT_NE(pole, nullptr);
    pole->setFocus();
    // Traced: "1", 'e' refused, '.' turned into ',', "5", '-', '+' and 'a' refused, the second ','
    // refused, "0", which gives "1,50".
    QTest::keyClicks(pole, "1e.5-+a,0");
    EXPECT_EQ(pole->text(), "1,50");
    // The project keeps the field's text as typed and follows every edit, so after Backspace it
    // holds "1,5".
    EXPECT_EQ(okno_->projekt().PILE_HEAD_Z, "1,50");
    QTest::keyClick(pole, Qt::Key_Backspace);
    EXPECT_EQ(okno_->projekt().PILE_HEAD_Z, "1,5");
    auto* calkowite = kontrolka<QLineEdit>("Edit6");
    // Edit6 takes only digits, so ',', '.' and 'x' are all dropped from "2,.x".
    QTest::keyClicks(calkowite, "2,.x");
    EXPECT_EQ(calkowite->text(), "2");
}

// A paste passes the same check as typing: refused whole, or taken with the locale's separator,
// and it selects the field's option.
TEST_F(OknoTest, WklejenieDoPolaPrzechodziTeSameKontrole) {
    // Each case gives a field, the clipboard text, and the text the field must hold afterwards; an
    // empty result means the whole paste was refused.
    const struct {
        const char* pole;
        const char* wklejone;
        const char* wynik;
    } przypadki[] = {
        {"Edit16", "2.5", "2,5"}, {"Edit16", "2,5x", ""},       {"Edit16", "1,2,3", ""},
        {"Edit16", "-1", ""},     {"Edit17", "-3.25", "-3,25"}, {"Edit6", "2,5", ""},
        {"Edit6", "12", "12"},
    };
    for (const auto& p : przypadki) {
        // Every refused case expects an empty field, so each paste starts again after utworz().
        utworz();
        auto* pole = kontrolka<QLineEdit>(p.pole);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(p.wklejone));
        pole->setFocus();
        pole->paste();
        EXPECT_EQ(pole->text(), QString::fromUtf8(p.wynik)) << p.pole << " " << p.wklejone;
    }
    // This paste is made without setting focus first; the accepted value still selects the
    // groundwater option and reaches GROUND_WATER_Z with the locale's comma.
    utworz();
    QGuiApplication::clipboard()->setText("1.75");
    kontrolka<QLineEdit>("Edit16")->paste();
    EXPECT_TRUE(kontrolka<QRadioButton>("RadioButton21")->isChecked());
    EXPECT_EQ(okno_->projekt().GROUND_WATER_Z, "1,75");
}

TEST_F(OknoTest, LiczbaPaliWybieraGrupeIWspolczynnikM) {
    auto* liczba = kontrolka<QLineEdit>("Edit14");
    ASSERT_NE(liczba, nullptr);
    // Typing a count of 3 selects the group option and the "większej liczbie pali (m=0.9)" factor.
    QTest::keyClicks(liczba, "3");
    EXPECT_TRUE(kontrolka<QRadioButton>("RadioButton7")->isChecked());
    EXPECT_TRUE(kontrolka<QRadioButton>("RadioButton14")->isChecked());
    EXPECT_EQ(okno_->projekt().PILE_GROUP, 1);
    EXPECT_EQ(okno_->projekt().PILE_NO_IN_FOUNDATION, 3);
    // The group fields are enabled and the required capacities read as a group's.
    EXPECT_TRUE(kontrolka<QLineEdit>("Edit1")->isEnabled());
    EXPECT_EQ(kontrolka<QCheckBox>("CheckBox1")->text(),
              "Wymagana nośność pala w grupie na wciskanie Ntgr");

    // Emptying the count clears every m option and leaves PILE_NO_IN_FOUNDATION without a value.
    QTest::keyClick(liczba, Qt::Key_Backspace);
    for (const char* m : {"RadioButton12", "RadioButton13", "RadioButton14", "RadioButton19"})
        EXPECT_FALSE(kontrolka<QRadioButton>(m)->isChecked()) << m;
    EXPECT_FALSE(okno_->projekt().PILE_NO_IN_FOUNDATION.has_value());

    // Count 1 gives m=0.7, count 2 gives m=0.8, and counts above 2, shown here with 3 and 12, give
    // m=0.9.
    const std::pair<const char*, const char*> liczby[] = {
        {"1", "RadioButton12"}, {"2", "RadioButton13"}, {"12", "RadioButton14"}};
    for (const auto& [tekst, opcja] : liczby) {
        liczba->clear();
        QTest::keyClicks(liczba, tekst);
        EXPECT_TRUE(kontrolka<QRadioButton>(opcja)->isChecked()) << tekst;
    }

    // A single pile disables the group fields again.
    kliknij(kontrolka<QRadioButton>("RadioButton8"));
    // Going back to a single pile disables the group fields and restores the single-pile captions.
    EXPECT_FALSE(kontrolka<QLineEdit>("Edit1")->isEnabled());
    EXPECT_EQ(kontrolka<QCheckBox>("CheckBox2")->text(),
              "Wymagana nośność pala pojedynczego na wyciąganie Nw");
}

TEST_F(OknoTest, WymaganaNosnoscZaznaczaPoleIZakres3) {
    // A required capacity typed into Edit7 ticks its check box, selects scope option RadioButton4
    // (RESULTS_SCOPE 3) and stores the value as the typed text.
    QTest::keyClicks(kontrolka<QLineEdit>("Edit7"), "500");
    EXPECT_TRUE(kontrolka<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_TRUE(kontrolka<QRadioButton>("RadioButton4")->isChecked());
    EXPECT_EQ(okno_->projekt().RESULTS_SCOPE, 3);
    EXPECT_TRUE(okno_->projekt().RESULTS_MIN_NT_REQUIRED);
    EXPECT_EQ(okno_->projekt().RESULTS_MIN_NT_REQUIRED_VALUE, "500");

    // Unticking the only ticked box leaves no scope chosen.
    kliknij(kontrolka<QCheckBox>("CheckBox1"));
    // With no capacity box ticked the scope has no value, not a default.
    EXPECT_FALSE(okno_->projekt().RESULTS_MIN_NT_REQUIRED);
    EXPECT_FALSE(okno_->projekt().RESULTS_SCOPE.has_value());

    // A length range selects scope 2 and unticks the required capacities.
    QTest::keyClicks(kontrolka<QLineEdit>("Edit8"), "100");
    // Edit8 ticks the pull-out requirement; then the length-range field Edit2 switches to scope 2
    // and clears that tick again.
    EXPECT_TRUE(okno_->projekt().RESULTS_MIN_NW_REQUIRED);
    QTest::keyClicks(kontrolka<QLineEdit>("Edit2"), "5");
    EXPECT_EQ(okno_->projekt().RESULTS_SCOPE, 2);
    EXPECT_FALSE(kontrolka<QCheckBox>("CheckBox2")->isChecked());
    EXPECT_FALSE(okno_->projekt().RESULTS_MIN_NW_REQUIRED);
}

TEST_F(OknoTest, PisanieWybieraOpcjePola) {
    // Each field is paired with the option that typing into it selects.
    const std::pair<const char*, const char*> przypadki[] = {
        {"Edit6", "RadioButton6"},   {"Edit9", "RadioButton10"}, {"Edit16", "RadioButton21"},
        {"Edit10", "RadioButton17"}, {"Edit1", "RadioButton7"},  {"Edit12", "RadioButton7"},
        {"Edit13", "RadioButton7"}};
    for (const auto& [pole, opcja] : przypadki) {
        utworz();
        EXPECT_FALSE(kontrolka<QRadioButton>(opcja)->isChecked()) << opcja;
        // A dropped key selects nothing.
        QTest::keyClicks(kontrolka<QLineEdit>(pole), "x");
        // A refused key leaves the field's text unchanged and must not select the option; the
        // accepted "1" then does.
        EXPECT_FALSE(kontrolka<QRadioButton>(opcja)->isChecked()) << pole;
        QTest::keyClicks(kontrolka<QLineEdit>(pole), "1");
        EXPECT_TRUE(kontrolka<QRadioButton>(opcja)->isChecked()) << pole;
    }
    // Only the last case's window remains: there Edit13 received "1", the group is selected and
    // PILE_GROUP_WIDTH holds "1".
    EXPECT_EQ(okno_->projekt().PILE_GROUP, 1);
    EXPECT_EQ(okno_->projekt().PILE_GROUP_WIDTH, "1");
}

TEST_F(OknoTest, RodzajPalaSterujeListaTechnologiiIPrzyciskami) {
    auto* rodzaj = kontrolka<QComboBox>("ComboBox1");
    auto* technologia = kontrolka<QComboBox>("ComboBox2");
    auto* rozmiar = kontrolka<QLineEdit>("Edit15");
    auto* podstawa = kontrolka<QPushButton>("przycisk_poszerzona_podstawa");
    auto* uzytkownika = kontrolka<QPushButton>("przycisk_pal_uzytkownika");
    ASSERT_TRUE(rodzaj && technologia && rozmiar && podstawa && uzytkownika);
    // The pile-kind list has 8 entries and starts with nothing chosen.
    EXPECT_EQ(rodzaj->count(), 8);
    EXPECT_EQ(rodzaj->currentIndex(), -1);

    rodzaj->setCurrentIndex(1); // prefabricated
    // The list position is not the stored code: position 1 stores PILE_TYPE 2, position 5 stores
    // 7, and position 0 stores 1.
    EXPECT_EQ(okno_->projekt().PILE_TYPE, 2);
    EXPECT_TRUE(technologia->isVisible());
    EXPECT_GT(technologia->count(), 0);
    EXPECT_EQ(technologia->currentIndex(), -1);
    EXPECT_TRUE(rozmiar->isVisible());
    EXPECT_TRUE(podstawa->isVisible());
    EXPECT_FALSE(uzytkownika->isVisible());
    technologia->setCurrentIndex(0);
    // Choosing the first technology stores a nonzero technology code.
    EXPECT_NE(okno_->projekt().PILE_TECHNOLOGY, 0);

    rodzaj->setCurrentIndex(5); // Vibro: no technology list
    EXPECT_EQ(okno_->projekt().PILE_TYPE, 7);
    EXPECT_FALSE(technologia->isVisible());
    EXPECT_EQ(technologia->count(), 0);
    // A kind without technologies empties and hides the list and resets PILE_TECHNOLOGY to 0.
    EXPECT_EQ(okno_->projekt().PILE_TECHNOLOGY, 0);

    rodzaj->setCurrentIndex(1); // back: the list again, with no technology chosen
    EXPECT_TRUE(technologia->isVisible());
    // Returning to the prefabricated kind shows the list again with no technology chosen; the
    // earlier choice is not restored.
    EXPECT_EQ(technologia->currentIndex(), -1);
    EXPECT_EQ(okno_->projekt().PILE_TECHNOLOGY, 0);

    rodzaj->setCurrentIndex(0); // the user pile
    EXPECT_EQ(okno_->projekt().PILE_TYPE, 1);
    // The user pile hides the size field and the widened-base button, shows its own button, and
    // fills the technology list with 8 entries.
    EXPECT_FALSE(rozmiar->isVisible());
    EXPECT_FALSE(podstawa->isVisible());
    EXPECT_TRUE(uzytkownika->isVisible());
    EXPECT_EQ(technologia->count(), 8);
}

} // namespace
} // namespace vireno::testy

namespace vireno::testy {
namespace {

// Saving the settings switches the open project's analysis option at once.
TEST_F(OknoTest, UstawieniaZmieniajaAnalizeOtwartegoProjektu) {
    ASSERT_TRUE(okno_->otworz_projekt(przyklad("pal_pojedynczy.vrn")));
    // The example starts with analysis on, so the loop first turns it off and then on again.
    ASSERT_TRUE(okno_->projekt().RESULTS_LOAD_CAPACITY_ANALYSIS);
    for (bool analiza : {false, true}) {
        // Every menu action with this exact text is triggered.
        for (QAction* a : okno_->menuBar()->findChildren<QAction*>())
            if (a->text() == "&Ustawienia programu") a->trigger();
        auto* d = okno_->findChild<QDialog*>("DialogUstawienia");
        ASSERT_NE(d, nullptr);
        d->findChild<QCheckBox*>("ANALYSIS")->setChecked(analiza);
        // Saving the dialog must update both the project flag and CheckBox3 straight away, with no
        // reopening of the project.
        QTest::mouseClick(d->findChild<QPushButton*>("zapisz_ustawienia"), Qt::LeftButton);
        EXPECT_EQ(okno_->projekt().RESULTS_LOAD_CAPACITY_ANALYSIS, analiza);
        EXPECT_EQ(kontrolka<QCheckBox>("CheckBox3")->isChecked(), analiza);
    }
}

} // namespace
} // namespace vireno::testy
