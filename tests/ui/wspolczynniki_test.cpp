// The coefficient table in the desktop program: empty coefficients highlighted, a project
// refused until the table is completed in "Współczynniki technologiczne", then computed.

#include "files/plik_wspolczynnikow.hpp"
#include "pomoc.hpp"
#include "ui/dialog_wspolczynniki.hpp"
#include "ui/niepelne_dane.hpp"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

namespace vireno::testy {
namespace {

// Typing into a cell of the window's grid: the first key opens the editor, the rest go to the
// editor (the window-modal dialog is not the active window offscreen), Enter saves.
void pisz(QTableWidget* s, const QString& tekst) {
    QTest::keyClicks(s, tekst.left(1));
    auto* edytor = s->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(edytor, nullptr);
    QTest::keyClicks(edytor, tekst.mid(1));
    QTest::keyClick(edytor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the save is queued by Qt
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class WspolczynnikiTest : public OknoTest {
  protected:
    // The single-pile example turned into a CFA pile, on "Obliczenia".
    void pal_cfa() {
        ASSERT_TRUE(okno_->otworz_projekt(przyklad("pal_pojedynczy.vrn")));
        kontrolka<QComboBox>("ComboBox1")->setCurrentIndex(7);
        kontrolka<QTabWidget>("PageControl1")->setCurrentIndex(1);
    }
    void oblicz() { QTest::mouseClick(kontrolka<QPushButton>("BitBtn2"), Qt::LeftButton); }

    DialogWspolczynniki* otworz_okno() {
        for (QAction* a : okno_->menuBar()->findChildren<QAction*>())
            if (a->text() == "&Współczynniki technologiczne") a->trigger();
        auto* d = okno_->findChild<DialogWspolczynniki*>("DialogWspolczynniki");
        EXPECT_NE(d, nullptr);
        if (d) {
            d->pytanie = [this](const QString&) {
                ++pytania_;
                return odpowiedz_;
            };
            d->blad = [this](const QString& t) { bledy_ << t; };
        }
        return d;
    }
    QTableWidget* siatka(DialogWspolczynniki* d) { return d->findChild<QTableWidget*>("siatka"); }

    // The parameter grid's cell of layer `w` in the column headed `naglowek`.
    QModelIndex komorka(int w, const QString& naglowek) {
        const QAbstractItemModel* m = kontrolka<QTableView>("DBGrid5")->model();
        for (int k = 0; k < m->columnCount(); ++k)
            if (m->headerData(k, Qt::Horizontal).toString().startsWith(naglowek))
                return m->index(w, k);
        ADD_FAILURE() << naglowek.toStdString();
        return {};
    }

    int pytania_ = 0;
    bool odpowiedz_ = false;
    QStringList bledy_;
};

TEST_F(WspolczynnikiTest, PustyWspolczynnikPodswietlonyIObliczeniaOdrzucone) {
    pal_cfa();
    for (const char* k : {"Sp", "Ss", "Sw"}) {
        const QModelIndex i = komorka(0, k);
        EXPECT_EQ(i.data().toString(), "") << k;
        EXPECT_TRUE(i.data(Qt::BackgroundRole).isValid()) << k;
        EXPECT_TRUE(i.data(Qt::ToolTipRole).toString().contains("Współczynniki technologiczne"));
    }
    EXPECT_FALSE(komorka(0, "q").data(Qt::BackgroundRole).isValid());
    oblicz();
    EXPECT_EQ(okno_->obliczenia(), nullptr);
    EXPECT_TRUE(okno_->okno_niepelne_dane()->tekst().contains(
        "Warstwa 1 (Piasek drobny): brak współczynnika technologicznego Sp, Ss, Sw."));
}

TEST_F(WspolczynnikiTest, UzupelnionaTablicaZapisanaILiczona) {
    pal_cfa();
    DialogWspolczynniki* d = otworz_okno();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->pozycja(), std::pair(11, 0)); // the project's kind
    EXPECT_FALSE(d->findChild<QComboBox*>("technologia")->isEnabled());
    QTableWidget* s = siatka(d);
    for (int w = 0; w < s->rowCount(); ++w)
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(s->item(w, k)->text(), "");
            s->item(w, k)->setText(k == 2 ? "0.6" : "1,0");
        }
    s->item(0, 0)->setText("x");
    EXPECT_EQ(bledy_.size(), 1);
    EXPECT_EQ(s->item(0, 0)->text(), "1,00"); // the last good value stays
    auto* zrodlo = d->findChild<QLineEdit*>("zrodlo");
    QTest::keyClicks(zrodlo, "tablica biura");
    QTest::mouseClick(d->findChild<QPushButton*>("zapisz"), Qt::LeftButton);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(pytania_, 0); // an empty row is the user's to fill

    // The user's copy holds the row; the grid shows the derived coefficients at once.
    const TablicaWspolczynnikow zapisana = wczytaj_tablice(
        QDir(katalog_.path()).filePath("wspolczynniki_technologiczne.ini").toStdString());
    EXPECT_EQ(zapisana.znajdz(11, 0)->zrodlo, "tablica biura");
    EXPECT_EQ(zapisana.znajdz(11, 0)->klasy[0], (WspolczynnikiTechnologiczne{1.0, 1.0, 0.6}));
    EXPECT_EQ(komorka(0, "Sp").data().toString(), "1,00");
    EXPECT_FALSE(komorka(0, "Sp").data(Qt::BackgroundRole).isValid());
    oblicz();
    ASSERT_NE(okno_->obliczenia(), nullptr);
    EXPECT_GT(okno_->obliczenia()->Output.back().Nt.value_or(0), 0);

    // The next start reads the saved copy.
    okno_.reset();
    utworz();
    pal_cfa();
    oblicz();
    EXPECT_NE(okno_->obliczenia(), nullptr);
}

TEST_F(WspolczynnikiTest, WierszeProgramuChronioneIPrzywracane) {
    DialogWspolczynniki* d = otworz_okno();
    ASSERT_NE(d, nullptr);
    d->wybierz(2, 1);
    QTableWidget* s = siatka(d);
    ASSERT_EQ(s->item(0, 0)->text(), "1,00");
    s->setFocus();
    s->setCurrentCell(0, 0);

    odpowiedz_ = false;
    QTest::keyClicks(s, "0");
    EXPECT_EQ(pytania_, 1);
    EXPECT_EQ(s->viewport()->findChild<QLineEdit*>(), nullptr); // no editor opened
    EXPECT_EQ(s->item(0, 0)->text(), "1,00");

    odpowiedz_ = true;
    pisz(s, "0,95");
    EXPECT_EQ(pytania_, 2);
    EXPECT_EQ(s->item(0, 0)->text(), "0,95");
    s->setCurrentCell(1, 1);
    pisz(s, "0,5");
    EXPECT_EQ(pytania_, 2); // asked once per row and opening of the window
    EXPECT_EQ(d->tablica().znajdz(2, 1)->klasy[1].Ss, 0.5);

    QTest::mouseClick(d->findChild<QPushButton*>("przywroc"), Qt::LeftButton);
    EXPECT_EQ(s->item(0, 0)->text(), "1,00");
    EXPECT_EQ(d->tablica().znajdz(2, 1)->klasy[1].Ss, 1.1);

    // Another kind: the technology list follows it.
    d->findChild<QComboBox*>("rodzaj")->setCurrentIndex(3); // bored
    EXPECT_EQ(d->pozycja(), std::pair(5, 4));
    EXPECT_EQ(d->findChild<QComboBox*>("technologia")->count(), 5);
    QTest::mouseClick(d->findChild<QPushButton*>("anuluj"), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(QDir(katalog_.path()).filePath("wspolczynniki_technologiczne.ini")));
}

} // namespace
} // namespace vireno::testy
