// The print window: options from setup.ini and the settings window, the fields prefilled
// from the results, the tick rules, the range check, the printer shown, and printing to PDF.

#include "files/ustawienia.hpp"
#include "pomoc.hpp"
#include "ui/dialog_ustawienia.hpp"
#include "ui/dialog_wydruk.hpp"
#include "ui/niepelne_dane.hpp"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

namespace vireno::testy {
namespace {

// The expected names keep the space before the cut: "Biuro on serwer on Ne01:" loses only its last
// "on Ne01:", while "Canon_on_lan" stays whole because its "on" has no spaces around it.
TEST(NazwaDrukarki, ObcietaPrzedOstatnimOn) {
    EXPECT_EQ(nazwa_drukarki("HP LaserJet on LPT1:"), "HP LaserJet ");
    EXPECT_EQ(nazwa_drukarki("Biuro on serwer on Ne01:"), "Biuro on serwer ");
    EXPECT_EQ(nazwa_drukarki("Biuro"), "Biuro");
    EXPECT_EQ(nazwa_drukarki("Canon_on_lan"), "Canon_on_lan");
}

// Adds to OknoTest what every print test needs: computing an example project, opening the print
// window with its message and PDF-file prompts replaced, and lookups of the window's children. The
// three members at the end record what those replacements receive.
class WydrukTest : public OknoTest {
  protected:
    // Opens an example project, switches to the second tab and clicks BitBtn2 there. Every print
    // test needs results, so a project that yields none stops the test at the last ASSERT rather
    // than failing later in the print window.
    void oblicz(const char* przyklad_) {
        ASSERT_TRUE(okno_->otworz_projekt(przyklad(przyklad_)));
        kontrolka<QTabWidget>("PageControl1")->setCurrentIndex(1);
        QTest::mouseClick(kontrolka<QPushButton>("BitBtn2"), Qt::LeftButton);
        ASSERT_NE(okno_->obliczenia(), nullptr);
    }
    // Clicks the main window's print button and finds the print window by name. It then replaces
    // both hooks, so no real message box or file dialog appears. Every request for a PDF name is
    // answered with raport.pdf in the scratch folder.
    DialogWydruk* otworz_wydruk() {
        QTest::mouseClick(kontrolka<QPushButton>("przycisk_drukuj"), Qt::LeftButton);
        auto* d = okno_->findChild<DialogWydruk*>("DialogWydruk");
        EXPECT_NE(d, nullptr);
        if (d) {
            // Each message is kept as "title|text", which is the form the tests match, e.g.
            // "PDF|Nie można zapisać ...".
            d->komunikat = [this](const QString& t, const QString& k) {
                komunikaty_.push_back(t + "|" + k);
            };
            // Counting the questions and keeping each proposed name lets a test tell whether a
            // file was asked for at all, and what name was offered.
            d->wybierz_plik_pdf = [this](const QString& propozycja) {
                ++pytania_o_plik_;
                propozycje_.push_back(propozycja);
                return katalog_.filePath("raport.pdf");
            };
        }
        return d;
    }
    // A missing child is reported with its name but still returns null, so a caller that
    // dereferences the result crashes instead of failing softly.
    template <class T = QWidget> T* w(DialogWydruk* d, const char* nazwa) {
        T* k = d->findChild<T*>(nazwa);
        EXPECT_NE(k, nullptr) << nazwa;
        return k;
    }
    // Index i matches CheckBox(i+1) and PRINT_(i+1) in setup.ini, as the expectations below rely
    // on; ustaw_opcje takes the same order.
    std::array<bool, 5> ticki(DialogWydruk* d) { return d->opcje(); }

    // Filled by the hooks set in otworz_wydruk. Nothing clears them between prints within one
    // test, so counts add up unless a test clears them itself.
    std::vector<QString> komunikaty_;
    int pytania_o_plik_ = 0;
    std::vector<QString> propozycje_;
};

// For a pile group both replacement-foundation options are shown. The range fields start at the
// whole results range: Edit1 holds its start, and Edit2 and Edit3 hold its end.
TEST_F(WydrukTest, GrupaPokazujeOpcjeFundamentuIWypelniaPolaZWynikow) {
    oblicz("grupa_tarcie_negatywne.vrn");
    DialogWydruk* d = otworz_wydruk();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Wydruk wyników"));
    EXPECT_TRUE(d->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(d->isModal());
    EXPECT_TRUE(w(d, "CheckBox2")->isVisible());
    EXPECT_TRUE(w(d, "CheckBox4")->isVisible());
    // The same range the window derives, taken from the computed results, so the test needs no
    // fixed numbers.
    const auto zakres = *przedzial_wynikow(*okno_->obliczenia());
    EXPECT_EQ(w<QLineEdit>(d, "Edit1")->text(), QString::number(zakres.od));
    EXPECT_EQ(w<QLineEdit>(d, "Edit2")->text(), QString::number(zakres.do_));
    EXPECT_EQ(w<QLineEdit>(d, "Edit3")->text(), QString::number(zakres.do_));
    // setup.ini of Source ticks the text part and the graphic page: "Drukuj" can print at once.
    EXPECT_EQ(ticki(d), (std::array<bool, 5>{true, false, false, false, true}));
}

// Hiding CheckBox2 and CheckBox4 for a single pile must not clear them: CheckBox4, ticked before
// pokaz(), is still ticked while hidden.
TEST_F(WydrukTest, PojedynczyPalUkrywaOpcjeFundamentuZachowujacTicki) {
    oblicz("pal_pojedynczy.vrn");
    DialogWydruk* d = otworz_wydruk();
    ASSERT_NE(d, nullptr);
    d->ustaw_opcje({true, true, false, true, false});
    // Hiding and showing again makes pokaz() redo its choice of visible options with the ticks
    // already set.
    d->hide();
    d->pokaz();
    EXPECT_FALSE(w(d, "CheckBox2")->isVisible());
    EXPECT_FALSE(w(d, "CheckBox4")->isVisible());
    EXPECT_TRUE(w<QCheckBox>(d, "CheckBox4")->isChecked());
}

TEST_F(WydrukTest, RegulyZaznaczania) {
    oblicz("pal_pojedynczy.vrn");
    DialogWydruk* d = otworz_wydruk();
    ASSERT_NE(d, nullptr);
    auto* od = w<QLineEdit>(d, "Edit1");
    auto* do_ = w<QLineEdit>(d, "Edit2");
    auto* dlugosc = w<QLineEdit>(d, "Edit3");
    auto* tekst = w<QCheckBox>(d, "CheckBox1");
    auto* porownanie = w<QCheckBox>(d, "CheckBox2");
    auto* grafika = w<QCheckBox>(d, "CheckBox5");
    // The graphic page starts ticked from setup.ini. It is cleared so that the click into Edit3
    // below can be seen to tick it.
    grafika->setChecked(false);

    // Typing into Edit1 ticks the text part. The "x" is refused, so "5x" leaves only "5".
    od->clear();
    QTest::keyClicks(od, "5x");
    EXPECT_TRUE(tekst->isChecked());
    EXPECT_EQ(od->text(), "5"); // digits only
    // A mere click into Edit2 ticks the text part again but leaves the graphic page alone. Only a
    // click into Edit3 ticks CheckBox5.
    tekst->setChecked(false);
    QTest::mouseClick(do_, Qt::LeftButton);
    EXPECT_TRUE(tekst->isChecked());
    EXPECT_FALSE(grafika->isChecked());
    QTest::mouseClick(dlugosc, Qt::LeftButton);
    EXPECT_TRUE(grafika->isChecked());

    // CheckBox2 depends on CheckBox1 both ways: clearing the text part clears it, and ticking it
    // ticks the text part back.
    porownanie->setChecked(true);
    tekst->setChecked(false);
    EXPECT_FALSE(porownanie->isChecked());
    porownanie->setChecked(true);
    EXPECT_TRUE(tekst->isChecked());
}

TEST_F(WydrukTest, BlednyPrzedzialPokazujeNiepelneDaneINicNieDrukuje) {
    oblicz("pal_pojedynczy.vrn");
    DialogWydruk* d = otworz_wydruk();
    ASSERT_NE(d, nullptr);
    const auto zakres = *przedzial_wynikow(*okno_->obliczenia());
    d->ustaw_opcje({true, false, false, false, true});
    w<QLineEdit>(d, "Edit1")->clear();
    // Edit2 lies five past the end of the results and Edit3 one below their start, while Edit1 is
    // empty.
    w<QLineEdit>(d, "Edit2")->setText(QString::number(zakres.do_ + 5));
    w<QLineEdit>(d, "Edit3")->setText(QString::number(zakres.od - 1));
    QTest::mouseClick(w<QPushButton>(d, "BitBtn2"), Qt::LeftButton);
    const QString przedzial = QString::fromUtf8(komunikat_przedzialu_wydruku.data());
    const QString dlugosc = QString::fromUtf8(komunikat_dlugosci_wydruku.data());
    // The expected text has two range lines for the two bad range fields (Edit1 empty, Edit2 past
    // the end) and one length line for Edit3 below the start. All faults are gathered into one
    // message rather than stopping at the first.
    EXPECT_EQ(okno_->okno_niepelne_dane()->tekst(), przedzial + "\n" + przedzial + "\n" + dlugosc);
    EXPECT_TRUE(okno_->okno_niepelne_dane()->isVisible());
    EXPECT_TRUE(d->isVisible());
    // The window stays open and no PDF name is asked for, so nothing is printed.
    EXPECT_EQ(pytania_o_plik_, 0);
}

// Nothing that applies ticked: the print button is disabled instead of closing the window
// without a word. A hidden replacement-foundation option does not count for a single pile.
TEST_F(WydrukTest, BezOpcjiPrzyciskDrukujNieaktywny) {
    // Index 3 alone enables printing for the group project but not for the single pile, where
    // CheckBox4 is hidden. Each of indices 0, 2 and 4 alone enables it.
    struct Przypadek {
        const char* projekt;
        std::array<bool, 5> opcje;
        bool aktywny;
    };
    for (const Przypadek& p :
         {Przypadek{"pal_pojedynczy.vrn", {}, false},
          Przypadek{"pal_pojedynczy.vrn", {false, false, false, true, false}, false},
          Przypadek{"grupa_tarcie_negatywne.vrn", {false, false, false, true, false}, true},
          Przypadek{"pal_pojedynczy.vrn", {false, false, true, false, false}, true},
          Przypadek{"pal_pojedynczy.vrn", {false, false, false, false, true}, true},
          Przypadek{"pal_pojedynczy.vrn", {true, false, false, false, false}, true}}) {
        SCOPED_TRACE(p.projekt);
        oblicz(p.projekt);
        DialogWydruk* d = otworz_wydruk();
        ASSERT_NE(d, nullptr);
        // PDF output means that a print started by mistake would ask for raport.pdf and write it.
        // The check after the loop would then see that file.
        d->drukarka().setOutputFormat(QPrinter::PdfFormat);
        d->ustaw_opcje(p.opcje);
        auto* drukuj = w<QPushButton>(d, "BitBtn2");
        EXPECT_EQ(drukuj->isEnabled(), p.aktywny);
        // Only a disabled button is clicked. The click must neither close the window nor ask for a
        // file.
        if (!p.aktywny) {
            QTest::mouseClick(drukuj, Qt::LeftButton);
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(pytania_o_plik_, 0);
        }
        // Closed so that the next case opens a freshly shown window for its own project.
        d->close();
    }
    EXPECT_FALSE(QFile::exists(katalog_.filePath("raport.pdf")));
}

// The file named in the print dialog is used as it is; the next printing asks, proposing it.
TEST_F(WydrukTest, PlikZOknaDrukarkiBezDrugiegoPytania) {
    oblicz("pal_pojedynczy.vrn");
    DialogWydruk* d = otworz_wydruk();
    ASSERT_NE(d, nullptr);
    const QString wybrany = katalog_.filePath("z_okna.pdf");
    // Replaces the print-dialog hook: it sets PDF output to z_okna.pdf and reports the dialog as
    // accepted, as if the user had named that file there.
    d->wybierz_drukarke = [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(wybrany);
        return true;
    };
    QTest::mouseClick(w<QPushButton>(d, "BitBtn1"), Qt::LeftButton);
    d->ustaw_opcje({false, false, false, false, true});
    QTest::mouseClick(w<QPushButton>(d, "BitBtn2"), Qt::LeftButton);
    EXPECT_EQ(pytania_o_plik_, 0);
    EXPECT_TRUE(QFile::exists(wybrany));
    EXPECT_TRUE(komunikaty_.empty());

    // The name from the print dialog is used up by the first printing. This one asks again,
    // offering that name.
    d->pokaz();
    QTest::mouseClick(w<QPushButton>(d, "BitBtn2"), Qt::LeftButton);
    EXPECT_EQ(pytania_o_plik_, 1);
    EXPECT_EQ(propozycje_, std::vector<QString>{wybrany});
}

// The first PDF save dialog proposes the project's name.
TEST_F(WydrukTest, PlikPdfProponujeNazweProjektu) {
    oblicz("pal_pojedynczy.vrn");
    DialogWydruk* d = otworz_wydruk();
    ASSERT_NE(d, nullptr);
    // Setting PDF output straight on the dialog's printer, with no file name, makes printing ask
    // for one.
    d->drukarka().setOutputFormat(QPrinter::PdfFormat);
    d->ustaw_opcje({false, false, false, false, true});
    QTest::mouseClick(w<QPushButton>(d, "BitBtn2"), Qt::LeftButton);
    ASSERT_EQ(propozycje_.size(), 1u);
    EXPECT_EQ(propozycje_[0], przyklad("pal_pojedynczy.pdf"));
}

TEST_F(WydrukTest, DrukarkaPdfZapisujeWybraneCzesci) {
    oblicz("grupa_tarcie_negatywne.vrn");
    DialogWydruk* d = otworz_wydruk();
    ASSERT_NE(d, nullptr);
    // PDF output with no file name, so the label should show the PDF printer's name and printing
    // must still ask for a file.
    d->wybierz_drukarke = [](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        return true;
    };
    QTest::mouseClick(w<QPushButton>(d, "BitBtn1"), Qt::LeftButton);
    EXPECT_EQ(w<QLabel>(d, "nazwa_drukarki")->text(), drukarka_pdf);
    d->ustaw_opcje({true, false, false, false, false});
    // With Edit2 equal to Edit1 only one length is printed.
    w<QLineEdit>(d, "Edit2")->setText(w<QLineEdit>(d, "Edit1")->text());
    QTest::mouseClick(w<QPushButton>(d, "BitBtn2"), Qt::LeftButton);
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(komunikaty_.empty());
    // Exactly one question, answered with raport.pdf by the fixture's hook, which is the file read
    // below.
    ASSERT_EQ(pytania_o_plik_, 1);
    QProcess pdftotext;
    // pdftotext must be on PATH. With "-layout" it keeps columns on their lines, and "-" sends the
    // text to standard output. The wait allows up to 30 s.
    pdftotext.start("pdftotext", {"-layout", katalog_.filePath("raport.pdf"), "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString tekst = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(tekst.contains(QString::fromUtf8("Wyniki nośności pala")));
    EXPECT_FALSE(tekst.contains(QString::fromUtf8("Wyniki nośności fundamentu zastępczego")));
    // One length: one row numbered 1 in each table.
    EXPECT_FALSE(tekst.contains(QRegularExpression("\\n2 +\\d+,00 ")));
}

// A PDF file that cannot be written is reported as such, with its folder and the system's
// reason, not as a printer fault; the remaining parts are skipped, the window closes, and the
// next printing starts afresh.
TEST_F(WydrukTest, NiezapisywalnyPlikPdfZglaszanyZFolderemIPowodem) {
    oblicz("grupa_tarcie_negatywne.vrn");
    DialogWydruk* d = otworz_wydruk();
    ASSERT_NE(d, nullptr);
    d->drukarka().setOutputFormat(QPrinter::PdfFormat);
    // A folder that does not exist, and a read-only one where permissions bind (not for root).
    std::vector<QString> foldery{katalog_.filePath("brak")};
    const QString tylko_odczyt = katalog_.filePath("tylko_odczyt");
    ASSERT_TRUE(QDir(katalog_.path()).mkdir("tylko_odczyt"));
    ASSERT_TRUE(
        QFile::setPermissions(tylko_odczyt, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Permissions do not bind for root, so the read-only folder is tried only where it really
    // refuses writing.
    if (!QFileInfo(tylko_odczyt).isWritable()) foldery.push_back(tylko_odczyt);
    QString plik;
    // The lambda reads plik by reference, so each pass and the final print answer with the path
    // current at that moment.
    d->wybierz_plik_pdf = [&](const QString&) { return plik; };
    for (const QString& folder : foldery) {
        SCOPED_TRACE(folder.toStdString());
        komunikaty_.clear();
        plik = folder + "/raport.pdf";
        d->pokaz();
        // Set after pokaz() so that all five parts are asked for whatever showing the window does
        // to the ticks.
        d->ustaw_opcje({true, true, true, true, true});
        QTest::mouseClick(w<QPushButton>(d, "BitBtn2"), Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
        ASSERT_EQ(komunikaty_.size(), 1u);
        const QString oczekiwany =
            QString::fromUtf8("PDF|Nie można zapisać pliku raport.pdf w folderze %1: ").arg(folder);
        EXPECT_TRUE(komunikaty_[0].startsWith(oczekiwany)) << komunikaty_[0].toStdString();
        EXPECT_GT(komunikaty_[0].size(), oczekiwany.size() + 1); // the system's reason
        EXPECT_FALSE(QFile::exists(plik));
    }
    QFile::setPermissions(tylko_odczyt,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // komunikaty_ is not cleared here, so a count still at one proves this print added no message.
    // The five options ticked in the loop are still set.
    plik = katalog_.filePath("raport.pdf");
    d->pokaz();
    QTest::mouseClick(w<QPushButton>(d, "BitBtn2"), Qt::LeftButton);
    EXPECT_EQ(komunikaty_.size(), 1u);
    EXPECT_TRUE(QFile::exists(plik));
}

TEST_F(WydrukTest, OknoUstawienPrzestawiaOpcjeWydruku) {
    oblicz("pal_pojedynczy.vrn");
    DialogWydruk* d = otworz_wydruk();
    ASSERT_NE(d, nullptr);
    // Made by the main window and found by object name. otworz() must succeed before its check
    // boxes are used.
    auto* ustawienia = okno_->findChild<DialogUstawienia*>("DialogUstawienia");
    ASSERT_NE(ustawienia, nullptr);
    ASSERT_TRUE(ustawienia->otworz());
    ustawienia->findChild<QCheckBox*>("PRINT_1")->setChecked(false);
    ustawienia->findChild<QCheckBox*>("PRINT_3")->setChecked(true);
    ustawienia->findChild<QCheckBox*>("PRINT_5")->setChecked(true);
    QTest::mouseClick(ustawienia->findChild<QPushButton*>("zapisz_ustawienia"), Qt::LeftButton);
    // PRINT_2 and PRINT_4 keep their setup.ini values. The save reaches the open print window at
    // once, with no wait.
    EXPECT_EQ(ticki(d), (std::array<bool, 5>{false, false, true, false, true}));
}

// Another window's save reaches the print window only when it changes the stored print
// options: the ticks set here for this print survive every other save of the settings.
TEST_F(WydrukTest, OpcjeZapisaneWInnymOknie) {
    oblicz("pal_pojedynczy.vrn");
    DialogWydruk* d = otworz_wydruk();
    ASSERT_NE(d, nullptr);
    // A local change that only a save of the print options may overwrite.
    d->findChild<QCheckBox*>("CheckBox5")->setChecked(false);
    // A second Ustawienia on the same setup.ini, so its saves come from outside the main window's
    // own settings.
    const Ustawienia inne(katalog_.filePath("setup.ini").toStdString());
    inne.zapisz_dir(katalog_.path().toStdString());
    inne.zapisz_nazwe_firmy("Biuro");
    // Gives the print window time to react to the two unrelated saves. The check after it shows
    // the local untick survived.
    QTest::qWait(300);
    EXPECT_EQ(ticki(d), (std::array<bool, 5>{true, false, false, false, false}));
    inne.zapisz_drukuj(3, true);
    // Saving PRINT_3 reloads the stored set as a whole, so PRINT_5 comes back ticked and undoes
    // the local untick of CheckBox5.
    QTRY_COMPARE(ticki(d), (std::array<bool, 5>{true, false, true, false, true}));
}

// The window reads the options when it is made, at its first use.
TEST_F(WydrukTest, OpcjeCzytaneZSetupIni) {
    QFile ini(katalog_.filePath("setup.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    QByteArray tresc = ini.readAll();
    ini.close();
    // A stored 2 for PRINT_4 is not read as ticked. A missing PRINT_5 reads as unticked. Both line
    // endings are covered because the file may use CRLF.
    tresc.replace("PRINT_4=0", "PRINT_4=2");
    tresc.replace("PRINT_5=1\r\n", "");
    tresc.replace("PRINT_5=1\n", "");
    tresc.replace("PRINT_3=0", "PRINT_3=1");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(tresc);
    ini.close();
    oblicz("grupa_tarcie_negatywne.vrn");
    DialogWydruk* d = otworz_wydruk();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(ticki(d), (std::array<bool, 5>{true, false, true, false, false}));
}

} // namespace
} // namespace vireno::testy
