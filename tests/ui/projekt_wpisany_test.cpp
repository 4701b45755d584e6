// Acceptance: a whole project typed into the main window as a user would, computed, saved,
// and its results grid compared cell by cell with the command-line calculator's JSON output
// of the saved file.

#include "files/plik_wspolczynnikow.hpp"
#include "model/grunty.hpp"
#include "model/pal.hpp"
#include "pomoc.hpp"
#include "ui/niepelne_dane.hpp"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

namespace vireno::testy {
namespace {

// One soil layer as the test types it: `kod` is turned into the soil's name by nazwa_gruntu, while
// the other two fields are typed verbatim and so use a comma as the decimal separator.
struct WpisanaWarstwa {
    int kod; // soil catalogue code
    // Typed into grid column 2 and later compared with the layer's H.
    const char* spag;
    // Typed into grid column 3 and later compared with the layer's IDIL.
    const char* idil;
};

// Drives the window only through keys and clicks, then checks the project model and the results
// grid. `robocze_` receives saved projects, apart from the configuration folder `katalog_` that
// OknoTest fills.
class ProjektWpisanyTest : public OknoTest {
  protected:
    // Looked up by name on every call, so it keeps working after the window is recreated.
    QTableView* siatka() { return kontrolka<QTableView>("DBGrid"); }

    void pisz(const char* pole, const QString& tekst) {
        auto* p = kontrolka<QLineEdit>(pole);
        p->setFocus();
        QTest::keyClicks(p, tekst);
    }

    // Clicks the centre of the tab's rectangle, as a user would; index 1 is the tab that holds the
    // calculation.
    void zakladka(int indeks) {
        QTabBar* pasek = kontrolka<QTabWidget>("PageControl1")->tabBar();
        QTest::mouseClick(pasek, Qt::LeftButton, {}, pasek->tabRect(indeks).center());
    }

    // A closed list steps one entry per Down key.
    void wybierz(const char* lista, int indeks) {
        // Down only moves forward, so a list already past `indeks` ends at the assertion instead
        // of stepping back.
        auto* l = kontrolka<QComboBox>(lista);
        l->setFocus();
        while (l->currentIndex() < indeks)
            QTest::keyClick(l, Qt::Key_Down);
        ASSERT_EQ(l->currentIndex(), indeks) << lista;
    }

    // Arrow keys move the current cell one column at a time, in whichever direction is needed.
    void do_kolumny(int kolumna) {
        while (siatka()->currentIndex().column() < kolumna)
            QTest::keyClick(siatka(), Qt::Key_Right);
        while (siatka()->currentIndex().column() > kolumna)
            QTest::keyClick(siatka(), Qt::Key_Left);
    }

    // F2 opens the name's pick list in the cell, F4 drops it down, Down and Enter choose.
    void wybierz_grunt(int kod) {
        // An unknown catalogue code fails here, before the grid is touched.
        const auto nazwa = nazwa_gruntu(kod);
        ASSERT_TRUE(nazwa.has_value());
        do_kolumny(1);
        QTest::keyClick(siatka(), Qt::Key_F2);
        // The pick list is expected as the index widget of the current cell, installed there by
        // F2.
        auto* lista = qobject_cast<QComboBox*>(siatka()->indexWidget(siatka()->currentIndex()));
        ASSERT_NE(lista, nullptr);
        QTest::keyClick(lista, Qt::Key_F4);
        QAbstractItemView* widok = lista->view();
        ASSERT_TRUE(widok->isVisible());
        // The target entry is found by the exact soil name, and Down is pressed from the popup's
        // current row until it reaches that entry.
        const int cel = lista->findText(QString::fromStdString(*nazwa));
        ASSERT_GE(cel, 0);
        while (widok->currentIndex().row() < cel)
            QTest::keyClick(widok, Qt::Key_Down);
        QTest::keyClick(widok, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // The first key opens the cell's editor, the rest go to it; Enter saves.
    void pisz_w_komorce(const QString& tekst) {
        // Unlike pisz_w_siatce, the editor is taken from the cell's index widget rather than the
        // focus widget, so a first key that opens no editor fails the assertion.
        QTest::keyClicks(siatka(), tekst.left(1));
        QWidget* edytor = siatka()->indexWidget(siatka()->currentIndex());
        ASSERT_NE(edytor, nullptr);
        QTest::keyClicks(edytor, tekst.mid(1));
        QTest::keyClick(edytor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // The layers from the surface down; Down on the last layer appends the next one.
    void wpisz_warstwy(std::initializer_list<WpisanaWarstwa> warstwy) {
        // Starts at the first cell. Every layer after the first is preceded by Down, which lands
        // on a row the grid has just appended.
        siatka()->setFocus();
        siatka()->setCurrentIndex(siatka()->model()->index(0, 0));
        bool pierwsza = true;
        for (const WpisanaWarstwa& w : warstwy) {
            if (!pierwsza) QTest::keyClick(siatka(), Qt::Key_Down);
            pierwsza = false;
            wybierz_grunt(w.kod);
            do_kolumny(2);
            pisz_w_komorce(w.spag);
            do_kolumny(3);
            pisz_w_komorce(w.idil);
        }
        // The model is checked after all typing, so a count mismatch means a key went astray on
        // the way into the grid.
        ASSERT_EQ(okno_->projekt().Input.size(), warstwy.size());
        std::size_t i = 0;
        for (const WpisanaWarstwa& w : warstwy) {
            // `i` walks Input in the same order as the initializer list, top layer first.
            const Warstwa& zapisana = okno_->projekt().Input[i++];
            EXPECT_EQ(zapisana.Nazwa, nazwa_gruntu(w.kod));
            EXPECT_EQ(zapisana.H, na_liczbe(w.spag, Separator::przecinek));
            EXPECT_EQ(zapisana.IDIL, na_liczbe(w.idil, Separator::przecinek));
        }
    }

    // Calculation needs the second tab: DBGrid5 must be visible (otherwise Label100's text
    // explains why), the incomplete-data window must stay hidden after BitBtn2, and a calculation
    // object must exist.
    void oblicz() {
        zakladka(1);
        ASSERT_TRUE(kontrolka<QTableView>("DBGrid5")->isVisible())
            << kontrolka<QLabel>("Label100")->text().toStdString();
        QTest::mouseClick(kontrolka<QPushButton>("BitBtn2"), Qt::LeftButton);
        ASSERT_FALSE(okno_->okno_niepelne_dane()->isVisible())
            << okno_->okno_niepelne_dane()->tekst().toStdString();
        ASSERT_NE(okno_->obliczenia(), nullptr);
    }

    // The file dialog hook is replaced by one that returns a fixed path. The menu entry is matched
    // by its exact caption, mnemonic included. The returned name is the window's own, e.g. "grupa"
    // comes back as grupa.vrn.
    QString zapisz_jako(const QString& nazwa) {
        const QString cel = robocze_.filePath(nazwa);
        okno_->pytaj_o_plik_do_zapisu = [cel](const OknoGlowne::DialogPliku&) { return cel; };
        for (QAction* menu : okno_->menuBar()->actions())
            if (menu->text() == "&Plik")
                for (QAction* a : menu->menu()->actions())
                    if (a->text() == "Zapisz &jako ...") a->trigger();
        return okno_->nazwapliku();
    }

    // Every cell of the results grid against the calculator's "output" rows of the saved file,
    // each written as the grid writes it.
    void porownaj_z_kalkulatorem(const QString& projekt) {
        // The calculator reads the saved file with the same setup.ini. The coefficient table is
        // passed only when a test has written one into the configuration folder, as the CFA test
        // does.
        QProcess p;
        QStringList argumenty{projekt, "--json", "--settings", katalog_.filePath("setup.ini")};
        const QString tablica = katalog_.filePath("wspolczynniki_technologiczne.ini");
        if (QFile::exists(tablica)) argumenty << "--coefficients" << tablica;
        p.start(VIRENO_CALC, argumenty);
        ASSERT_TRUE(p.waitForFinished(30000));
        const QJsonObject wynik = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
        // An invalid result prints the calculator's error stream.
        ASSERT_TRUE(wynik.value("valid").toBool()) << p.readAllStandardError().toStdString();
        const QJsonArray wiersze = wynik.value("output").toArray();

        // One results column: its JSON field and the number of decimal places used to format it.
        struct Kolumna {
            const char* pole;
            int miejsca; // -1: the display precision of capacities
        };
        // The order must match the grid's ten columns from left to right, since column k of the
        // model is compared with kolumny[k].
        const Kolumna kolumny[] = {{"Z", 2},   {"Lc", 1},  {"L", 1},   {"Np", -1},   {"Ns", -1},
                                   {"Tn", -1}, {"Nt", -1}, {"Nw", -1}, {"Ntgr", -1}, {"Nwgr", -1}};
        const QAbstractItemModel* m = kontrolka<QTableView>("DBGrid3")->model();
        ASSERT_EQ(m->columnCount(), 10);
        ASSERT_EQ(m->rowCount(), wiersze.size());
        ASSERT_GT(m->rowCount(), 0);
        for (int w = 0; w < m->rowCount(); ++w) {
            const QJsonObject wiersz = wiersze.at(w).toObject();
            for (int k = 0; k < 10; ++k) {
                const QJsonValue x = wiersz.value(kolumny[k].pole);
                // For "Np" and the other capacities, -1 turns into the window's current precision.
                const int miejsca =
                    kolumny[k].miejsca < 0 ? okno_->dokladnosc() : kolumny[k].miejsca;
                // A JSON null is expected to show as an empty cell; every other value is formatted
                // with a comma, as the grid shows it.
                const QString oczekiwany =
                    x.isNull() ? QString()
                               : QString::fromStdString(
                                     liczba_na_tekst(miejsca, x.toDouble(), Separator::przecinek));
                EXPECT_EQ(m->index(w, k).data().toString(), oczekiwany)
                    << "wiersz " << w << ", kolumna " << kolumny[k].pole;
            }
        }
        // The verdict label is compared only when the calculator reports a verdict object.
        const QJsonValue werdykt = wynik.value("verdict");
        if (werdykt.isObject()) {
            EXPECT_EQ(kontrolka<QLabel>("werdykt")->text(),
                      werdykt.toObject().value("text").toString());
        }
    }

    QTemporaryDir robocze_;
};

// A pile group with negative friction in three of five layers and ground water, every field typed
// by hand.
TEST_F(ProjektWpisanyTest, GrupaPaliZTarciemNegatywnym) {
    pisz("Edit11", "Estakada - grupa pali, tarcie negatywne");
    pisz("Edit17", "98.10");
    wpisz_warstwy({{8, "1,5", "0,3"},
                   {22, "3,8", "0"},
                   {21, "5,5", "0,6"},
                   {7, "10", "0,55"},
                   {4, "16", "0,75"}});
    pisz("Edit6", "1");  // fresh fill in the top layer
    pisz("Edit9", "3");  // negative friction in three layers
    pisz("Edit16", "1"); // ground water
    // These options are expected to be selected without any click.
    EXPECT_TRUE(kontrolka<QRadioButton>("RadioButton6")->isChecked());
    EXPECT_TRUE(kontrolka<QRadioButton>("RadioButton10")->isChecked());
    EXPECT_TRUE(kontrolka<QRadioButton>("RadioButton21")->isChecked());

    wybierz("ComboBox1", 1); // prefabricated
    // The technology is chosen by its item data, not by its position in the list.
    wybierz("ComboBox2", kontrolka<QComboBox>("ComboBox2")->findData(1));
    pisz("Edit15", "0,35");
    pisz("Edit5", "0,1");
    pisz("Edit4", "1");
    kliknij(kontrolka<QRadioButton>("RadioButton7"));
    pisz("Edit1", "1,2");
    pisz("Edit12", "3,6");
    pisz("Edit13", "2,4");
    pisz("Edit14", "6");
    EXPECT_TRUE(kontrolka<QRadioButton>("RadioButton14")->isChecked()); // m = 0.9

    zakladka(1);
    EXPECT_TRUE(kontrolka<QRadioButton>("RadioButton15")->isChecked());
    EXPECT_TRUE(kontrolka<QRadioButton>("RadioButton11")->isChecked());
    EXPECT_TRUE(kontrolka<QCheckBox>("CheckBox3")->isChecked());
    oblicz();
    // Column 8 is "Ntgr" in kolumny's order. It is shown for this group and hidden for the single
    // CFA pile.
    EXPECT_FALSE(kontrolka<QTableView>("DBGrid3")->isColumnHidden(8));

    // Saved without an extension; the window adds ".vrn" and names the file in its title.
    const QString plik = zapisz_jako("grupa");
    EXPECT_EQ(plik, robocze_.filePath("grupa.vrn"));
    EXPECT_EQ(okno_->windowTitle(), "Vireno wersja 1.0 - grupa.vrn");
    porownaj_z_kalkulatorem(plik);
}

// A single CFA pile, computed with a coefficient table written into the configuration folder.
TEST_F(ProjektWpisanyTest, PalPojedynczyCfaWPrzedzialeDlugosci) {
    // The office has completed the CFA row of its coefficient table.
    TablicaWspolczynnikow t = wczytaj_tablice(
        QDir(VIRENO_ZRODLO).filePath("wspolczynniki_technologiczne.ini").toStdString());
    // The CFA entry takes the classes of prefabricated technology 1.
    t.znajdz(pal_cfa, 0)->klasy = t.znajdz(pal_prefabrykowany, 1)->klasy;
    zapisz_tablice(katalog_.filePath("wspolczynniki_technologiczne.ini").toStdString(), t);
    // The window is destroyed and rebuilt, so the new one starts over the folder that now holds
    // the table.
    okno_.reset();
    utworz();

    pisz("Edit11", "Hala - pal CFA");
    pisz("Edit17", "102,35");
    wpisz_warstwy({{8, "1,8", "0,4"}, {14, "4,5", "0,35"}, {7, "9", "0,6"}, {6, "15", "0,7"}});
    pisz("Edit16", "3,2");

    // Index 7 is CFA, for which the technology list is hidden.
    wybierz("ComboBox1", 7); // CFA: no technology to choose
    EXPECT_FALSE(kontrolka<QComboBox>("ComboBox2")->isVisible());
    pisz("Edit15", "0,6");
    pisz("Edit5", "0,1");
    pisz("Edit4", "1,5");
    kliknij(kontrolka<QRadioButton>("RadioButton8"));

    zakladka(1);
    kliknij(kontrolka<QRadioButton>("RadioButton12")); // on one pile, m = 0.7
    kliknij(kontrolka<QRadioButton>("RadioButton16"));
    pisz("Edit2", "4");
    pisz("Edit3", "11");
    EXPECT_TRUE(kontrolka<QRadioButton>("RadioButton3")->isChecked());
    oblicz();
    // For a single pile, group column 8 is hidden.
    EXPECT_TRUE(kontrolka<QTableView>("DBGrid3")->isColumnHidden(8));

    porownaj_z_kalkulatorem(zapisz_jako("cfa.vrn"));
}

} // namespace
} // namespace vireno::testy
