// The "Obliczenia" tab and the compute command: derived parameters with overrides, the
// validation window, and the results grid against the command-line calculator.

#include "pomoc.hpp"
#include "engine/tabela.hpp"
#include "ui/model_wynikow.hpp"
#include "ui/niepelne_dane.hpp"

#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QClipboard>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QWheelEvent>

namespace vireno::testy {
namespace {

// The results grid as vireno-calc prints it: rows of cells, the heading row first.
std::vector<QStringList> wyniki_kalkulatora(const QString& projekt) {
    // Runs vireno-calc on the project with a comma separator and the source tree's setup.ini, then
    // turns its standard output into rows of cells. The heading row comes first.
    QProcess p;
    p.start(VIRENO_CALC,
            {projekt, "--separator", ",", "--settings", QDir(VIRENO_ZRODLO).filePath("setup.ini")});
    // EXPECT rather than ASSERT, so a run past 30 s is recorded as a failure but whatever output
    // was read is still parsed. Empty output yields an empty vector, which the caller's size check
    // then rejects.
    EXPECT_TRUE(p.waitForFinished(30000));
    std::vector<QStringList> wiersze;
    for (const QString& linia : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
        // Reading stops at the first blank line, so only the first block of the print is used and
        // anything after it is ignored.
        if (linia.trimmed().isEmpty()) break;
        // Splitting on single spaces while skipping empty parts treats any run of padding spaces
        // as one separator, e.g. "L    Nt" gives {"L", "Nt"}. A cell that holds a space would
        // therefore split into two.
        wiersze.push_back(linia.split(' ', Qt::SkipEmptyParts));
    }
    return wiersze;
}

// Shared helpers for the tests below. oblicz opens an example, moves PageControl1 to index 1 and
// clicks BitBtn2 there, the same way the other tests start a calculation.
class ObliczeniaTest : public OknoTest {
  protected:
    void oblicz(const char* przyklad_) {
        // An ASSERT in a void helper only returns from the helper, so the calling test goes on
        // even if the project did not open.
        ASSERT_TRUE(okno_->otworz_projekt(przyklad(przyklad_)));
        kontrolka<QTabWidget>("PageControl1")->setCurrentIndex(1);
        QTest::mouseClick(kontrolka<QPushButton>("BitBtn2"), Qt::LeftButton);
    }
    // Looks DBGrid3 up again on every call, so it always gives the grid that is current at that
    // moment.
    QTableView* wyniki() { return kontrolka<QTableView>("DBGrid3"); }

    // Every visible column of the grid, heading and cells, equals the calculator's print.
    void porownaj_z_kalkulatorem(const char* przyklad_) {
        // Runs the calculator on the same example file that was opened in the window, so both
        // sides work from identical input.
        const auto oczekiwane = wyniki_kalkulatora(przyklad(przyklad_));
        // At least one data row must follow the heading. Otherwise the loop below would compare
        // nothing.
        ASSERT_GT(oczekiwane.size(), 1u);
        const QAbstractItemModel* m = wyniki()->model();
        // The print has one extra line, the heading, so the grid must have exactly one row fewer.
        ASSERT_EQ(m->rowCount(), static_cast<int>(oczekiwane.size()) - 1);
        QStringList naglowki;
        std::vector<int> kolumny;
        for (int k = 0; k < m->columnCount(); ++k) {
            // Hidden columns are left out. kolumny keeps the model indices of the visible columns,
            // so the heading check and the cell check use the same set.
            if (wyniki()->isColumnHidden(k)) continue;
            kolumny.push_back(k);
            // Only the first line of a multi-line heading is compared: a heading "A\nB" counts as
            // "A".
            naglowki << m->headerData(k, Qt::Horizontal).toString().section('\n', 0, 0);
        }
        EXPECT_EQ(naglowki, oczekiwane[0]);
        for (int w = 0; w < m->rowCount(); ++w) {
            QStringList komorki;
            for (int k : kolumny)
                komorki << m->index(w, k).data().toString();
            EXPECT_EQ(komorki, oczekiwane[static_cast<std::size_t>(w) + 1]) << "wiersz " << w;
        }
    }
};

// For a single pile the calculation switches PageControl1 to index 2 and PageControl2 to index 1,
// and hides grid columns 8 and 9. The group test below expects those two columns shown.
TEST_F(ObliczeniaTest, PalPojedynczyJakWKalkulatorze) {
    oblicz("pal_pojedynczy.vrn");
    ASSERT_NE(okno_->obliczenia(), nullptr);
    EXPECT_FALSE(okno_->okno_niepelne_dane()->isVisible());
    EXPECT_EQ(kontrolka<QTabWidget>("PageControl1")->currentIndex(), 2);
    EXPECT_EQ(kontrolka<QTabWidget>("PageControl2")->currentIndex(), 1);
    EXPECT_TRUE(wyniki()->isVisible());
    EXPECT_TRUE(wyniki()->isColumnHidden(8));
    EXPECT_TRUE(wyniki()->isColumnHidden(9));
    porownaj_z_kalkulatorem("pal_pojedynczy.vrn");

    // The last length is current and its verdict is shown.
    EXPECT_EQ(wyniki()->currentIndex().row(), wyniki()->model()->rowCount() - 1);
    // Decimals are written with a comma. The last row here is L = 13 m, and rows go up by one
    // metre from 1 m, as rows 0 and 1 show further down.
    EXPECT_EQ(kontrolka<QLabel>("werdykt")->text(), "POPRAWNA DŁUGOŚĆ PALA L=13,00 m");
    EXPECT_EQ(kontrolka<QLabel>("wzor_Nt")->text(), "Nt = m·(Np+Ns)+Tn, Tn ≤ 0");
    EXPECT_FALSE(kontrolka<QLabel>("wzor_Ntgr")->isVisible());

    // The charts are drawn over the profile.
    for (const char* obraz : {"Image1", "Image2", "Image3"}) {
        // Every chart label must hold a pixmap of exactly 420 × 540.
        const QImage i = kontrolka<QLabel>(obraz)->pixmap().toImage();
        ASSERT_FALSE(i.isNull()) << obraz;
        EXPECT_EQ(i.size(), QSize(420, 540)) << obraz;
    }

    // A passing length keeps a black verdict. Its grid row has no ForegroundRole, an invalid
    // QVariant, so the view draws it in the default colour.
    EXPECT_EQ(kontrolka<QLabel>("werdykt")->palette().color(QPalette::WindowText), Qt::black);
    const auto kolor = [this](int w) {
        return wyniki()->model()->index(w, 0).data(Qt::ForegroundRole);
    };
    EXPECT_FALSE(kolor(wyniki()->model()->rowCount() - 1).isValid());

    // The shortest pile fails the embedment condition: its row is red, its verdict too.
    wyniki()->setCurrentIndex(wyniki()->model()->index(0, 0));
    // Choosing row 0 changes the verdict label to match the chosen row.
    EXPECT_EQ(kontrolka<QLabel>("werdykt")->text(), "NIEPOPRAWNA DŁUGOŚĆ PALA L=1,00 m");
    EXPECT_EQ(kontrolka<QLabel>("werdykt")->palette().color(QPalette::WindowText), Qt::red);
    ASSERT_TRUE(kolor(0).isValid());
    EXPECT_EQ(kolor(0).value<QBrush>().color(), Qt::red);

    // The wheel steps the current row, never beyond the ends.
    const auto kolko = [this](int krok) {
        // Sends a wheel event at (20, 40) in the viewport. A positive angleDelta y means the wheel
        // turned up, a negative one down, in steps of 120 per notch.
        QWheelEvent e(QPointF(20, 40), wyniki()->viewport()->mapToGlobal(QPointF(20, 40)), QPoint(),
                      QPoint(0, krok), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(wyniki()->viewport(), &e);
    };
    // One notch up while on row 0 leaves the current row at 0: it is clamped and does not wrap.
    kolko(120);
    EXPECT_EQ(wyniki()->currentIndex().row(), 0);
    // One notch down moves to row 1, and the verdict follows: L=2,00 m.
    kolko(-120);
    EXPECT_EQ(wyniki()->currentIndex().row(), 1);
    EXPECT_TRUE(kontrolka<QLabel>("werdykt")->text().endsWith("L=2,00 m"));
}

// For a pile group, columns 8 and 9 are shown, together with the group formula label and Uwaga3.
TEST_F(ObliczeniaTest, GrupaPaliPokazujeKolumnyGrupy) {
    oblicz("grupa_tarcie_negatywne.vrn");
    ASSERT_NE(okno_->obliczenia(), nullptr);
    EXPECT_FALSE(wyniki()->isColumnHidden(8));
    EXPECT_FALSE(wyniki()->isColumnHidden(9));
    porownaj_z_kalkulatorem("grupa_tarcie_negatywne.vrn");
    EXPECT_TRUE(kontrolka<QLabel>("wzor_Ntgr")->isVisible());
    EXPECT_TRUE(kontrolka<QLabel>("Uwaga3")->isVisible());
}

// F9 computes from any page, through the "Obliczenia" page's check and derivation; Ctrl+P then
// opens the print window. With a required capacity the line of the capacity used stands under
// the verdict: the required capacity over the length's own, as the grid shows it.
TEST_F(ObliczeniaTest, KlawiszeF9ICtrlPIWykorzystanieNosnosci) {
    // Edit7 is the required capacity on page 0. Focus is moved to the tab widget before F9, so the
    // key is pressed away from the field that was being typed in.
    ASSERT_TRUE(okno_->otworz_projekt(przyklad("pal_pojedynczy.vrn")));
    auto* strony = kontrolka<QTabWidget>("PageControl1");
    strony->setCurrentIndex(0);
    auto* wymagana = kontrolka<QLineEdit>("Edit7");
    wymagana->setFocus();
    QTest::keyClicks(wymagana, "500");
    strony->setFocus();
    QTest::keyClick(strony, Qt::Key_F9);
    ASSERT_NE(okno_->obliczenia(), nullptr);
    // F9 pressed on page 0 still ends on the results page, index 2.
    EXPECT_EQ(strony->currentIndex(), 2);
    ASSERT_EQ(wyniki()->model()->rowCount(), 1);
    // n is the Ntgr of the only visible result row. The grid's Nt column must show it with two
    // decimals.
    const double n = wartosc(okno_->obliczenia()->Output.widoczne().front().Ntgr);
    EXPECT_EQ(wyniki()->model()->index(0, kol_Nt).data().toString().toStdString(),
              liczba_na_tekst(2, n, Separator::przecinek));
    // Capacity used is 500 / n × 100 with one decimal. For example, n = 1000 gives "500,00 kN /
    // 1000,00 kN = 50,0 % (Nt)".
    EXPECT_EQ(kontrolka<QLabel>("wykorzystanie")->text().toStdString(),
              "Wykorzystanie nośności: 500,00 kN / " + liczba_na_tekst(2, n, Separator::przecinek) +
                  " kN = " + liczba_na_tekst(1, 500 / n * 100, Separator::przecinek) + " % (Nt)");

    // The print dialog does not exist before Ctrl+P, so this findChild also checks that it is
    // created when the shortcut is used.
    EXPECT_EQ(okno_->findChild<QDialog*>("DialogWydruk"), nullptr);
    wyniki()->setFocus();
    QTest::keyClick(wyniki(), Qt::Key_P, Qt::ControlModifier);
    auto* wydruk = okno_->findChild<QDialog*>("DialogWydruk");
    ASSERT_NE(wydruk, nullptr);
    EXPECT_TRUE(wydruk->isVisible());
    wydruk->close();
}

// Ctrl+C copies the selected rows with their headings, Ctrl+A then Ctrl+C the whole grid, as
// tab-separated lines of exactly the visible cells.
TEST_F(ObliczeniaTest, KopiowanieWierszyZNaglowkami) {
    // Both examples are checked, so the test covers the single-pile column set and the wider group
    // column set.
    for (const char* przyklad_ : {"pal_pojedynczy.vrn", "grupa_tarcie_negatywne.vrn"}) {
        oblicz(przyklad_);
        QTableView* s = wyniki();
        const QAbstractItemModel* m = s->model();
        // More than three rows are needed, so that the selected rows 1 and 2 and the last row are
        // three distinct lines.
        ASSERT_GT(m->rowCount(), 3) << przyklad_;
        QStringList naglowki;
        std::vector<int> kolumny;
        for (int k = 0; k < m->columnCount(); ++k) {
            if (s->isColumnHidden(k)) continue;
            kolumny.push_back(k);
            // Here a multi-line heading is joined with a space, not cut to its first line as in
            // porownaj_z_kalkulatorem, so each heading copies whole on one line.
            naglowki << m->headerData(k, Qt::Horizontal).toString().replace('\n', ' ');
        }
        const auto linia = [&](int w) {
            QStringList komorki;
            for (int k : kolumny)
                komorki << m->index(w, k).data().toString();
            return komorki.join('\t');
        };

        s->setFocus();
        // Clears any earlier selection, so that only rows 1 and 2 end up selected.
        s->selectionModel()->clear();
        QTest::mouseClick(s->viewport(), Qt::LeftButton, {},
                          s->visualRect(m->index(1, 0)).center());
        // A Shift-click after a plain click selects the range from row 1 to row 2.
        QTest::mouseClick(s->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          s->visualRect(m->index(2, 0)).center());
        QTest::keyClick(s, Qt::Key_C, Qt::ControlModifier);
        // Every line, the heading line included, ends in "\n".
        EXPECT_EQ(QApplication::clipboard()->text(),
                  naglowki.join('\t') + "\n" + linia(1) + "\n" + linia(2) + "\n")
            << przyklad_;

        QTest::keyClick(s, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(s, Qt::Key_C, Qt::ControlModifier);
        // Because of the trailing newline, splitting leaves an empty last element. With 13 rows
        // that gives 1 + 13 + 1 = 15 parts.
        const QStringList wszystkie = QApplication::clipboard()->text().split('\n');
        ASSERT_EQ(wszystkie.size(), m->rowCount() + 2) << przyklad_; // headings, rows, end
        EXPECT_EQ(wszystkie.front(), naglowki.join('\t'));
        // The heading sits at index 0 and row r at index r + 1, so index rowCount holds the last
        // row.
        EXPECT_EQ(wszystkie[static_cast<qsizetype>(m->rowCount())], linia(m->rowCount() - 1));
    }
}

// A refused calculation puts the focus on the input of its first message, on that input's
// tab, highlighted until it is changed; so does a number that does not convert.
TEST_F(ObliczeniaTest, BladWskazujeSwojePole) {
    // The background colour that marks an input at fault.
    const QColor bledne(255, 214, 214);
    auto* zakladki = kontrolka<QTabWidget>("PageControl1");
    // Always starts from tab 1 before clicking compute, and returns the messages gathered by
    // komunikaty, so each call checks that the tab is switched away to the faulty input.
    const auto policz = [&] {
        zakladki->setCurrentIndex(1);
        return komunikaty(
            [&] { QTest::mouseClick(kontrolka<QPushButton>("BitBtn2"), Qt::LeftButton); });
    };

    // A new project's first message is about its (empty) layer: the layer grid.
    policz();
    // A new project's first message points at the layer grid, which lives on tab 0.
    EXPECT_EQ(zakladki->currentIndex(), 0);
    EXPECT_EQ(okno_->focusWidget(), kontrolka("DBGrid"));

    ASSERT_TRUE(okno_->otworz_projekt(przyklad("pal_pojedynczy.vrn")));
    auto* srednica = kontrolka<QLineEdit>("Edit15");
    srednica->clear();
    policz();
    EXPECT_EQ(zakladki->currentIndex(), 0);
    EXPECT_EQ(okno_->focusWidget(), srednica);
    // The highlight is set on the palette's Base role, the field's background.
    EXPECT_EQ(srednica->palette().color(QPalette::Base), bledne);
    QTest::keyClicks(srednica, "0,4");
    // Typing into the field removes the highlight, even before anything is computed again.
    EXPECT_NE(srednica->palette().color(QPalette::Base), bledne);

    // A lone minus passes the signed field's filter but is no number.
    auto* teren = kontrolka<QLineEdit>("Edit17");
    teren->clear();
    // The field's filter accepts a lone "-", so the fault only appears when the text is converted
    // to a number.
    QTest::keyClicks(teren, "-");
    const QStringList bledy = policz();
    ASSERT_EQ(bledy.size(), 1);
    // The one message quotes the text it failed on: '-'.
    EXPECT_TRUE(bledy[0].contains("'-'")) << bledy[0].toStdString();
    EXPECT_EQ(okno_->focusWidget(), teren);
    EXPECT_EQ(teren->palette().color(QPalette::Base), bledne);
}

// With a new project, computing is refused and no results exist. The window lists every message,
// one per line, in this order.
TEST_F(ObliczeniaTest, NowyProjektPokazujeKomunikatyWalidacji) {
    auto* strony = kontrolka<QTabWidget>("PageControl1");
    strony->setCurrentIndex(1);
    QTest::mouseClick(kontrolka<QPushButton>("BitBtn2"), Qt::LeftButton);
    EXPECT_EQ(okno_->obliczenia(), nullptr);
    OknoNiepelneDane* okno = okno_->okno_niepelne_dane();
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(okno->windowTitle(), "Niepełne dane");
    EXPECT_EQ(okno->tekst(), "Błędne parametry podłoża gruntowego.\n"
                             "Określ rodzaj pala.\n"
                             "Określ średnicę pala/długość boku pala.\n"
                             "Określ sposób obliczeń nośności pala (pal pojedynczy/grupa pali).\n"
                             "Określ na ilu palach oparty jest fundament palowy.\n"
                             "Określ długość pala w zwieńczeniu.\n"
                             "Określ rzędną spodu zwieńczenia pala.");
    // Tab 0 is where the first named input, the layer grid, lives.
    EXPECT_EQ(strony->currentIndex(), 0); // at the first input named: the layer grid
    okno->close();
}

TEST_F(ObliczeniaTest, NadpisanyParametrIPrzywrocenieNormowych) {
    ASSERT_TRUE(okno_->otworz_projekt(przyklad("pal_pojedynczy.vrn")));
    kontrolka<QTabWidget>("PageControl1")->setCurrentIndex(1);
    auto* siatka = kontrolka<QTableView>("DBGrid5");
    ASSERT_TRUE(siatka->isVisible());
    // Row 1 column 4 of DBGrid5 is the q of layer 2. Its value in the standard is kept so that
    // restoring it can be checked.
    EXPECT_EQ(kontrolka<QLabel>("Label100")->text(), "Parametry gruntu i pala");
    auto* przywroc = kontrolka<QPushButton>("przycisk_przywroc");
    // The restore button stays hidden until some value has been typed over.
    EXPECT_FALSE(przywroc->isVisible());
    const auto q = okno_->projekt().Input[1].Q;
    ASSERT_TRUE(q.has_value());

    siatka->setFocus();
    siatka->setCurrentIndex(siatka->model()->index(1, 4)); // q of layer 2
    pisz_w_siatce(siatka, "1234", Qt::Key_Tab);
    EXPECT_EQ(okno_->projekt().Input[1].Q, 1234.0);
    // ZmianaQ = 1 marks q as set by the user instead of derived.
    EXPECT_EQ(okno_->projekt().Input[1].ZmianaQ, 1);
    EXPECT_EQ(siatka->currentIndex().row(), 1); // Tab saves and stays
    EXPECT_TRUE(przywroc->isVisible());
    // The typed-over value stands out from the standard's values beside it.
    const auto znak = [&](int wiersz, int rola) {
        return siatka->model()->index(wiersz, 4).data(rola);
    };
    // Only the overridden cell is bold, has the tooltip and has a foreground colour. Row 0 keeps
    // its default look.
    EXPECT_TRUE(znak(1, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(znak(1, Qt::ToolTipRole).toString(), "Wartość przyjęta przez projektanta");
    EXPECT_TRUE(znak(1, Qt::ForegroundRole).isValid());
    EXPECT_FALSE(znak(0, Qt::FontRole).isValid());
    EXPECT_FALSE(znak(0, Qt::ForegroundRole).isValid());

    // Opening the tab again keeps the typed value.
    kontrolka<QTabWidget>("PageControl1")->setCurrentIndex(0);
    kontrolka<QTabWidget>("PageControl1")->setCurrentIndex(1);
    EXPECT_EQ(okno_->projekt().Input[1].Q, 1234.0);

    // Restoring brings back the saved q, clears the marker, the bold font and the button, and
    // stays on tab 1.
    QTest::mouseClick(przywroc, Qt::LeftButton);
    EXPECT_EQ(okno_->projekt().Input[1].Q, q);
    EXPECT_NE(okno_->projekt().Input[1].ZmianaQ, 1);
    EXPECT_FALSE(znak(1, Qt::FontRole).isValid());
    EXPECT_FALSE(przywroc->isVisible());
    EXPECT_EQ(kontrolka<QTabWidget>("PageControl1")->currentIndex(), 1);
}

// Ctrl+Z undoes every edit of the inputs, newest first, Ctrl+Y redoes it: typing in a field
// (one step for the whole word), a deleted layer, a typed-over parameter.
TEST_F(ObliczeniaTest, CofnijIPonowZmianyDanych) {
    ASSERT_TRUE(okno_->otworz_projekt(przyklad("pal_pojedynczy.vrn")));
    const Projekt wczytany = okno_->projekt();
    auto* zakladki = kontrolka<QTabWidget>("PageControl1");
    auto* tytul = kontrolka<QLineEdit>("Edit11");
    tytul->setFocus();
    // Moves the cursor to the end without selecting, so " B" is added to the title instead of
    // replacing it.
    tytul->end(false);
    QTest::keyClicks(tytul, " B");
    const std::string nowy_tytul = wczytany.FILE_TITLE + " B";
    ASSERT_EQ(okno_->projekt().FILE_TITLE, nowy_tytul);

    auto* dane = kontrolka<QTableView>("DBGrid");
    // Selects layer row 1 so that the delete button removes exactly one layer.
    dane->setCurrentIndex(dane->model()->index(1, 1));
    QTest::mouseClick(kontrolka<QPushButton>("przycisk_usun_warstwe"), Qt::LeftButton);
    ASSERT_EQ(okno_->projekt().Input.size(), wczytany.Input.size() - 1);

    zakladki->setCurrentIndex(1);
    auto* parametry = kontrolka<QTableView>("DBGrid5");
    parametry->setFocus();
    parametry->setCurrentIndex(parametry->model()->index(1, 4)); // q of layer 2
    pisz_w_siatce(parametry, "1234", Qt::Key_Tab);
    ASSERT_EQ(okno_->projekt().Input[1].Q, 1234.0);

    // Focus is put back on the parameter grid before every key, so each shortcut goes to the same
    // widget.
    const auto klawisz = [&](Qt::Key k) {
        parametry->setFocus();
        QTest::keyClick(parametry, k, Qt::ControlModifier);
    };
    // The first undo reverts the newest edit, the typed-over q, and the layer stays deleted.
    klawisz(Qt::Key_Z);
    EXPECT_NE(okno_->projekt().Input[1].Q, 1234.0);
    EXPECT_NE(okno_->projekt().Input[1].ZmianaQ, 1);
    EXPECT_EQ(okno_->projekt().Input.size(), wczytany.Input.size() - 1);
    klawisz(Qt::Key_Z);
    EXPECT_EQ(okno_->projekt().Input.size(), wczytany.Input.size());
    EXPECT_EQ(okno_->projekt().FILE_TITLE, nowy_tytul);
    // The third undo takes back both typed characters at once, which leaves the project equal to
    // the file as loaded.
    klawisz(Qt::Key_Z);
    EXPECT_TRUE(okno_->projekt() == wczytany);
    EXPECT_EQ(tytul->text().toStdString(), wczytany.FILE_TITLE);

    // Three redos apply the edits again in their first order, so all three are back.
    klawisz(Qt::Key_Y);
    klawisz(Qt::Key_Y);
    klawisz(Qt::Key_Y);
    EXPECT_EQ(okno_->projekt().FILE_TITLE, nowy_tytul);
    EXPECT_EQ(okno_->projekt().Input.size(), wczytany.Input.size() - 1);
    EXPECT_EQ(okno_->projekt().Input[1].Q, 1234.0);
    EXPECT_EQ(okno_->projekt().Input[1].ZmianaQ, 1);

    // A project opened starts with nothing to undo.
    ASSERT_TRUE(okno_->otworz_projekt(przyklad("pal_pojedynczy.vrn")));
    // Reopening starts a new history, so Ctrl+Z changes nothing.
    klawisz(Qt::Key_Z);
    EXPECT_TRUE(okno_->projekt() == wczytany);
}

TEST_F(ObliczeniaTest, TarcieNegatywneEdytowalneTylkoWWarstwachObjetych) {
    ASSERT_TRUE(okno_->otworz_projekt(przyklad("grupa_tarcie_negatywne.vrn")));
    kontrolka<QTabWidget>("PageControl1")->setCurrentIndex(1);
    auto* siatka = kontrolka<QTableView>("DBGrid5");
    const int n = static_cast<int>(okno_->projekt().Input.size());
    // An empty NEGATIVE_FRICTION_NO counts as no covered layers.
    const int objete = okno_->projekt().NEGATIVE_FRICTION_NO.empty()
                           ? 0
                           : std::stoi(okno_->projekt().NEGATIVE_FRICTION_NO);
    ASSERT_GT(objete, 0);
    for (int w = 0; w < n; ++w) {
        const bool edytowalne =
            siatka->model()->flags(siatka->model()->index(w, 6)) & Qt::ItemIsEditable;
        // A cell in column 6 is editable only in the covered layers and never in the last layer.
        // For example, n = 4 and objete = 4 allows rows 0 to 2.
        EXPECT_EQ(edytowalne, w < objete && w < n - 1) << "warstwa " << w + 1;
    }
    const auto tn = okno_->projekt().Input[static_cast<std::size_t>(n - 1)].Tn;
    siatka->setFocus();
    siatka->setCurrentIndex(siatka->model()->index(n - 1, 6));
    // Typing into the last layer's locked cell must leave its Tn unchanged.
    pisz_w_siatce(siatka, "55");
    EXPECT_EQ(okno_->projekt().Input[static_cast<std::size_t>(n - 1)].Tn, tn);
}

} // namespace
} // namespace vireno::testy
