// The layer grid and the parameter grid over the layer table.

#include "pomoc.hpp"
#include "ui/warstwy.hpp"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <functional>

namespace vireno::testy {
namespace {

std::vector<int> numery(const TabelaInput& input) {
    std::vector<int> n;
    for (const Warstwa& w : input)
        n.push_back(w.Nr);
    return n;
}

TabelaInput warstwy(std::initializer_list<double> spagi) {
    TabelaInput t;
    for (double h : spagi)
        dodaj_warstwe(t, 0.9).H = h;
    return t;
}

TEST(OperacjeWarstw, WstawianieIUsuwanieNumerujaBezLuk) {
    TabelaInput t = warstwy({1, 2, 3, 4});
    wstaw_warstwe(t, 2, 0.95); // on layer 3 of 4
    EXPECT_EQ(numery(t), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(t[2].H.has_value());
    EXPECT_EQ(t[2].Gm, 0.95);
    EXPECT_EQ(t[3].H, 3.0);
    EXPECT_EQ(t[4].H, 4.0);

    TabelaInput u = warstwy({1, 2, 3, 4});
    EXPECT_TRUE(usun_warstwe(u, 1)); // layer 2 of 4
    EXPECT_EQ(numery(u), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(u[1].H, 3.0);
    EXPECT_TRUE(usun_warstwe(u, 2)); // the last one
    EXPECT_EQ(numery(u), (std::vector<int>{1, 2}));

    TabelaInput jedna = warstwy({5});
    EXPECT_FALSE(usun_warstwe(jedna, 0));
    EXPECT_EQ(jedna.size(), 1u);
}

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

class SiatkaTest : public OknoTest {
  protected:
    QTableView* siatka() { return kontrolka<QTableView>("DBGrid"); }
    QString komorka(int w, int k) { return siatka()->model()->index(w, k).data().toString(); }
    void wpisz(int w, int k, const char* tekst) {
        siatka()->setFocus();
        siatka()->setCurrentIndex(siatka()->model()->index(w, k));
        pisz_w_siatce(siatka(), tekst);
    }
};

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
    utworz("1.00");
    QTest::mouseClick(kontrolka<QPushButton>("przycisk_nowa_warstwa"), Qt::LeftButton);
    ASSERT_EQ(okno_->projekt().Input.size(), 2u);
    EXPECT_EQ(okno_->projekt().Input[1].Gm, 1.0);
    EXPECT_EQ(komorka(1, 4), "1,00");
}

TEST_F(SiatkaTest, WpisywanieLiczbIStrzalkiPrzezWarstwy) {
    wpisz(0, 2, "2.5e+");
    EXPECT_EQ(okno_->projekt().Input[0].H, 2.5);
    EXPECT_EQ(komorka(0, 2), "2,50");
    // Typing into Nr is ignored.
    wpisz(0, 0, "7");
    EXPECT_EQ(okno_->projekt().Input[0].Nr, 1);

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
    const QModelIndex nazwa = siatka()->model()->index(0, 1);
    const QPoint srodek = siatka()->visualRect(nazwa).center();
    siatka()->setFocus();
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(siatka()->viewport(), Qt::LeftButton, {}, srodek);
    EXPECT_EQ(siatka()->currentIndex(), nazwa);
    EXPECT_FALSE(otwarta());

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
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(otwarta()) << opis;
        EXPECT_EQ(okno_->projekt().Input[0].Nazwa, "") << opis;
        siatka()->setFocus();
    }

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
    QTest::mouseClick(kontrolka<QPushButton>("przycisk_nowa_warstwa"), Qt::LeftButton);
    siatka()->setFocus();
    siatka()->setCurrentIndex(siatka()->model()->index(1, 3));
    QTest::keyClick(siatka(), Qt::Key_Tab);
    EXPECT_EQ(siatka()->currentIndex(), siatka()->model()->index(1, 4));
    EXPECT_EQ(QApplication::focusWidget(), siatka());
    QTest::keyClick(siatka(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), kontrolka("RadioButton5"));

    siatka()->setFocus();
    siatka()->setCurrentIndex(siatka()->model()->index(0, 0));
    QTest::keyClick(siatka(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), kontrolka("Edit17"));

    // From an open edit of the last cell, Tab saves it and moves on.
    siatka()->setFocus();
    siatka()->setCurrentIndex(siatka()->model()->index(1, 4));
    pisz_w_siatce(siatka(), "1,1", Qt::Key_Tab);
    EXPECT_EQ(okno_->projekt().Input[1].Gm, 1.1);
    EXPECT_EQ(QApplication::focusWidget(), kontrolka("RadioButton5"));
}

TEST_F(SiatkaTest, KopiowanieIWklejanieKomorki) {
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
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(kontrolka<QPushButton>("przycisk_nowa_warstwa"), Qt::LeftButton);
    for (int i = 0; i < 4; ++i)
        wpisz(i, 2, QByteArray::number(i + 1).constData());
    const QImage przed = kontrolka<QLabel>("Image1")->pixmap().toImage();

    siatka()->setCurrentIndex(siatka()->model()->index(2, 2));
    QTest::mouseClick(kontrolka<QPushButton>("przycisk_wstaw_warstwe"), Qt::LeftButton);
    EXPECT_EQ(numery(okno_->projekt().Input), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(okno_->projekt().Input[2].H.has_value());
    EXPECT_EQ(okno_->projekt().Input[3].H, 3.0);
    EXPECT_EQ(siatka()->currentIndex().row(), 2);

    siatka()->setCurrentIndex(siatka()->model()->index(1, 2));
    QTest::mouseClick(kontrolka<QPushButton>("przycisk_usun_warstwe"), Qt::LeftButton);
    QTest::mouseClick(kontrolka<QPushButton>("przycisk_usun_warstwe"), Qt::LeftButton);
    EXPECT_EQ(numery(okno_->projekt().Input), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(okno_->projekt().Input[1].H, 3.0);
    EXPECT_NE(kontrolka<QLabel>("Image1")->pixmap().toImage(), przed);
}

TEST_F(SiatkaTest, ZakladkaObliczenBezKompletnychDanychPokazujeBraki) {
    kontrolka<QTabWidget>("PageControl1")->setCurrentIndex(1);
    EXPECT_FALSE(kontrolka<QTableView>("DBGrid5")->isVisible());
    EXPECT_EQ(kontrolka<QLabel>("Label100")->text(),
              "Niepełne parametry gruntu.\nNie określono rodzaju i/lub technologii wykonania "
              "pala.\n");
}

} // namespace
} // namespace vireno::testy
