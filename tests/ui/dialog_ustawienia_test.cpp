/*
 * Checks the settings dialog against a scratch setup.ini: what it shows from each key, what it
 * writes back, and which callbacks it fires. `utworz` builds a new file, reader and dialog for
 * each case and calls `otworz`, which loads the controls. Saving goes through the real button; the
 * written keys are then read back through the same `Ustawienia`. The `blad`, `zastosuj_dokladnosc`
 * and `zastosuj` hooks are recorded, so a test can tell whether the precision and the full new
 * settings were handed on.
 */
#include "dialog_pomoc.hpp"
#include "ui/dialog_ustawienia.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <optional>

namespace vireno::testy {
namespace {

class UstawieniaTest : public ::testing::Test {
  protected:
    // Rebuilds all three objects, so a loop can start each case from its own file contents and
    // separator.
    void utworz(const QByteArray& tresc, Separator sep = Separator::przecinek) {
        plik_ = std::make_unique<PlikUstawien>(tresc);
        ustawienia_ = std::make_unique<Ustawienia>(plik_->sciezka().toStdString());
        dialog_ = std::make_unique<DialogUstawienia>(*ustawienia_, sep);
        dialog_->blad = [this](const QString& t) { bledy_.push_back(t); };
        dialog_->zastosuj_dokladnosc = [this](int n) { dokladnosc_ = n; };
        dialog_->zastosuj = [this](const NoweUstawienia& u) { nowe_ = u; };
        ASSERT_TRUE(dialog_->otworz());
    }
    template <class T = QWidget> T* k(const char* nazwa) {
        return kontrolka<T>(dialog_.get(), nazwa);
    }
    void zapisz() { QTest::mouseClick(k<QPushButton>("zapisz_ustawienia"), Qt::LeftButton); }
    // The "?" default tells a missing key apart from a key stored empty.
    std::string klucz(const char* nazwa) {
        return ustawienia_->czytaj_tekst("USTAWIENIA", nazwa, "?");
    }

    std::unique_ptr<PlikUstawien> plik_;
    std::unique_ptr<Ustawienia> ustawienia_;
    std::unique_ptr<DialogUstawienia> dialog_;
    std::vector<QString> bledy_;
    // Both stay empty until the matching hook fires, so "not applied" can be checked directly.
    std::optional<int> dokladnosc_;
    std::optional<NoweUstawienia> nowe_;
};

// With no keys the dialog offers precision 0 and a factor of 0,90. Saving stores the factor with a
// dot and closes the window.
TEST_F(UstawieniaTest, WithoutKeysOffersNoDecimalsAndTheDefaultFactor) {
    utworz("[USTAWIENIA]\r\n");
    EXPECT_EQ(k<QSpinBox>("PRECISION")->value(), 0);
    EXPECT_EQ(k<QLineEdit>("FAC_Q_T")->text(), "0,90");
    for (const char* n : {"PRINT_1", "PRINT_2", "PRINT_3", "PRINT_4", "PRINT_5", "ANALYSIS"})
        EXPECT_FALSE(k<QCheckBox>(n)->isChecked()) << n;
    zapisz();
    EXPECT_EQ(klucz("PRECISION"), "0");
    EXPECT_EQ(klucz("FAC_Q_T"), "0.90");
    EXPECT_EQ(dokladnosc_, 0);
    ASSERT_TRUE(nowe_);
    EXPECT_EQ(nowe_->dokladnosc, 0);
    EXPECT_DOUBLE_EQ(nowe_->wsp_q_t, 0.9);
    EXPECT_FALSE(dialog_->isVisible());
}

TEST_F(UstawieniaTest, StoredValuesAreShownEachBoxByItsOwnKey) {
    utworz("[USTAWIENIA]\r\nPRECISION=1\r\nFAC_Q_T=0.85\r\nPRINT_1=0\r\nPRINT_2=1\r\nPRINT_3=1\r\n"
           "PRINT_4=2\r\nPRINT_5=1\r\nANALYSIS=1\r\n");
    EXPECT_EQ(k<QSpinBox>("PRECISION")->value(), 1);
    EXPECT_EQ(k<QLineEdit>("FAC_Q_T")->text(), "0,85");
    EXPECT_FALSE(k<QCheckBox>("PRINT_1")->isChecked());
    EXPECT_TRUE(k<QCheckBox>("PRINT_2")->isChecked());
    EXPECT_TRUE(k<QCheckBox>("PRINT_3")->isChecked());
    // The stored value 2 leaves the box unticked, so only 1 ticks a box.
    EXPECT_FALSE(k<QCheckBox>("PRINT_4")->isChecked()); // only 1 counts as on
    EXPECT_TRUE(k<QCheckBox>("PRINT_5")->isChecked());
    EXPECT_TRUE(k<QCheckBox>("ANALYSIS")->isChecked());
}

// All four combinations of typed separator and dialog separator show the factor with the dialog's
// separator and store it as "0.85".
TEST_F(UstawieniaTest, MaterialFactorIsStoredWithADotWhicheverSeparatorWasTyped) {
    for (const char* wpisane : {"0,85", "0.85"}) {
        for (Separator sep : {Separator::przecinek, Separator::kropka}) {
            utworz("[USTAWIENIA]\r\n", sep);
            wpisz(k<QLineEdit>("FAC_Q_T"), wpisane);
            EXPECT_EQ(k<QLineEdit>("FAC_Q_T")->text(),
                      sep == Separator::przecinek ? "0,85" : "0.85");
            zapisz();
            EXPECT_EQ(klucz("FAC_Q_T"), "0.85") << wpisane;
            ASSERT_TRUE(nowe_);
            EXPECT_DOUBLE_EQ(nowe_->wsp_q_t, 0.85);
        }
    }
}

// Ticking the comparison print ticks the results print too, and unticking results clears
// comparison. The final state is both on, which is what gets stored and passed on.
TEST_F(UstawieniaTest, ComparisonPrintTakesTheResultsPrintWithIt) {
    utworz("[USTAWIENIA]\r\n");
    auto* wyniki = k<QCheckBox>("PRINT_1");
    auto* porownanie = k<QCheckBox>("PRINT_2");
    kliknij(porownanie);
    EXPECT_TRUE(wyniki->isChecked());
    kliknij(wyniki);
    EXPECT_FALSE(porownanie->isChecked());
    kliknij(porownanie);
    kliknij(k<QCheckBox>("ANALYSIS"));
    zapisz();
    EXPECT_EQ(klucz("PRINT_1"), "1");
    EXPECT_EQ(klucz("PRINT_2"), "1");
    EXPECT_EQ(klucz("PRINT_3"), "0");
    EXPECT_EQ(klucz("ANALYSIS"), "1");
    ASSERT_TRUE(nowe_);
    EXPECT_EQ(nowe_->drukuj, (std::array<bool, 5>{true, true, false, false, false}));
    EXPECT_TRUE(nowe_->analiza);
}

// An empty factor is stored empty along with the other edits. Precision is still applied, but the
// error stops the new settings from being passed on and keeps the dialog open.
TEST_F(UstawieniaTest, EmptyFactorIsStoredEmptyAndKeepsTheWindowOpen) {
    utworz("[USTAWIENIA]\r\nPRECISION=2\r\nFAC_Q_T=0.90\r\n");
    k<QSpinBox>("PRECISION")->setValue(1);
    k<QLineEdit>("FAC_Q_T")->clear();
    kliknij(k<QCheckBox>("PRINT_3"));
    zapisz();
    EXPECT_EQ(klucz("PRECISION"), "1");
    EXPECT_EQ(klucz("FAC_Q_T"), "");
    EXPECT_EQ(klucz("PRINT_3"), "1");
    EXPECT_EQ(dokladnosc_, 1); // applied before the conversion
    EXPECT_FALSE(nowe_);       // the rest is not
    EXPECT_EQ(bledy_.size(), 1u);
    EXPECT_TRUE(dialog_->isVisible());
    // Reopened, the empty factor shows empty instead of failing.
    ASSERT_TRUE(dialog_->otworz());
    EXPECT_EQ(k<QLineEdit>("FAC_Q_T")->text(), "");
}

// Closing without saving writes nothing and applies nothing; reopening reloads the stored
// precision 2.
TEST_F(UstawieniaTest, ClosingByTheTitleBarDiscardsTheEdits) {
    utworz("[USTAWIENIA]\r\nPRECISION=2\r\n");
    k<QSpinBox>("PRECISION")->setValue(0);
    dialog_->close();
    EXPECT_EQ(klucz("PRECISION"), "2");
    EXPECT_FALSE(dokladnosc_);
    ASSERT_TRUE(dialog_->otworz());
    EXPECT_EQ(k<QSpinBox>("PRECISION")->value(), 2);
}

} // namespace
} // namespace vireno::testy

namespace vireno::testy {
namespace {

// The office heading the reports and the text report's encoding: shown from their keys and
// stored back; "systemowe" stores an empty TEXT_ENCODING, an unknown value shows as it.
TEST_F(UstawieniaTest, NazwaBiuraIKodowanieRaportuTekstowego) {
    struct Przypadek {
        QByteArray zapisane; // TEXT_ENCODING in the file
        int pokazane;        // the item shown
        int wybrane;         // the item chosen before saving
        const char* oczekiwane;
    };
    // Worked cases: an empty key shows item 0 and, with item 2 chosen, stores "cp1250". "utf-8"
    // shows item 1, and choosing item 0 stores it empty. "CP1250" matches item 2 despite its case,
    // and item 1 stores "utf-8". The unknown "latin2" shows item 0.
    const Przypadek przypadki[] = {
        {"", 0, 2, "cp1250"},
        {"utf-8", 1, 0, ""},
        {"CP1250", 2, 1, "utf-8"},
        {"latin2", 0, 0, ""},
    };
    for (const Przypadek& c : przypadki) {
        // The company name is stored as raw bytes. It must be shown as the expected text and,
        // after saving, read back equal to the new name.
        utworz("[USTAWIENIA]\r\nFAC_Q_T=0.90\r\nCOMPANY_NAME=Biuro \xA3\xF3" "d\x9F\r\n"
               "TEXT_ENCODING=" + c.zapisane + "\r\n");
        auto* firma = k<QLineEdit>("COMPANY_NAME");
        auto* kodowanie = k<QComboBox>("TEXT_ENCODING");
        EXPECT_EQ(firma->text(), QString::fromUtf8("Biuro Łódź")) << c.zapisane.data();
        EXPECT_EQ(kodowanie->currentIndex(), c.pokazane) << c.zapisane.data();
        firma->setText(QString::fromUtf8("Pracownia Konstrukcji „Pal”"));
        kodowanie->setCurrentIndex(c.wybrane);
        zapisz();
        EXPECT_EQ(klucz("TEXT_ENCODING"), c.oczekiwane) << c.zapisane.data();
        EXPECT_EQ(ustawienia_->nazwa_firmy(), "Pracownia Konstrukcji „Pal”");
    }
}

} // namespace
} // namespace vireno::testy
