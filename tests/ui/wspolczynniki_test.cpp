// The coefficient table in the desktop program: empty coefficients highlighted, a project
// refused until the table is completed in "Współczynniki technologiczne", then computed.

#include "files/plik_wspolczynnikow.hpp"
#include "pomoc.hpp"
#include "ui/dialog_wspolczynniki.hpp"
#include "ui/niepelne_dane.hpp"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <optional>
#include <set>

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

// The project's row against a program table that differs in two cells: the line names them,
// the button takes the table's row as one step, which undo and redo take back and forth.
TEST_F(WspolczynnikiTest, RoznicaZTablicaProgramuIJejPrzyjecie) {
    TablicaWspolczynnikow biura = wczytaj_tablice(
        QDir(VIRENO_ZRODLO).filePath("wspolczynniki_technologiczne.ini").toStdString());
    PozycjaTablicy& wbijany = *biura.znajdz(2, 1);
    wbijany.klasy[static_cast<std::size_t>(KlasaTablicy::drobne_srednie)].Sp = 1.0;
    wbijany.klasy[static_cast<std::size_t>(KlasaTablicy::spoiste_plastyczne)].Ss = 0.8;
    zapisz_tablice(QDir(katalog_.path()).filePath("wspolczynniki_technologiczne.ini").toStdString(),
                   biura);
    okno_.reset();
    utworz();
    ASSERT_TRUE(okno_->otworz_projekt(przyklad("pal_pojedynczy.vrn")));
    kontrolka<QTabWidget>("PageControl1")->setCurrentIndex(1);
    auto* linia = kontrolka<QLabel>("roznica_wspolczynnikow");
    auto* przyjmij = kontrolka<QPushButton>("przycisk_przyjmij");
    auto* oblicz = kontrolka<QPushButton>("BitBtn2");
    // The compute button's place with the line shown and without it.
    std::optional<int> y_z_linia, y_bez_linii;

    // The undo and redo actions name the step they take back ("Cofnij …").
    const auto akcja = [&](const QString& tekst) {
        for (QAction* a : okno_->findChildren<QAction*>())
            if (a->text().startsWith(tekst)) return a->trigger();
        ADD_FAILURE() << tekst.toStdString();
    };
    struct Stan {
        const char* krok;
        std::function<void()> wykonaj;
        bool roznica;
        const char* Sp_piasku; // layer 1, "Piasek drobny", ID 0,40
        const char* Ss_gliny;  // layer 2, "Glina pylasta", IL 0,35
    };
    const Stan stany[] = {
        {"otwarty projekt", [] {}, true, "1,10", "0,90"},
        {"przyjęcie", [&] { QTest::mouseClick(przyjmij, Qt::LeftButton); }, false, "1,00", "0,80"},
        {"cofnij", [&] { akcja("Cofnij"); }, true, "1,10", "0,90"},
        {"ponów", [&] { akcja("Ponów"); }, false, "1,00", "0,80"},
    };
    for (const Stan& s : stany) {
        s.wykonaj();
        EXPECT_EQ(linia->isVisible(), s.roznica) << s.krok;
        EXPECT_EQ(przyjmij->isVisible(), s.roznica) << s.krok;
        if (s.roznica) {
            EXPECT_EQ(linia->text(), "Współczynniki technologiczne projektu różnią się od tablicy "
                                     "programu (piaski drobne i pylaste, ID = 0,67 ÷ 0,20: Sp; "
                                     "grunty spoiste, IL = 0 ÷ 0,75: Ss)");
            // Nothing below the line is covered: it moves down.
            EXPECT_GE(przyjmij->y(), linia->geometry().bottom()) << s.krok;
        }
        std::optional<int>& y = s.roznica ? y_z_linia : y_bez_linii;
        if (!y) y = oblicz->y();
        EXPECT_EQ(oblicz->y(), *y) << s.krok;
        EXPECT_EQ(komorka(0, "Sp").data().toString(), s.Sp_piasku) << s.krok;
        EXPECT_EQ(komorka(1, "Ss").data().toString(), s.Ss_gliny) << s.krok;
        EXPECT_EQ(*okno_->projekt().wspolczynniki_projektu == wbijany, !s.roznica) << s.krok;
    }
    ASSERT_TRUE(y_z_linia && y_bez_linii);
    EXPECT_GT(*y_z_linia, *y_bez_linii);
}

// A calculation refused for empty coefficients leads to them: the window opens at the
// project's pile with exactly the needed cells marked; once they are saved, the project
// computes with them.
TEST_F(WspolczynnikiTest, UzupelnijWspolczynnikiZOdmowyObliczen) {
    pal_cfa();
    oblicz();
    ASSERT_EQ(okno_->obliczenia(), nullptr);
    auto* uzupelnij =
        okno_->okno_niepelne_dane()->findChild<QPushButton*>("uzupelnij_wspolczynniki");
    ASSERT_NE(uzupelnij, nullptr);
    ASSERT_TRUE(uzupelnij->isVisible());
    QTest::mouseClick(uzupelnij, Qt::LeftButton);
    EXPECT_FALSE(okno_->okno_niepelne_dane()->isVisible());
    auto* d = okno_->findChild<DialogWspolczynniki*>("DialogWspolczynniki");
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->isVisible());
    EXPECT_EQ(d->pozycja(), std::pair(11, 0));

    // Layers: fine sand ID 0,40, silty clay IL 0,35, medium sand ID 0,60, coarse sand ID 0,70.
    using K = KlasaTablicy;
    const std::set<K> potrzebne = {K::drobne_srednie, K::spoiste_plastyczne, K::inne_srednie,
                                   K::inne_zageszczone};
    for (K k : kolejnosc_klas) {
        const auto [s, w] = d->komorka_klasy(k);
        for (int c = 0; c < 3; ++c) {
            QTableWidgetItem* komorka = s->item(w, c);
            const bool zaznaczona = komorka->background().style() != Qt::NoBrush;
            EXPECT_EQ(zaznaczona, potrzebne.count(k) == 1) << static_cast<int>(k) << " " << c;
            if (zaznaczona) komorka->setText(c == 2 ? "0,5" : "1,0");
            EXPECT_EQ(komorka->background().style(), Qt::NoBrush); // filled: no longer marked
        }
    }
    QTest::mouseClick(d->findChild<QPushButton*>("zapisz"), Qt::LeftButton);
    ASSERT_TRUE(okno_->projekt().wspolczynniki_projektu);
    EXPECT_EQ(okno_->projekt().wspolczynniki_projektu->klasy, d->tablica().znajdz(11, 0)->klasy);
    oblicz();
    EXPECT_NE(okno_->obliczenia(), nullptr);

    // A refusal for other reasons offers nothing to complete.
    kontrolka<QLineEdit>("Edit15")->clear();
    oblicz();
    EXPECT_FALSE(uzupelnij->isVisible());
}

// The standard's six classes first, the others under their heading; "Kopiuj z…" fills the
// shown row from another pile, offering only rows that hold values.
TEST_F(WspolczynnikiTest, KolejnoscKlasIKopiowanieWiersza) {
    DialogWspolczynniki* d = otworz_okno();
    ASSERT_NE(d, nullptr);
    QStringList naglowki;
    for (const char* nazwa : {"siatka", "siatka_pozostale"}) {
        auto* s = d->findChild<QTableWidget*>(nazwa);
        for (int w = 0; w < s->rowCount(); ++w)
            naglowki << s->verticalHeaderItem(w)->text();
    }
    EXPECT_EQ(naglowki, QStringList({
                            "piaski drobne i pylaste, ID > 0,67",
                            "piaski drobne i pylaste, ID = 0,67 ÷ 0,20",
                            "pozostałe grunty niespoiste, ID > 0,67",
                            "pozostałe grunty niespoiste, ID = 0,67 ÷ 0,20",
                            "grunty spoiste, IL < 0",
                            "grunty spoiste, IL = 0 ÷ 0,75",
                            "piaski drobne i pylaste, ID < 0,20",
                            "pozostałe grunty niespoiste, ID < 0,20",
                            "grunty spoiste, IL > 0,75",
                            "grunty organiczne, IL < 0",
                            "grunty organiczne, IL = 0 ÷ 0,75",
                            "grunty organiczne, IL > 0,75",
                        }));
    auto* naglowek = d->findChild<QLabel*>("naglowek_pozostalych");
    ASSERT_NE(naglowek, nullptr);
    EXPECT_TRUE(naglowek->text().contains("namuł"));
    EXPECT_GT(naglowek->y(), siatka(d)->geometry().bottom());

    d->wybierz(5, 4); // bored, empty
    QMenu* menu = d->findChild<QPushButton*>("kopiuj")->menu();
    ASSERT_NE(menu, nullptr);
    QStringList dostepne;
    for (QAction* a : menu->actions()) {
        EXPECT_NE(a->text(), QString::fromUtf8("wiercony bez iniekcji pod podstawą – wiercony w "
                                               "zawiesinie (bez rury obsadowej)"));
        if (a->isEnabled()) dostepne << a->text();
    }
    EXPECT_EQ(dostepne,
              QStringList({"żelbetowy prefabrykowany – wbijany",
                           "żelbetowy prefabrykowany – wwibrowywany",
                           "żelbetowy prefabrykowany – wpłukiwany (ostatni 1m wbijany)"}));
    menu->actions().front()->trigger();
    EXPECT_EQ(d->tablica().znajdz(5, 4)->klasy, d->tablica().znajdz(2, 1)->klasy);
    EXPECT_EQ(d->tablica().znajdz(5, 4)->zrodlo, "");
    EXPECT_EQ(siatka(d)->item(1, 0)->text(), "1,10");

    // Over a shipped row only after the question.
    d->wybierz(2, 2);
    odpowiedz_ = false;
    d->kopiuj_z(5, 4);
    EXPECT_EQ(pytania_, 1);
    EXPECT_EQ(d->tablica().znajdz(2, 2)->klasy[0].Ss, 0.8);
}

} // namespace
} // namespace vireno::testy
