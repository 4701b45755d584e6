/*
 * Checks the user-defined pile dialog and the expanded-base dialog by driving their real controls
 * through simulated clicks and keystrokes, then reading both the widgets and the `Projekt` they
 * edit. Each fixture builds its dialog over a project owned by the test, so every check can
 * compare what is shown with what was written through to the project. The user-pile dialog's
 * `informacja`, `pytanie` and `blad` hooks are replaced by recorders, so messages are collected
 * instead of shown, and the answer to a question comes from `odpowiedz_`. Coefficient defaults go
 * through a scratch setup.ini, so loading and saving them is checked against real file contents.
 */
#include "dialog_pomoc.hpp"
#include "ui/dialog_pal_uzytkownika.hpp"
#include "ui/dialog_podstawa.hpp"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace vireno::testy {
namespace {

class PalUzytkownikaTest : public ::testing::Test {
  protected:
    // Every test starts with a comma-separator dialog; a test that needs another separator calls
    // `utworz` again.
    void SetUp() override { utworz(Separator::przecinek); }
    // Replaces any previous dialog. Installing the hooks before `show` means no message can reach
    // a real message box.
    void utworz(Separator sep) {
        dialog_ = std::make_unique<DialogPalUzytkownika>(projekt_, ustawienia_, sep);
        dialog_->informacja = [this](const QString& t) { informacje_.push_back(t); };
        dialog_->pytanie = [this](const QString& t) {
            pytania_.push_back(t);
            return odpowiedz_;
        };
        dialog_->blad = [this](const QString& t) { bledy_.push_back(t); };
        dialog_->show();
    }
    template <class T = QWidget> T* k(const char* nazwa) {
        return kontrolka<T>(dialog_.get(), nazwa);
    }
    // Clicks through the shared helper, which aims near the left edge, on the indicator, so wide
    // radio buttons and check boxes react.
    void kliknij(const char* nazwa) { testy::kliknij(k<QAbstractButton>(nazwa)); }
    QString tekst(const char* nazwa) { return k<QLineEdit>(nazwa)->text(); }

    // Three coefficients are already in the file. The save and load tests use them to tell keys
    // the dialog rewrote from keys it left alone.
    PlikUstawien plik_{"[USTAWIENIA]\r\nPRECISION=2\r\n[WSPOLCZYNNIKI]\r\nSp_NIESP_PD_ZAG=1.10\r\n"
                       "Ss_NIESP_PD_ZAG=1.20\r\nSw_SP_MIEK=0.70\r\n"};
    // Members are initialised in declaration order, so `plik_` has written the file before
    // `Ustawienia` reads it.
    Ustawienia ustawienia_{plik_.sciezka().toStdString()};
    Projekt projekt_;
    // Declared after the project and the settings, so the dialog is destroyed before the objects
    // it was built over.
    std::unique_ptr<DialogPalUzytkownika> dialog_;
    std::vector<QString> informacje_, pytania_, bledy_;
    // Each recorded question is answered with this value; a test sets it before clicking to choose
    // accept or decline.
    bool odpowiedz_ = true;
};

TEST_F(PalUzytkownikaTest, PerimeterAndAreaWithTwoDecimalsForTheShape) {
    struct Przypadek {
        const char* ksztalt;
        const char* wpisane;
        Separator sep;
        const char *obwod, *pole;
    };
    // Worked values: a circle of 0.40 gives π·0.40 = 1.257 → 1,26 and π·0.40²/4 = 0.126 → 0,13. A
    // square of 0.30 gives 4·0.30 = 1,20 and 0.30² = 0,09. A circle of 0.30 under the dot
    // separator gives 0.942 → 0.94 and 0.071 → 0.07.
    for (const Przypadek& p :
         {Przypadek{"przekroj_okragly", "0.40", Separator::przecinek, "1,26", "0,13"},
          Przypadek{"przekroj_kwadratowy", "0,30", Separator::przecinek, "1,20", "0,09"},
          Przypadek{"przekroj_okragly", "0,30", Separator::kropka, "0.94", "0.07"}}) {
        // Each case starts from a clean project and a new dialog, so no value from the previous
        // case carries over.
        projekt_ = Projekt{};
        utworz(p.sep);
        kliknij(p.ksztalt);
        wpisz(k<QLineEdit>("PILE_USER_DIAMETER"), p.wpisane);
        kliknij("wyznacz_obwod_i_pole");
        EXPECT_EQ(tekst("PILE_USER_CIRCUMFERENCE"), p.obwod) << p.ksztalt << " " << p.wpisane;
        EXPECT_EQ(tekst("PILE_USER_BASE_AREA"), p.pole) << p.ksztalt << " " << p.wpisane;
        // The calculation reads the texts as shown.
        EXPECT_EQ(projekt_.PILE_USER_CIRCUMFERENCE, std::string(p.obwod));
        EXPECT_EQ(projekt_.PILE_USER_BASE_AREA, std::string(p.pole));
    }
    EXPECT_TRUE(bledy_.empty());
}

TEST_F(PalUzytkownikaTest, TypedSizeTakesTheLocaleSeparatorAndDropsOtherKeys) {
    // The field drops the minus sign and the letter and shows the dot as the comma separator:
    // "-0.4a5" becomes "0,45". The project receives that displayed text.
    wpisz(k<QLineEdit>("PILE_USER_DIAMETER"), "-0.4a5");
    EXPECT_EQ(tekst("PILE_USER_DIAMETER"), "0,45");
    EXPECT_EQ(projekt_.PILE_USER_DIAMETER, "0,45");
    // A coefficient field follows the same rule, so the project slot for cohesive solid Sp stores
    // "1,1".
    wpisz(k<QLineEdit>("PILE_USER_Sp_COHESIVE_SOLID"), "1.1");
    EXPECT_EQ(projekt_.PILE_USER_WSP[indeks_wsp_uzytkownika(KlasaUzytkownika::spoiste_zwarte,
                                                            Wspolczynnik::Sp)],
              "1,1");
}

// Each shape writes its own code to the project: square 1, composite 4, round 2. Only the
// composite section hides the compute button.
TEST_F(PalUzytkownikaTest, SizeLabelAndButtonFollowTheShape) {
    auto* etykieta = k<QLabel>("etykieta_rozmiaru");
    auto* wyznacz = k<QPushButton>("wyznacz_obwod_i_pole");
    kliknij("przekroj_kwadratowy");
    EXPECT_EQ(etykieta->text(), QString::fromUtf8("Szerokość boku trzonu pala"));
    EXPECT_TRUE(wyznacz->isVisible());
    EXPECT_EQ(projekt_.PILE_USER_CROSS_SECTION, 1);
    kliknij("przekroj_zlozony");
    EXPECT_EQ(etykieta->text(), QString::fromUtf8("Średnica zastępcza trzonu pala"));
    EXPECT_FALSE(wyznacz->isVisible());
    EXPECT_EQ(projekt_.PILE_USER_CROSS_SECTION, 4);
    kliknij("przekroj_okragly");
    EXPECT_EQ(etykieta->text(), QString::fromUtf8("Średnica trzonu pala"));
    EXPECT_TRUE(wyznacz->isVisible());
    EXPECT_EQ(projekt_.PILE_USER_CROSS_SECTION, 2);
}

// Choosing the variable section reveals the reduction controls and ticks the reduction by default.
// Going back to a constant section hides all four controls again.
TEST_F(PalUzytkownikaTest, VariableSectionShowsAndTicksTheReduction) {
    auto* redukcja = k<QCheckBox>("PILE_USER_FRICTION_REDUCTION");
    EXPECT_FALSE(redukcja->isVisible());
    kliknij("przekroj_zmienny");
    EXPECT_TRUE(redukcja->isVisible());
    EXPECT_TRUE(redukcja->isChecked());
    EXPECT_TRUE(k("PILE_USER_FRICTION_REDUCTION_LENGTH")->isVisible());
    EXPECT_TRUE(k("pomoc_redukcji")->isVisible());
    EXPECT_EQ(k("pomoc_redukcji")->toolTip(),
              QString::fromUtf8("Zasady redukcji oporów na pobocznicy pala z poszerzoną podstawą"));
    EXPECT_EQ(projekt_.PILE_USER_SHAFT_VARIABLE, 1);
    EXPECT_TRUE(projekt_.PILE_USER_FRICTION_REDUCTION);
    kliknij("przekroj_staly");
    for (const char* n : {"PILE_USER_FRICTION_REDUCTION", "PILE_USER_FRICTION_REDUCTION_LENGTH",
                          "jednostka_redukcji", "pomoc_redukcji"})
        EXPECT_FALSE(k(n)->isVisible()) << n;
    EXPECT_EQ(projekt_.PILE_USER_SHAFT_VARIABLE, 0);
}

TEST_F(PalUzytkownikaTest, ReductionHelpProposesTwoEquivalentDiameters) {
    kliknij("przekroj_zmienny");
    // The area is set directly rather than typed. Worked value: De = √(4·0.20/π) = 0.5046, shown
    // as 0,50. The length uses the unrounded De, 2·0.5046 = 1.009 → 1,01, not 2·0.50.
    k<QLineEdit>("PILE_USER_BASE_AREA")->setText("0,20");
    odpowiedz_ = false;
    kliknij("pomoc_redukcji");
    ASSERT_EQ(pytania_.size(), 1u);
    EXPECT_EQ(pytania_[0],
              QString::fromUtf8(
                  "Zgodnie z PN-83/B-02482 dla pala z poszerzoną podstawą należy pominąć opory na "
                  "pobocznicy pala na odcinku o długości 2 średnic od spodu podstawy pala. Dla "
                  "określonej powierzchni podstawy pala 0,20 m2, średnica zastępcza podstawy pala "
                  "De wynosi 0,50 m.\nCzy przyjąć redukcję oporów na odcinku o długości 2 x De = "
                  "1,01 m?"));
    // A declined question leaves the reduction length untouched.
    EXPECT_EQ(tekst("PILE_USER_FRICTION_REDUCTION_LENGTH"), "");
    odpowiedz_ = true;
    kliknij("pomoc_redukcji");
    EXPECT_EQ(tekst("PILE_USER_FRICTION_REDUCTION_LENGTH"), "1,01");
    EXPECT_EQ(projekt_.PILE_USER_FRICTION_REDUCTION_LENGTH, "1,01");
}

// With no base area there is no De to offer, so an information message is shown and no question is
// asked.
TEST_F(PalUzytkownikaTest, ReductionHelpWithoutBaseAreaOnlyInforms) {
    kliknij("przekroj_zmienny");
    kliknij("pomoc_redukcji");
    EXPECT_TRUE(pytania_.empty());
    ASSERT_EQ(informacje_.size(), 1u);
    EXPECT_EQ(informacje_[0],
              QString::fromUtf8(
                  "Zgodnie z PN-83/B-02482 dla pala z poszerzoną podstawą należy pominąć opory na "
                  "pobocznicy pala na odcinku o długości 2 średnic od spodu podstawy pala. Dla "
                  "wyznaczenia średnicy zastępczej De należy uprzednio określić pole podstawy "
                  "pala."));
}

// Worked keys: 0,9 typed for the dense fine silty sand Sp is stored as Sp_NIESP_PD_ZAG = 0.90,
// replacing 1.10. The two other typed values go to their own keys with a dot and two decimals.
// Empty fields leave their keys as the file had them, so 1.20 and 0.70 survive and every other
// coefficient key stays empty.
TEST_F(PalUzytkownikaTest, SavingDefaultsWritesOnlyTheFilledCoefficients) {
    const QByteArray przed = plik_.tresc();
    wpisz(k<QLineEdit>("PILE_USER_Sp_NONCOHESIVE_DENSE_FINE_SILTY_SAND"), "0,9");
    wpisz(k<QLineEdit>("PILE_USER_Ss_COHESIVE_SOLID"), "1.05");
    wpisz(k<QLineEdit>("PILE_USER_Sw_NONCOHESIVE_LOOSE_OTHER_SAND"), "0,6");
    kliknij("zapisz_wspolczynniki");
    EXPECT_TRUE(bledy_.empty());
    Ustawienia u(plik_.sciezka().toStdString());
    for (std::size_t i = 0; i < klucze_wsp_ustawien.size(); ++i) {
        const std::string klucz(klucze_wsp_ustawien[i]);
        const std::string oczekiwana = klucz == "Sp_NIESP_PD_ZAG"       ? "0.90"
                                       : klucz == "Ss_SP_ZWARTE"        ? "1.05"
                                       : klucz == "Sw_NIESP_POZOST_LUZ" ? "0.60"
                                       : klucz == "Ss_NIESP_PD_ZAG"     ? "1.20"
                                       : klucz == "Sw_SP_MIEK"          ? "0.70"
                                                                        : "";
        EXPECT_EQ(u.czytaj_tekst("WSPOLCZYNNIKI", klucz), oczekiwana) << klucz;
    }
    // The precision in the same file is kept, so saving coefficients rewrites only their section.
    EXPECT_EQ(u.precyzja_startowa(), 2);
    EXPECT_NE(plik_.tresc(), przed);
}

// The file has no key for cohesive solid Sp, so the value typed by hand stays as it is. Sw for
// dense fine silty sand also has no key and stays empty.
TEST_F(PalUzytkownikaTest, LoadingDefaultsFillsOnlyThePresentKeys) {
    k<QLineEdit>("PILE_USER_Sp_COHESIVE_SOLID")->setText("0,80");
    kliknij("wczytaj_wspolczynniki");
    EXPECT_TRUE(informacje_.empty());
    EXPECT_EQ(tekst("PILE_USER_Sp_NONCOHESIVE_DENSE_FINE_SILTY_SAND"), "1,10");
    EXPECT_EQ(tekst("PILE_USER_Ss_NONCOHESIVE_DENSE_FINE_SILTY_SAND"), "1,20");
    EXPECT_EQ(tekst("PILE_USER_Sw_COHESIVE_PLASTIC"), "0,70");
    EXPECT_EQ(tekst("PILE_USER_Sp_COHESIVE_SOLID"), "0,80");
    EXPECT_EQ(tekst("PILE_USER_Sw_NONCOHESIVE_DENSE_FINE_SILTY_SAND"), "");
    // Loaded values reach the project too, not only the fields.
    EXPECT_EQ(projekt_.PILE_USER_WSP[0], "1,10");
}

// Built without a fixture because it needs a setup.ini with no coefficient keys at all. When
// nothing can be loaded, one message is shown and the coefficient already in the project is not
// cleared.
TEST(PalUzytkownikaBezDomyslnych, LoadingWithoutAnyKeySaysSo) {
    PlikUstawien plik;
    Ustawienia u(plik.sciezka().toStdString());
    Projekt p;
    p.PILE_USER_WSP[3] = "1,00";
    DialogPalUzytkownika d(p, u, Separator::przecinek);
    std::vector<QString> informacje;
    d.informacja = [&](const QString& t) { informacje.push_back(t); };
    QTest::mouseClick(kontrolka<QPushButton>(&d, "wczytaj_wspolczynniki"), Qt::LeftButton);
    ASSERT_EQ(informacje.size(), 1u);
    EXPECT_EQ(informacje[0], QString::fromUtf8("Brak domyślnych współczynników pala użytkownika."));
    EXPECT_EQ(p.PILE_USER_WSP[3], "1,00");
}

// Closing by the title bar keeps what was written through to the user-pile fields, but
// `PILE_DIAMETER` is set only by the save button, which also accepts the dialog.
TEST_F(PalUzytkownikaTest, OnlyTheSaveButtonCopiesTheSizeToThePile) {
    wpisz(k<QLineEdit>("PILE_USER_DIAMETER"), "0,5");
    kliknij("przekroj_okragly");
    dialog_->reject(); // the title bar
    EXPECT_EQ(projekt_.PILE_DIAMETER, "");
    EXPECT_EQ(projekt_.PILE_USER_CROSS_SECTION, 2);
    EXPECT_EQ(projekt_.PILE_USER_DIAMETER, "0,5");
    // The dialog was hidden by `reject`; it is shown again so the save button can receive the
    // click.
    dialog_->show();
    kliknij("zapisz_parametry");
    EXPECT_EQ(projekt_.PILE_DIAMETER, "0,5");
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
}

// `pokaz_projekt` reloads every control from the project: slot 17 appears in the plastic cohesive
// Sw field, and the unticked reduction stays unticked in both widget and project.
TEST_F(PalUzytkownikaTest, ShowsAnOpenedProjectAndANewOneEmpty) {
    projekt_.PILE_USER_NAME = "HEB 300";
    projekt_.PILE_USER_CROSS_SECTION = 4;
    projekt_.PILE_USER_SHAFT_VARIABLE = 1;
    projekt_.PILE_USER_FRICTION_REDUCTION = false;
    projekt_.PILE_USER_FRICTION_REDUCTION_LENGTH = "1,20";
    projekt_.PILE_USER_WSP[17] = "0,75";
    dialog_->pokaz_projekt();
    EXPECT_EQ(tekst("PILE_USER_NAME"), "HEB 300");
    EXPECT_TRUE(k<QRadioButton>("przekroj_zlozony")->isChecked());
    EXPECT_TRUE(k<QRadioButton>("przekroj_zmienny")->isChecked());
    EXPECT_FALSE(k<QCheckBox>("PILE_USER_FRICTION_REDUCTION")->isChecked());
    EXPECT_FALSE(projekt_.PILE_USER_FRICTION_REDUCTION);
    EXPECT_EQ(tekst("PILE_USER_FRICTION_REDUCTION_LENGTH"), "1,20");
    EXPECT_EQ(tekst("PILE_USER_Sw_COHESIVE_PLASTIC"), "0,75");

    // For an empty project no shape or section option is selected, so the reduction controls stay
    // hidden.
    projekt_ = Projekt{};
    dialog_->pokaz_projekt();
    for (const char* n : {"przekroj_okragly", "przekroj_kwadratowy", "przekroj_zlozony",
                          "przekroj_staly", "przekroj_zmienny"})
        EXPECT_FALSE(k<QRadioButton>(n)->isChecked()) << n;
    EXPECT_FALSE(k("PILE_USER_FRICTION_REDUCTION")->isVisible());
    EXPECT_EQ(tekst("PILE_USER_NAME"), "");
    EXPECT_EQ(projekt_.PILE_USER_WSP[17], "");
}

// The expanded-base dialog ---------------------------------------------------------------

class PodstawaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Pile type 2 gives the square-side labels; the stored diameter is shown as the shaft size
        // by `przygotuj`.
        projekt_.PILE_TYPE = 2;
        projekt_.PILE_DIAMETER = "0,30";
        dialog_ = std::make_unique<DialogPodstawa>(projekt_, Separator::przecinek);
        dialog_->przygotuj();
        dialog_->show();
    }
    template <class T = QWidget> T* k(const char* nazwa) {
        return kontrolka<T>(dialog_.get(), nazwa);
    }

    Projekt projekt_;
    std::unique_ptr<DialogPodstawa> dialog_;
};

TEST_F(PodstawaTest, ChoiceEnablesTheSizesAndWritesThroughForASquarePile) {
    EXPECT_EQ(k<QLabel>("etykieta_trzonu")->text(),
              QString::fromUtf8("Szerokość boku trzonu pala"));
    EXPECT_EQ(k<QLabel>("etykieta_podstawy")->text(),
              QString::fromUtf8("Szerokość boku podstawy pala"));
    EXPECT_EQ(k<QLineEdit>("srednica_trzonu")->text(), "0,30");
    EXPECT_FALSE(k("srednica_trzonu")->isEnabled());
    EXPECT_FALSE(k("PILE_EXPANDED_DIAMETER")->isEnabled());
    EXPECT_EQ(obrazek_podstawy(projekt_), "off.bmp");

    // Until the base option is chosen, both size fields are disabled.
    kliknij(k<QRadioButton>("z_podstawa"));
    EXPECT_TRUE(k("srednica_trzonu")->isEnabled());
    EXPECT_TRUE(k("PILE_EXPANDED_DIAMETER")->isEnabled());
    EXPECT_TRUE(k("etykieta_podstawy")->isEnabled());
    wpisz(k<QLineEdit>("PILE_EXPANDED_DIAMETER"), "0.45");
    wpisz(k<QLineEdit>("srednica_trzonu"), "0.35");
    EXPECT_EQ(projekt_.PILE_WITH_EXPANDED_BASE, 1);
    EXPECT_EQ(projekt_.PILE_EXPANDED_DIAMETER, "0,45");
    // The base diameter is written through as it is typed, but the shaft size reaches the project
    // only when the base dialog is saved.
    EXPECT_EQ(projekt_.PILE_DIAMETER, "0,30"); // the shaft field is a copy until saved
    EXPECT_EQ(obrazek_podstawy(projekt_), "on.bmp");

    QTest::mouseClick(k<QPushButton>("zapisz_podstawe"), Qt::LeftButton);
    EXPECT_EQ(projekt_.PILE_DIAMETER, "0,35");
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
}

TEST_F(PodstawaTest, RoundPileLabelsAndNewProjectReset) {
    // Calling `przygotuj` again after changing the type relabels the sizes for a round pile and
    // reloads the shaft size.
    projekt_.PILE_TYPE = 5;
    projekt_.PILE_DIAMETER = "0,60";
    dialog_->przygotuj();
    EXPECT_EQ(k<QLabel>("etykieta_trzonu")->text(), QString::fromUtf8("Średnica trzonu pala"));
    EXPECT_EQ(k<QLabel>("etykieta_podstawy")->text(), QString::fromUtf8("Średnica podstawy pala"));
    EXPECT_EQ(k<QLineEdit>("srednica_trzonu")->text(), "0,60");

    projekt_.PILE_WITH_EXPANDED_BASE = 1;
    projekt_.PILE_EXPANDED_DIAMETER = "0,90";
    dialog_->pokaz_projekt();
    EXPECT_TRUE(k<QRadioButton>("z_podstawa")->isChecked());
    EXPECT_EQ(k<QLineEdit>("PILE_EXPANDED_DIAMETER")->text(), "0,90");
    EXPECT_TRUE(k("PILE_EXPANDED_DIAMETER")->isEnabled());

    // A fresh project falls back to no base: the base size field is emptied and disabled.
    projekt_ = Projekt{};
    dialog_->pokaz_projekt();
    EXPECT_TRUE(k<QRadioButton>("bez_podstawy")->isChecked());
    EXPECT_EQ(k<QLineEdit>("PILE_EXPANDED_DIAMETER")->text(), "");
    EXPECT_FALSE(k("PILE_EXPANDED_DIAMETER")->isEnabled());
}

} // namespace
} // namespace vireno::testy
