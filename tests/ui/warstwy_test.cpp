// The layer grid and the parameter grid over the layer table.

#include "model/parametry.hpp"
#include "pomoc.hpp"
#include "ui/warstwy.hpp"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <functional>

namespace vireno::testy {
namespace {

// Collects the layer numbers (Nr) in table order, so renumbering is compared in one expectation.
std::vector<int> numery(const TabelaInput& input) {
    std::vector<int> n;
    for (const Warstwa& w : input)
        n.push_back(w.Nr);
    return n;
}

// Adds one layer per given thickness through dodaj_warstwe with 0.9 as its Gm, then sets H, so the
// first thickness becomes layer 1.
TabelaInput warstwy(std::initializer_list<double> spagi) {
    TabelaInput t;
    for (double h : spagi)
        dodaj_warstwe(t, 0.9).H = h;
    return t;
}

// Inserting at index 2 puts an empty layer (no H, Gm 0.95) in third place and pushes the layers of
// thickness 3 and 4 down, with numbers 1 to 5 after it.
TEST(OperacjeWarstw, WstawianieIUsuwanieNumerujaBezLuk) {
    TabelaInput t = warstwy({1, 2, 3, 4});
    wstaw_warstwe(t, 2, 0.95); // on layer 3 of 4
    EXPECT_EQ(numery(t), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(t[2].H.has_value());
    EXPECT_EQ(t[2].Gm, 0.95);
    EXPECT_EQ(t[3].H, 3.0);
    EXPECT_EQ(t[4].H, 4.0);

    TabelaInput u = warstwy({1, 2, 3, 4});
    // Removing index 1 drops the layer of thickness 2, so the one of thickness 3 moves up to index
    // 1.
    EXPECT_TRUE(usun_warstwe(u, 1)); // layer 2 of 4
    EXPECT_EQ(numery(u), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(u[1].H, 3.0);
    EXPECT_TRUE(usun_warstwe(u, 2)); // the last one
    EXPECT_EQ(numery(u), (std::vector<int>{1, 2}));

    TabelaInput jedna = warstwy({5});
    // The only layer cannot be removed: the call returns false and the table keeps its one layer.
    EXPECT_FALSE(usun_warstwe(jedna, 0));
    EXPECT_EQ(jedna.size(), 1u);
}

// tn_edytowalne is true only when negative friction is chosen, a count is given and the layer
// index is below that count. The last layer is never editable, even with a count of 9 over four
// layers.
TEST(OperacjeWarstw, TarcieNegatywneEdytowalneTylkoWObjetychWarstwach) {
    Projekt p;
    p.Input = warstwy({1, 2, 3, 4});
    EXPECT_FALSE(tn_edytowalne(p, 0)); // no negative friction
    p.NEGATIVE_FRICTION = 1;
    EXPECT_FALSE(tn_edytowalne(p, 0)); // no count
    p.NEGATIVE_FRICTION_NO = "2";
    EXPECT_TRUE(tn_edytowalne(p, 0));
    EXPECT_TRUE(tn_edytowalne(p, 1));
    EXPECT_FALSE(tn_edytowalne(p, 2));
    p.NEGATIVE_FRICTION_NO = "9";
    EXPECT_TRUE(tn_edytowalne(p, 2));
    EXPECT_FALSE(tn_edytowalne(p, 3)); // never the last layer
}

// The fill and negative-friction zones stay on their soil when a layer is deleted or inserted:
// the counts follow the edit, and so does the derived WystepujeTn. Profile: fine sand (fill),
// peat, medium sand, clay.
TEST(OperacjeWarstw, StrefyZostajaNaSwoimGruncie) {
    // Holds a zone as the project keeps it: the chosen option, which may be absent, and the layer
    // count as text.
    struct Strefa {
        std::optional<int> opcja;
        std::string liczba;
    };
    // Each case gives the zones before an edit of layer nr (1-based), the zones and status message
    // expected after it, and the WystepujeTn each layer should derive; an empty list skips the
    // derivation.
    struct Przypadek {
        const char* opis;
        EdycjaWarstw edycja;
        int nr;
        Strefa nasyp, tarcie;       // before
        Strefa nasyp_po, tarcie_po; // after
        const char* komunikat;
        std::vector<int> wystepuje_tn; // derived after the edit, layer by layer
    };
    const auto usun = EdycjaWarstw::usuniecie;
    const auto wstaw = EdycjaWarstw::wstawienie;
    // In the first case friction covers layers 1–2 and peat (layer 2) is deleted, so friction now
    // covers layer 1 only and only that layer derives WystepujeTn = 1. Inserting at layer 2 falls
    // inside friction but below the fill, so only the friction count grows, from 2 to 3. Inserting
    // at layer 1 falls inside both zones, so both grow. An edit below a zone leaves it alone and
    // gives no message.
    const Przypadek przypadki[] = {
        {"usunięty torf, ostatnia warstwa tarcia",
         usun,
         2,
         {1, "1"},
         {1, "2"},
         {1, "1"},
         {1, "1"},
         "Tarcie negatywne obejmuje teraz warstwy nr 1÷1.",
         {1, 0, 0}},
        {"usunięta jedyna warstwa nasypu",
         usun,
         1,
         {1, "1"},
         {1, "2"},
         {0, ""},
         {1, "1"},
         "Brak świeżego nasypu gruntowego. Tarcie negatywne obejmuje teraz warstwy nr 1÷1.",
         {1, 0, 0}},
        {"usunięta jedyna warstwa tarcia",
         usun,
         1,
         {0, ""},
         {1, "1"},
         {0, ""},
         {0, ""},
         "Brak tarcia negatywnego gruntu.",
         {0, 0, 0}},
        {"usunięta warstwa pod strefami",
         usun,
         3,
         {1, "1"},
         {1, "2"},
         {1, "1"},
         {1, "2"},
         "",
         {1, 1, 0}},
        {"wstawiona w środek tarcia, tuż pod nasypem",
         wstaw,
         2,
         {1, "1"},
         {1, "2"},
         {1, "1"},
         {1, "3"},
         "Tarcie negatywne obejmuje teraz warstwy nr 1÷3.",
         {1, 1, 1, 0, 0}},
        {"wstawiona tuż pod tarciem",
         wstaw,
         3,
         {1, "1"},
         {1, "2"},
         {1, "1"},
         {1, "2"},
         "",
         {1, 1, 0, 0, 0}},
        {"wstawiona pod strefami",
         wstaw,
         4,
         {1, "1"},
         {1, "2"},
         {1, "1"},
         {1, "2"},
         "",
         {1, 1, 0, 0, 0}},
        {"wstawiona na powierzchni",
         wstaw,
         1,
         {1, "1"},
         {1, "2"},
         {1, "2"},
         {1, "3"},
         "Świeży nasyp gruntowy obejmuje teraz warstwy nr 1÷2. Tarcie negatywne obejmuje "
         "teraz warstwy nr 1÷3.",
         {1, 1, 1, 0, 0}},
        // Counts written as the calculation still reads them.
        {"liczba z częścią dziesiętną zero",
         usun,
         1,
         {1, "2,00"},
         {1, "0"},
         {1, "1"},
         {1, "0"},
         "Świeży nasyp gruntowy obejmuje teraz warstwy nr 1÷1.",
         {0, 0, 0}},
        // A zone not chosen is no zone; the count beside it is the user's to confirm.
        {"strefa niewybrana",
         usun,
         1,
         {0, "2"},
         {std::nullopt, "2"},
         {0, "2"},
         {std::nullopt, "2"},
         "",
         {0, 0, 0}},
        // A count that is no whole number is refused by validation; guessing would be worse.
        {"liczba niecałkowita", usun, 1, {1, "1,5"}, {1, "x"}, {1, "1,5"}, {1, "x"}, "", {}},
    };
    for (const Przypadek& c : przypadki) {
        Projekt p;
        // The four layers, with thicknesses 1.5, 4, 9 and 15, names from the profile and IDIL 0.5,
        // are rebuilt for every case so no case sees another's edit.
        p.Input = warstwy({1.5, 4, 9, 15});
        const char* nazwy[] = {"Piasek drobny", "Torf", "Piasek średni", "Glina"};
        for (std::size_t i = 0; i < p.Input.size(); ++i) {
            p.Input[i].Nazwa = nazwy[i];
            p.Input[i].IDIL = 0.5;
        }
        // Options and counts are set as the case gives them, an absent option included.
        p.RECENT_SOIL_LAYER = c.nasyp.opcja;
        p.RECENT_SOIL_LAYER_NO = c.nasyp.liczba;
        p.NEGATIVE_FRICTION = c.tarcie.opcja;
        p.NEGATIVE_FRICTION_NO = c.tarcie.liczba;
        // Case numbers are 1-based and the table functions take a 0-based index, while
        // przesun_strefy is given the number itself.
        const auto i = static_cast<std::size_t>(c.nr - 1);
        // The layer table is edited first, then przesun_strefy adjusts the zones for that same
        // edit and returns the status message.
        if (c.edycja == usun)
            ASSERT_TRUE(usun_warstwe(p.Input, i)) << c.opis;
        else
            wstaw_warstwe(p.Input, i, 0.9);

        EXPECT_EQ(przesun_strefy(p, c.edycja, c.nr, Separator::przecinek), c.komunikat) << c.opis;
        EXPECT_EQ(p.RECENT_SOIL_LAYER, c.nasyp_po.opcja) << c.opis;
        EXPECT_EQ(p.RECENT_SOIL_LAYER_NO, c.nasyp_po.liczba) << c.opis;
        EXPECT_EQ(p.NEGATIVE_FRICTION, c.tarcie_po.opcja) << c.opis;
        EXPECT_EQ(p.NEGATIVE_FRICTION_NO, c.tarcie_po.liczba) << c.opis;
        // Cases whose count is no whole number stop here, once it is checked that nothing changed.
        if (c.wystepuje_tn.empty()) continue;
        // Deriving parameters with an empty coefficient table fills WystepujeTn layer by layer; a
        // layer left without a value reads as -1, which no case expects.
        wyprowadz_parametry(p, TablicaWspolczynnikow{}, Separator::przecinek);
        std::vector<int> wystepuje;
        for (const Warstwa& w : p.Input)
            wystepuje.push_back(w.WystepujeTn.value_or(-1));
        EXPECT_EQ(wystepuje, c.wystepuje_tn) << c.opis;
    }
}

// Works on the main window that OknoTest provides; the layer grid is the control named DBGrid.
class SiatkaTest : public OknoTest {
  protected:
    QTableView* siatka() { return kontrolka<QTableView>("DBGrid"); }
    QString komorka(int w, int k) { return siatka()->model()->index(w, k).data().toString(); }
    // Text goes in through the grid itself: the grid is focused and the cell made current before
    // pisz_w_siatce sends the keys.
    void wpisz(int w, int k, const char* tekst) {
        siatka()->setFocus();
        siatka()->setCurrentIndex(siatka()->model()->index(w, k));
        pisz_w_siatce(siatka(), tekst);
    }
};

// The new project starts with one layer; from its last row each Down arrow appends a layer. Two
// presses give three layers, the current row follows to the third, and its Gm shows as "0,90".
TEST_F(SiatkaTest, StrzalkaWDolNaOstatniejWarstwieDodajeWarstwe) {
    EXPECT_EQ(numery(okno_->projekt().Input), (std::vector<int>{1}));
    siatka()->setFocus();
    siatka()->setCurrentIndex(siatka()->model()->index(0, 2));
    QTest::keyClick(siatka(), Qt::Key_Down);
    QTest::keyClick(siatka(), Qt::Key_Down);
    EXPECT_EQ(numery(okno_->projekt().Input), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(siatka()->currentIndex().row(), 2);
    EXPECT_EQ(komorka(2, 4), "0,90");
    // Insert never adds a record.
    QTest::keyClick(siatka(), Qt::Key_Insert);
    EXPECT_EQ(okno_->projekt().Input.size(), 3u);
}

TEST_F(SiatkaTest, NowaWarstwaBierzeWspolczynnikZUstawien) {
    // utworz("1.00") rebuilds the window with 1.00 as the setting the button gives a new layer as
    // Gm, shown as "1,00" with a comma.
    utworz("1.00");
    QTest::mouseClick(kontrolka<QPushButton>("przycisk_nowa_warstwa"), Qt::LeftButton);
    ASSERT_EQ(okno_->projekt().Input.size(), 2u);
    EXPECT_EQ(okno_->projekt().Input[1].Gm, 1.0);
    EXPECT_EQ(komorka(1, 4), "1,00");
}

TEST_F(SiatkaTest, WpisywanieLiczbIStrzalkiPrzezWarstwy) {
    // The trailing "e+" of an incomplete exponent leaves the value 2.5, stored in H and shown with
    // a comma and two decimals.
    wpisz(0, 2, "2.5e+");
    EXPECT_EQ(okno_->projekt().Input[0].H, 2.5);
    EXPECT_EQ(komorka(0, 2), "2,50");
    // Typing into Nr is ignored.
    wpisz(0, 0, "7");
    EXPECT_EQ(okno_->projekt().Input[0].Nr, 1);

    // With a second layer, Right from the last column of row 0 moves to the first column of row 1,
    // and Left from there goes back.
    QTest::mouseClick(kontrolka<QPushButton>("przycisk_nowa_warstwa"), Qt::LeftButton);
    siatka()->setFocus();
    siatka()->setCurrentIndex(siatka()->model()->index(0, 4));
    QTest::keyClick(siatka(), Qt::Key_Right);
    EXPECT_EQ(siatka()->currentIndex(), siatka()->model()->index(1, 0));
    QTest::keyClick(siatka(), Qt::Key_Left);
    EXPECT_EQ(siatka()->currentIndex(), siatka()->model()->index(0, 4));
}

// The soil-name list opens on a deliberate action only: typing (at the first name with the
// letter typed), F2, Alt+Down or a double click. A single click, also on the selected cell,
// opens nothing and so cannot change a name.
TEST_F(SiatkaTest, ListaNazwOtwieranaTylkoCelowo) {
    // The list whose popup is open; a closed editor's list may linger until deleted.
    const auto lista = [this]() -> QComboBox* {
        for (QComboBox* l : siatka()->findChildren<QComboBox*>("lista_gruntow"))
            if (l->view()->isVisible()) return l;
        return nullptr;
    };
    const auto otwarta = [&] { return lista() != nullptr; };
    // Column 1 holds the soil name of layer 1.
    const QModelIndex nazwa = siatka()->model()->index(0, 1);
    const QPoint srodek = siatka()->visualRect(nazwa).center();
    siatka()->setFocus();
    // The first click makes the cell current and the second falls on the already selected cell;
    // neither may open the list.
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(siatka()->viewport(), Qt::LeftButton, {}, srodek);
    EXPECT_EQ(siatka()->currentIndex(), nazwa);
    EXPECT_FALSE(otwarta());

    // These three ways open the list without typing; each is tried in turn and must leave the name
    // empty.
    const std::pair<const char*, std::function<void()>> sposoby[] = {
        {"F2", [&] { QTest::keyClick(siatka(), Qt::Key_F2); }},
        {"Alt+Down", [&] { QTest::keyClick(siatka(), Qt::Key_Down, Qt::AltModifier); }},
        {"dwuklik", [&] { QTest::mouseDClick(siatka()->viewport(), Qt::LeftButton, {}, srodek); }},
    };
    for (const auto& [opis, otworz] : sposoby) {
        otworz();
        QComboBox* l = lista();
        ASSERT_NE(l, nullptr) << opis;
        QTest::keyClick(l->view(), Qt::Key_Escape); // closes the list
        QTest::keyClick(l, Qt::Key_Escape);         // and the cell's editor
        // Posted deletions are run so the closed editor and its list are gone before the next way
        // is tried.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(otwarta()) << opis;
        EXPECT_EQ(okno_->projekt().Input[0].Nazwa, "") << opis;
        siatka()->setFocus();
    }

    // Typing T opens the list at the first name starting with T, here "Torf", without choosing it;
    // only Return writes it to the layer.
    QTest::keyClick(siatka(), Qt::Key_T);
    ASSERT_TRUE(otwarta());
    EXPECT_EQ(lista()->view()->currentIndex().data().toString(), "Torf");
    EXPECT_EQ(okno_->projekt().Input[0].Nazwa, ""); // nothing chosen yet
    QTest::keyClick(lista()->view(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(okno_->projekt().Input[0].Nazwa, "Torf");
}

// Tab and Shift+Tab leave the layer grid at its ends instead of going round it.
TEST_F(SiatkaTest, TabulatorOpuszczaSiatkeNaKoncach) {
    // With a second layer, (1, 4) becomes the grid's last cell.
    QTest::mouseClick(kontrolka<QPushButton>("przycisk_nowa_warstwa"), Qt::LeftButton);
    siatka()->setFocus();
    siatka()->setCurrentIndex(siatka()->model()->index(1, 3));
    QTest::keyClick(siatka(), Qt::Key_Tab);
    EXPECT_EQ(siatka()->currentIndex(), siatka()->model()->index(1, 4));
    EXPECT_EQ(QApplication::focusWidget(), siatka());
    QTest::keyClick(siatka(), Qt::Key_Tab);
    // From the last cell, Tab leaves the grid for the next control, RadioButton5.
    EXPECT_EQ(QApplication::focusWidget(), kontrolka("RadioButton5"));

    siatka()->setFocus();
    siatka()->setCurrentIndex(siatka()->model()->index(0, 0));
    QTest::keyClick(siatka(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), kontrolka("CHECKER")); // the field above the grid

    // From an open edit of the last cell, Tab saves it and moves on.
    siatka()->setFocus();
    siatka()->setCurrentIndex(siatka()->model()->index(1, 4));
    // Here the typing ends with Tab, so the value must be saved before focus leaves the grid.
    pisz_w_siatce(siatka(), "1,1", Qt::Key_Tab);
    EXPECT_EQ(okno_->projekt().Input[1].Gm, 1.1);
    EXPECT_EQ(QApplication::focusWidget(), kontrolka("RadioButton5"));
}

TEST_F(SiatkaTest, KopiowanieIWklejanieKomorki) {
    // The value in column 3 is copied as shown; the pasted "3,20" goes into column 2, is read with
    // a comma and stored as H = 3.2.
    wpisz(0, 3, "0,45");
    siatka()->setCurrentIndex(siatka()->model()->index(0, 3));
    QTest::keyClick(siatka(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "0,45");
    QApplication::clipboard()->setText("3,20");
    siatka()->setCurrentIndex(siatka()->model()->index(0, 2));
    QTest::keyClick(siatka(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(okno_->projekt().Input[0].H, 3.2);
}

TEST_F(SiatkaTest, PrzyciskiWarstwNumerujaIPrzerysowujaProfil) {
    // Three clicks give four layers, which then get thicknesses 1 to 4.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(kontrolka<QPushButton>("przycisk_nowa_warstwa"), Qt::LeftButton);
    for (int i = 0; i < 4; ++i)
        wpisz(i, 2, QByteArray::number(i + 1).constData());
    // The profile picture before the edits, compared at the end to show that it was redrawn.
    const QImage przed = kontrolka<QLabel>("Image1")->pixmap().toImage();

    siatka()->setCurrentIndex(siatka()->model()->index(2, 2));
    // Inserting at row 2 puts an empty layer there, moves thickness 3 to index 3 and keeps row 2
    // current.
    QTest::mouseClick(kontrolka<QPushButton>("przycisk_wstaw_warstwe"), Qt::LeftButton);
    EXPECT_EQ(numery(okno_->projekt().Input), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(okno_->projekt().Input[2].H.has_value());
    EXPECT_EQ(okno_->projekt().Input[3].H, 3.0);
    EXPECT_EQ(siatka()->currentIndex().row(), 2);

    siatka()->setCurrentIndex(siatka()->model()->index(1, 2));
    // The first deletion removes thickness 2 and the empty layer moves into row 1; the second
    // removes that one, leaving thicknesses 1, 3 and 4.
    QTest::mouseClick(kontrolka<QPushButton>("przycisk_usun_warstwe"), Qt::LeftButton);
    QTest::mouseClick(kontrolka<QPushButton>("przycisk_usun_warstwe"), Qt::LeftButton);
    EXPECT_EQ(numery(okno_->projekt().Input), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(okno_->projekt().Input[1].H, 3.0);
    EXPECT_NE(kontrolka<QLabel>("Image1")->pixmap().toImage(), przed);
}

// The layer buttons carry the zones along in the controls, say so in the status bar, and one
// undo takes back the edit with the counts it moved. The example: fill in layer 1, negative
// friction in layers 1 to 3 (fine sand, peat, mud), five layers.
TEST_F(SiatkaTest, PrzyciskiWarstwPrzesuwajaStrefyWJednymKroku) {
    // nasyp and tarcie are the counts expected in Edit6 and Edit9 afterwards, and komunikat is the
    // expected status bar text.
    struct Przypadek {
        const char* przycisk;
        int wiersz;
        const char* nasyp;  // Edit6, RadioButton6 ticked when not empty
        const char* tarcie; // Edit9, RadioButton10 ticked when not empty
        const char* komunikat;
    };
    const char* usun = "przycisk_usun_warstwe";
    const char* wstaw = "przycisk_wstaw_warstwe";
    // Friction starts over layers 1–3. Deleting layer 2 shrinks it to 2; deleting layer 1 also
    // removes the fill; inserting at layer 2 grows it to 4. Deleting layer 4, inserting at layer 4
    // or appending a layer leaves both counts as they were and gives no message.
    const Przypadek przypadki[] = {
        {usun, 1, "1", "2", "Tarcie negatywne obejmuje teraz warstwy nr 1÷2."},
        {usun, 0, "", "2",
         "Brak świeżego nasypu gruntowego. Tarcie negatywne obejmuje teraz warstwy nr 1÷2."},
        {usun, 3, "1", "3", ""},
        {wstaw, 1, "1", "4", "Tarcie negatywne obejmuje teraz warstwy nr 1÷4."},
        {wstaw, 3, "1", "3", ""},
        {"przycisk_nowa_warstwa", 2, "1", "3", ""},
    };
    for (const Przypadek& c : przypadki) {
        const std::string opis = std::string(c.przycisk) + " " + std::to_string(c.wiersz + 1);
        // The example is reopened for every case so each starts from the same project, which is
        // kept in wczytany for the undo check.
        ASSERT_TRUE(okno_->otworz_projekt(przyklad("grupa_tarcie_negatywne.vrn")));
        const Projekt wczytany = okno_->projekt();
        siatka()->setCurrentIndex(siatka()->model()->index(c.wiersz, 2));
        QTest::mouseClick(kontrolka<QPushButton>(c.przycisk), Qt::LeftButton);

        EXPECT_EQ(kontrolka<QLineEdit>("Edit6")->text(), QString::fromUtf8(c.nasyp)) << opis;
        // The fill's option buttons follow its count: RadioButton6 when a count remains,
        // RadioButton5 when it is empty.
        EXPECT_EQ(kontrolka<QRadioButton>("RadioButton6")->isChecked(), *c.nasyp != 0) << opis;
        EXPECT_EQ(kontrolka<QRadioButton>("RadioButton5")->isChecked(), *c.nasyp == 0) << opis;
        EXPECT_EQ(kontrolka<QLineEdit>("Edit9")->text(), QString::fromUtf8(c.tarcie)) << opis;
        EXPECT_EQ(okno_->projekt().RECENT_SOIL_LAYER_NO, c.nasyp) << opis;
        EXPECT_EQ(okno_->projekt().NEGATIVE_FRICTION_NO, c.tarcie) << opis;
        EXPECT_EQ(okno_->statusBar()->currentMessage(), QString::fromUtf8(c.komunikat)) << opis;

        siatka()->setFocus();
        // One Ctrl+Z on the grid must bring back the whole loaded project, zones included, and
        // clear the message.
        QTest::keyClick(siatka(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(okno_->projekt() == wczytany) << opis;
        EXPECT_EQ(kontrolka<QLineEdit>("Edit9")->text(), "3") << opis;
        EXPECT_TRUE(okno_->statusBar()->currentMessage().isEmpty()) << opis;
    }
}

// With the starting project, the calculation tab hides the parameter grid DBGrid5, and Label100
// lists what is missing, one line per item, each ending in a newline.
TEST_F(SiatkaTest, ZakladkaObliczenBezKompletnychDanychPokazujeBraki) {
    kontrolka<QTabWidget>("PageControl1")->setCurrentIndex(1);
    EXPECT_FALSE(kontrolka<QTableView>("DBGrid5")->isVisible());
    EXPECT_EQ(kontrolka<QLabel>("Label100")->text(),
              "Niepełne parametry gruntu.\nNie określono rodzaju i/lub technologii wykonania "
              "pala.\n");
}

} // namespace
} // namespace vireno::testy
