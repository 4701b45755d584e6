// The file commands of the main window: Save, Save as, Open, New, Import, Exit, the change
// check, the save prompt "Zapis danych" and the messages of files that cannot be used.

#include "files/ini.hpp"
#include "files/plik.hpp"
#include "files/projekt_plik.hpp"
#include "pomoc.hpp"
#include "ui/dialog_zapis_danych.hpp"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>

namespace vireno::testy {
namespace {

std::string tresc(const QString& plik) {
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

void zapisz_tresc(const QString& plik, const QByteArray& tresc) {
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tresc);
}

class PlikiTest : public OknoTest {
  protected:
    void SetUp() override {
        OknoTest::SetUp();
        ASSERT_TRUE(robocze_.isValid());
        QApplication::setQuitOnLastWindowClosed(false);
        przygotuj_okno();
    }
    void TearDown() override { QApplication::setQuitOnLastWindowClosed(true); }

    void przygotuj_okno() {
        okno_->pytaj_o_plik_do_otwarcia = [this](const OknoGlowne::DialogPliku& d) {
            return odpowiedz(d, otwarcia_, do_otwarcia_);
        };
        okno_->pytaj_o_plik_do_zapisu = [this](const OknoGlowne::DialogPliku& d) {
            return odpowiedz(d, zapisy_, do_zapisu_);
        };
        okno_->pytaj_o_zastapienie = [this](const QString& p) {
            zastapienia_.push_back(p);
            return zastap_;
        };
    }
    QString odpowiedz(const OknoGlowne::DialogPliku& d, std::vector<OknoGlowne::DialogPliku>& d_,
                      std::deque<QString>& odpowiedzi) {
        d_.push_back(d);
        if (odpowiedzi.empty()) return {};
        const QString o = odpowiedzi.front();
        odpowiedzi.pop_front();
        return o;
    }

    QString plik(const QString& nazwa) const { return robocze_.filePath(nazwa); }

    void polecenie(const QString& tekst) { testy::polecenie(*okno_, tekst); }

    bool pyta() const {
        return okno_->dialog_zapis_danych() && okno_->dialog_zapis_danych()->isVisible();
    }
    QString pytanie() const { return pyta() ? okno_->dialog_zapis_danych()->pytanie() : QString(); }
    void odpowiedz_na_pytanie(const char* przycisk) {
        ASSERT_TRUE(pyta());
        QTest::mouseClick(okno_->dialog_zapis_danych()->findChild<QPushButton*>(przycisk),
                          Qt::LeftButton);
    }

    void zapisz_jako(const QString& nazwa) {
        do_zapisu_.push_back(plik(nazwa));
        polecenie("Zapisz &jako ...");
    }
    void otworz(const QString& sciezka) {
        do_otwarcia_.push_back(sciezka);
        polecenie("Otwórz");
    }

    void wpisz_tytul(const QString& tekst) {
        auto* tytul = kontrolka<QLineEdit>("Edit11");
        tytul->setFocus();
        tytul->selectAll();
        QTest::keyClicks(tytul, tekst);
    }

    void wpisz_w_warstwie(int w, int k, const QString& tekst) {
        auto* siatka = kontrolka<QTableView>("DBGrid");
        kontrolka<QTabWidget>("PageControl1")->setCurrentIndex(0);
        siatka->setFocus();
        siatka->setCurrentIndex(siatka->model()->index(w, k));
        pisz_w_siatce(siatka, tekst);
    }

    void oblicz() {
        kontrolka<QTabWidget>("PageControl1")->setCurrentIndex(1);
        QTest::mouseClick(kontrolka<QPushButton>("BitBtn2"), Qt::LeftButton);
        ASSERT_NE(okno_->obliczenia(), nullptr);
    }

    // Every cell of the results grid, row by row.
    std::vector<QStringList> wyniki() {
        const QAbstractItemModel* m = kontrolka<QTableView>("DBGrid3")->model();
        std::vector<QStringList> wiersze;
        for (int w = 0; w < m->rowCount(); ++w) {
            QStringList komorki;
            for (int k = 0; k < m->columnCount(); ++k)
                komorki << m->index(w, k).data().toString();
            wiersze.push_back(komorki);
        }
        return wiersze;
    }

    std::string dane() const {
        return projekt_do_ini(okno_->projekt(), {}, Separator::przecinek).bajty();
    }

    QTemporaryDir robocze_;
    std::deque<QString> do_otwarcia_, do_zapisu_;
    std::vector<OknoGlowne::DialogPliku> otwarcia_, zapisy_;
    std::vector<QString> zastapienia_; // the files a replacement was asked for
    bool zastap_ = true;
};

// A group of piles of the user's own kind, with two layer values typed over the norm's.
QString projekt_pala_uzytkownika(const QString& cel) {
    PlikIni ini = PlikIni::wczytaj(przyklad("grupa_tarcie_negatywne.vrn").toStdString());
    const std::pair<const char*, const char*> pal[] = {
        {"PILE_TYPE", "1"},
        {"PILE_TECHNOLOGY", "2"},
        {"PILE_DIAMETER", "0.30"},
        {"PILE_USER_NAME", "Pal HEB 300"},
        {"PILE_USER_CROSS_SECTION", "4"},
        {"PILE_USER_DIAMETER", "0.30"},
        {"PILE_USER_CIRCUMFERENCE", "1.20"},
        {"PILE_USER_BASE_AREA", "0.09"},
        {"PILE_USER_SHAFT_VARIABLE", "0"},
    };
    for (const auto& [klucz, wartosc] : pal)
        ini.zapisz("PILE", klucz, wartosc);
    for (std::string_view k : klucze_wsp_uzytkownika)
        ini.zapisz("PILE", k,
                   k.starts_with("PILE_USER_Sp")   ? "1.10"
                   : k.starts_with("PILE_USER_Ss") ? "0.80"
                                                   : "0.70");
    ini.zapisz("GROUND", "LAYER4_Q", "2500.00");
    ini.zapisz("GROUND", "LAYER4_Q_USER", "1");
    ini.zapisz("GROUND", "LAYER5_T", "75.50");
    ini.zapisz("GROUND", "LAYER5_T_USER", "1");
    // The user pile has no column for the peat and the mud under negative friction.
    for (const char* warstwa : {"LAYER2", "LAYER3"}) {
        ini.zapisz("GROUND", std::string(warstwa) + "_Ss", "0.80");
        ini.zapisz("GROUND", std::string(warstwa) + "_Ss_USER", "1");
    }
    ini.zapisz_do(cel.toStdString());
    return cel;
}

TEST_F(PlikiTest, ZapisIOtwarcieOdtwarzajaProjektIWyniki) {
    ASSERT_TRUE(okno_->otworz_projekt(projekt_pala_uzytkownika(plik("zrodlo.vrn"))));
    oblicz();
    const auto przed = wyniki();
    ASSERT_GT(przed.size(), 3u);
    const std::string dane_przed = dane();
    EXPECT_NE(dane_przed.find("LAYER4_Q_USER=1"), std::string::npos);

    zapisz_jako("kopia");
    EXPECT_EQ(okno_->nazwapliku(), plik("kopia.vrn"));
    EXPECT_EQ(okno_->windowTitle(), "Vireno wersja 1.0 - kopia.vrn");
    EXPECT_NE(tresc(plik("kopia.vrn")).find("RESULTS_NtFz1="), std::string::npos);

    // Nothing changed since the save: New resets at once.
    polecenie("Nowy");
    EXPECT_FALSE(pyta());
    EXPECT_EQ(okno_->windowTitle(), "Vireno wersja 1.0");
    EXPECT_EQ(okno_->projekt().Input.size(), 1u);

    otworz(plik("kopia.vrn"));
    EXPECT_EQ(okno_->nazwapliku(), plik("kopia.vrn"));
    EXPECT_EQ(dane(), dane_przed);
    EXPECT_EQ(okno_->obliczenia(), nullptr); // results come back only with a calculation
    EXPECT_FALSE(kontrolka<QTableView>("DBGrid3")->isVisible());
    oblicz();
    EXPECT_EQ(wyniki(), przed);
}

TEST_F(PlikiTest, DialogiMajaTytulyFiltryIKatalogZUstawien) {
    ASSERT_TRUE(okno_->otworz_projekt(przyklad("pal_pojedynczy.vrn")));
    zapisz_jako("most");
    ASSERT_EQ(zapisy_.size(), 1u);
    EXPECT_EQ(zapisy_[0].tytul, "Zapis danych");
    EXPECT_EQ(zapisy_[0].filtr, "Vireno (*.vrn *.VRN *.pal *.PAL)");
    // Save as proposes the project's own file.
    EXPECT_EQ(zapisy_[0].propozycja, przyklad("pal_pojedynczy.vrn"));
    // The folder of the saved file is offered next time, by every project-file dialog.
    EXPECT_NE(tresc(katalog_.filePath("setup.ini")).find("DIR=" + robocze_.path().toStdString()),
              std::string::npos);

    polecenie("Otwórz");
    polecenie("Import danych");
    ASSERT_EQ(otwarcia_.size(), 2u);
    EXPECT_EQ(otwarcia_[0].tytul, "Otwieranie danych");
    EXPECT_EQ(otwarcia_[0].filtr, "Vireno (*.vrn *.VRN *.pal *.PAL)");
    EXPECT_EQ(otwarcia_[1].tytul, "Import danych");
    EXPECT_EQ(otwarcia_[1].filtr, "Dubrel (*.dbr *.DBR)");
    for (const auto& d : otwarcia_)
        EXPECT_EQ(d.katalog, robocze_.path());
    // A cancelled open dialog leaves everything as it was.
    EXPECT_EQ(okno_->nazwapliku(), plik("most.vrn"));
}

TEST_F(PlikiTest, ZapiszJakoDopisujeRozszerzenieZUwzglednieniemWielkosciLiter) {
    ASSERT_TRUE(okno_->otworz_projekt(przyklad("pal_pojedynczy.vrn")));
    const std::pair<const char*, const char*> przypadki[] = {
        {"most", "most.vrn"},
        {"most.vrn", "most.vrn"},
        {"most.VRN", "most.VRN.vrn"},
        {"stary.pal", "stary.pal.vrn"},
    };
    for (const auto& [wybrana, zapisana] : przypadki) {
        zapisz_jako(wybrana);
        EXPECT_EQ(okno_->nazwapliku(), plik(zapisana)) << wybrana;
        EXPECT_TRUE(QFile::exists(plik(zapisana))) << wybrana;
    }
    EXPECT_FALSE(QFile::exists(plik("most")));
    EXPECT_FALSE(QFile::exists(plik("most.VRN")));

    // A cancelled dialog writes nothing and keeps the name and the title.
    polecenie("Zapisz &jako ...");
    EXPECT_EQ(okno_->nazwapliku(), plik("stary.pal.vrn"));
    EXPECT_EQ(okno_->windowTitle(), "Vireno wersja 1.0 - stary.pal.vrn");
}

// Replacing a file from the save dialog is asked first, for the name as written: "most"
// becomes most.vrn, so an existing most.vrn is asked for too. "Nie" writes nothing.
TEST_F(PlikiTest, ZapiszJakoPytaPrzedZastapieniemIstniejacegoPliku) {
    ASSERT_TRUE(okno_->otworz_projekt(przyklad("pal_pojedynczy.vrn")));
    zapisz_tresc(plik("most.vrn"), "stary");
    zapisz_tresc(plik("most.VRN.vrn"), "stary");
    const struct {
        const char* wybrana;
        bool zastap;
        const char* pytany;   // nullptr: nothing asked
        const char* zapisany; // the file bound afterwards
        bool zmieniony;       // its content replaced
    } przypadki[] = {
        {"nowy", true, nullptr, "nowy.vrn", true},
        {"most", false, "most.vrn", "nowy.vrn", false},
        {"most.vrn", false, "most.vrn", "nowy.vrn", false},
        {"most.VRN", true, "most.VRN.vrn", "most.VRN.vrn", true},
        {"most", true, "most.vrn", "most.vrn", true},
    };
    for (const auto& c : przypadki) {
        zastapienia_.clear();
        zastap_ = c.zastap;
        zapisz_jako(c.wybrana);
        EXPECT_EQ(zastapienia_,
                  c.pytany ? std::vector<QString>{plik(c.pytany)} : std::vector<QString>{})
            << c.wybrana;
        EXPECT_EQ(okno_->nazwapliku(), plik(c.zapisany)) << c.wybrana;
        if (c.pytany && !c.zastap) {
            EXPECT_EQ(tresc(plik(c.pytany)), "stary") << c.wybrana;
        }
        if (c.zmieniony) {
            EXPECT_NE(tresc(plik(c.zapisany)), "stary") << c.wybrana;
        }
    }
    // "Zapisz" to the bound file asks nothing.
    zastapienia_.clear();
    polecenie("Zapisz");
    EXPECT_TRUE(zastapienia_.empty());
}

TEST_F(PlikiTest, ZapiszBezNazwyPytaONazweAPotemZapisujeDoTegoSamegoPliku) {
    wpisz_tytul("Most");
    polecenie("Zapisz");
    ASSERT_EQ(zapisy_.size(), 1u); // asked, cancelled
    EXPECT_TRUE(okno_->nazwapliku().isEmpty());
    do_zapisu_.push_back(plik("most"));
    polecenie("Zapisz");
    EXPECT_EQ(okno_->nazwapliku(), plik("most.vrn"));
    wpisz_tytul("Most nad rzeka");
    polecenie("Zapisz");
    EXPECT_EQ(zapisy_.size(), 2u);
    EXPECT_NE(tresc(plik("most.vrn")).find("FILE_TITLE=Most nad rzeka\r\n"), std::string::npos);
}

TEST_F(PlikiTest, KontrolaZmianPrzedOtwarciem) {
    ASSERT_TRUE(okno_->otworz_projekt(przyklad("pal_pojedynczy.vrn")));
    zapisz_jako("most");
    polecenie("Zapisz");
    otworz({}); // cancelled: nothing asked before the dialog
    EXPECT_FALSE(pyta());
    EXPECT_EQ(otwarcia_.size(), 1u);

    wpisz_w_warstwie(1, 3, "0,36");
    ASSERT_EQ(okno_->projekt().Input[1].IDIL, 0.36);
    polecenie("Otwórz");
    EXPECT_EQ(pytanie(), "Czy zapisać zmiany w pliku most.vrn?");
    EXPECT_EQ(okno_->dialog_zapis_danych()->windowTitle(), "Zapis danych");
    EXPECT_EQ(otwarcia_.size(), 1u); // the dialog waits for the answer

    // "Anuluj" keeps the project, its file and the change.
    odpowiedz_na_pytanie("przycisk_anuluj");
    EXPECT_FALSE(pyta());
    EXPECT_EQ(otwarcia_.size(), 1u);
    EXPECT_EQ(okno_->projekt().Input[1].IDIL, 0.36);
    EXPECT_EQ(okno_->nazwapliku(), plik("most.vrn"));

    // Escape answers the same.
    polecenie("Otwórz");
    QTest::keyClick(okno_->dialog_zapis_danych(), Qt::Key_Escape);
    EXPECT_FALSE(pyta());
    EXPECT_EQ(otwarcia_.size(), 1u);

    // "Tak" saves, then opens.
    do_otwarcia_.push_back(przyklad("grupa_tarcie_negatywne.vrn"));
    polecenie("Otwórz");
    odpowiedz_na_pytanie("przycisk_tak");
    EXPECT_NE(tresc(plik("most.vrn")).find("LAYER2_IDIL=0.36\r\n"), std::string::npos);
    EXPECT_EQ(okno_->nazwapliku(), przyklad("grupa_tarcie_negatywne.vrn"));
    EXPECT_EQ(okno_->projekt().Input.size(), 5u);

    // "Nie" opens without saving.
    wpisz_w_warstwie(0, 3, "0,31");
    do_otwarcia_.push_back(plik("most.vrn"));
    polecenie("Otwórz");
    EXPECT_EQ(pytanie(), "Czy zapisać zmiany w pliku grupa_tarcie_negatywne.vrn?");
    odpowiedz_na_pytanie("przycisk_nie");
    EXPECT_EQ(okno_->nazwapliku(), plik("most.vrn"));
    EXPECT_EQ(okno_->projekt().Input[1].IDIL, 0.36);
}

// Results belong to the inputs they were computed from: an edited input greys them, every
// command that would publish them refuses, a save carries none; the input typed back, or a new
// calculation, makes them current again.
TEST_F(PlikiTest, WynikiPoZmianieDanychSaNieaktualneIOdmawiane) {
    ASSERT_TRUE(okno_->otworz_projekt(przyklad("pal_pojedynczy.vrn")));
    oblicz();
    auto* linia = kontrolka<QLabel>("linia_nieaktualnych");
    auto* siatka = kontrolka<QTableView>("DBGrid3");
    EXPECT_TRUE(linia->isHidden());
    EXPECT_TRUE(siatka->isEnabled());

    // A field typed over, then typed back.
    const QString tytul = kontrolka<QLineEdit>("Edit11")->text();
    wpisz_tytul("Inny obiekt");
    EXPECT_FALSE(linia->isHidden());
    EXPECT_EQ(linia->text(), "Dane zostały zmienione – wykonaj obliczenia ponownie.");
    EXPECT_FALSE(siatka->isEnabled());
    wpisz_tytul(tytul);
    EXPECT_TRUE(linia->isHidden());
    EXPECT_TRUE(siatka->isEnabled());

    // A layer edit counts like a field.
    wpisz_w_warstwie(0, 3, "0,37");
    ASSERT_EQ(okno_->projekt().Input[0].IDIL, 0.37);
    EXPECT_FALSE(linia->isHidden());
    EXPECT_FALSE(siatka->isEnabled());

    const char* polecenia[] = {"przycisk_drukuj", "przycisk_zapisz_wyniki",
                               "przycisk_profil_gruntowy", "przycisk_skrypt_do_pliku",
                               "przycisk_sily_przekrojowe"};
    for (const char* nazwa : polecenia) {
        const QStringList teksty =
            komunikaty([&] { QTest::mouseClick(kontrolka<QPushButton>(nazwa), Qt::LeftButton); });
        EXPECT_EQ(teksty, QStringList{linia->text()}) << nazwa;
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_TRUE(w == okno_.get() || !w->isVisible()) << nazwa << " otworzył okno";
    }
    zapisz_jako("nieaktualne");
    EXPECT_EQ(tresc(plik("nieaktualne.vrn")).find("RESULTS_Z1="), std::string::npos);

    oblicz();
    EXPECT_TRUE(linia->isHidden());
    EXPECT_TRUE(siatka->isEnabled());
    zapisz_jako("aktualne");
    EXPECT_NE(tresc(plik("aktualne.vrn")).find("RESULTS_Z1="), std::string::npos);
}

// Results of a calculation are part of what Save writes: computing after a save is a change.
TEST_F(PlikiTest, ObliczeniePoZapisieJestZmiana) {
    ASSERT_TRUE(okno_->otworz_projekt(przyklad("pal_pojedynczy.vrn")));
    zapisz_jako("most");
    oblicz();
    polecenie("Otwórz");
    EXPECT_EQ(pytanie(), "Czy zapisać zmiany w pliku most.vrn?");
    odpowiedz_na_pytanie("przycisk_tak"); // saves the results; the open dialog is cancelled
    polecenie("Otwórz");
    EXPECT_FALSE(pyta());
    EXPECT_EQ(otwarcia_.size(), 2u);
}

TEST_F(PlikiTest, NowyProjektBezPlikuPytaIResetujeTakzePoAnulowaniuZapisu) {
    wpisz_tytul("Szkic");
    polecenie("Nowy");
    EXPECT_EQ(pytanie(), "Czy zapisać dane do nowego pliku?");
    odpowiedz_na_pytanie("przycisk_tak");
    EXPECT_EQ(zapisy_.size(), 1u); // the save dialog, cancelled
    EXPECT_TRUE(okno_->projekt().FILE_TITLE.empty());
    EXPECT_TRUE(kontrolka<QLineEdit>("Edit11")->text().isEmpty());
    EXPECT_TRUE(okno_->nazwapliku().isEmpty());
    EXPECT_TRUE(QDir(robocze_.path()).isEmpty());
}

// New gives what start-up gives, whatever the project held, with the analysis option taken
// from the setting as it is now.
TEST_F(PlikiTest, NowyProjektJakPrzyUruchomieniu) {
    const QString ini = katalog_.filePath("setup.ini");
    const std::string pierwotny = tresc(ini);
    const std::string dane_startowe = dane();
    OknoGlowne swiezy({VIRENO_ZRODLO, katalog_.path(), Separator::przecinek});

    ASSERT_TRUE(okno_->otworz_projekt(przyklad("grupa_tarcie_negatywne.vrn")));
    oblicz();
    zapisz_jako("grupa");
    polecenie("Nowy");
    EXPECT_FALSE(pyta());
    // The user pile starts with a constant section and the reduction ticked; "Nowy" leaves
    // both unset.
    std::string po_nowym = dane_startowe;
    for (auto [z, na] :
         {std::pair{"PILE_USER_SHAFT_VARIABLE=0\r\n", "PILE_USER_SHAFT_VARIABLE=\r\n"},
          {"PILE_USER_FRICTION_REDUCTION=1\r\n", "PILE_USER_FRICTION_REDUCTION=0\r\n"}}) {
        const auto i = po_nowym.find(z);
        ASSERT_NE(i, std::string::npos) << z;
        po_nowym.replace(i, std::string(z).size(), na);
    }
    EXPECT_EQ(dane(), po_nowym);
    EXPECT_EQ(okno_->obliczenia(), nullptr);
    EXPECT_FALSE(kontrolka<QTableView>("DBGrid3")->isVisible());
    EXPECT_EQ(okno_->windowTitle(), "Vireno wersja 1.0");
    EXPECT_EQ(kontrolka<QTabWidget>("PageControl1")->currentIndex(), 0);
    EXPECT_EQ(kontrolka<QTabWidget>("PageControl2")->currentIndex(), 0);
    for (const char* nazwa : {"CheckBox1", "CheckBox2", "CheckBox3"})
        EXPECT_EQ(kontrolka<QCheckBox>(nazwa)->text(), swiezy.findChild<QCheckBox*>(nazwa)->text())
            << nazwa;
    for (const char* nazwa : {"Edit1", "Edit12", "Edit13", "Edit14"})
        EXPECT_TRUE(kontrolka<QLineEdit>(nazwa)->isEnabled()) << nazwa;
    EXPECT_EQ(kontrolka<QLabel>("Image1")->pixmap().toImage(),
              swiezy.findChild<QLabel*>("Image1")->pixmap().toImage());

    std::string bez_analizy = pierwotny;
    const auto p = bez_analizy.find("ANALYSIS=1");
    ASSERT_NE(p, std::string::npos);
    bez_analizy.replace(p, 10, "ANALYSIS=0");
    zapisz_tresc(ini, QByteArray::fromStdString(bez_analizy));
    ASSERT_TRUE(kontrolka<QCheckBox>("CheckBox3")->isChecked());
    polecenie("Nowy");
    EXPECT_EQ(pytanie(), "Czy zapisać dane do nowego pliku?");
    odpowiedz_na_pytanie("przycisk_nie");
    EXPECT_FALSE(kontrolka<QCheckBox>("CheckBox3")->isChecked());
    EXPECT_FALSE(okno_->projekt().RESULTS_LOAD_CAPACITY_ANALYSIS);
}

TEST_F(PlikiTest, ZamkniecieOknaPrzechodziPrzezZakonczenie) {
    ASSERT_TRUE(okno_->otworz_projekt(przyklad("pal_pojedynczy.vrn")));
    zapisz_jako("most");
    wpisz_tytul("Zmieniony");

    okno_->close();
    EXPECT_TRUE(okno_->isVisible());
    EXPECT_EQ(pytanie(), "Czy zapisać zmiany w pliku most.vrn?");
    odpowiedz_na_pytanie("przycisk_anuluj");
    EXPECT_TRUE(okno_->isVisible());

    polecenie("Zakończ");
    EXPECT_EQ(pytanie(), "Czy zapisać zmiany w pliku most.vrn?");
    odpowiedz_na_pytanie("przycisk_nie");
    EXPECT_FALSE(okno_->isVisible());
    EXPECT_EQ(tresc(plik("most.vrn")).find("Zmieniony"), std::string::npos);
}

TEST_F(PlikiTest, ZakonczenieBezZmianZamykaOdRazu) {
    ASSERT_TRUE(okno_->otworz_projekt(przyklad("pal_pojedynczy.vrn")));
    zapisz_jako("most");
    polecenie("Zakończ");
    EXPECT_FALSE(pyta());
    EXPECT_FALSE(okno_->isVisible());
}

// A project that was never saved is not dropped silently by Exit; an untouched new one is.
TEST_F(PlikiTest, NigdyNieZapisanyProjektChronionyPrzedZamknieciem) {
    okno_->close();
    EXPECT_FALSE(pyta());
    EXPECT_FALSE(okno_->isVisible());

    utworz();
    przygotuj_okno();
    wpisz_w_warstwie(0, 2, "2,5");
    okno_->close();
    EXPECT_EQ(pytanie(), "Czy zapisać dane do nowego pliku?");
    do_zapisu_.push_back(plik("szkic"));
    odpowiedz_na_pytanie("przycisk_tak");
    EXPECT_FALSE(okno_->isVisible());
    EXPECT_NE(tresc(plik("szkic.vrn")).find("LAYER1_Z=2.50\r\n"), std::string::npos);
}

TEST_F(PlikiTest, ImportPlikuDubrelaIZapisDoNiego) {
    std::string dbr = tresc(przyklad("grupa_tarcie_negatywne.vrn"));
    dbr += "[DUBREL]\r\nLOAD=450\r\n";
    zapisz_tresc(plik("most.dbr"), QByteArray::fromStdString(dbr));

    do_otwarcia_.push_back(plik("most.dbr"));
    polecenie("Import danych");
    EXPECT_EQ(otwarcia_.back().tytul, "Import danych");
    EXPECT_EQ(okno_->nazwapliku(), plik("most.dbr"));
    EXPECT_EQ(okno_->windowTitle(), "Vireno wersja 1.0 - most.dbr");
    EXPECT_EQ(okno_->projekt().Input.size(), 5u);
    EXPECT_EQ(okno_->projekt().PILE_GROUP, 1);

    wpisz_tytul("Z Dubrela");
    polecenie("Import danych");
    EXPECT_EQ(pytanie(), "Czy zapisać zmiany w pliku most.dbr?");
    odpowiedz_na_pytanie("przycisk_anuluj");

    polecenie("Zapisz");
    EXPECT_TRUE(zapisy_.empty());
    const std::string zapisany = tresc(plik("most.dbr"));
    EXPECT_NE(zapisany.find("FILE_TITLE=Z Dubrela\r\n"), std::string::npos);
    EXPECT_NE(zapisany.find("PILE_GROUP=1\r\n"), std::string::npos);
    // The companion's own section stays, after ours.
    EXPECT_TRUE(zapisany.ends_with("[DUBREL]\r\nLOAD=450\r\n")) << zapisany;
}

TEST_F(PlikiTest, PlikNieBedacyProjektemPokazujeKomunikatIProgramDzialaDalej) {
    ASSERT_TRUE(okno_->otworz_projekt(przyklad("pal_pojedynczy.vrn")));
    zapisz_jako("most");
    const std::string przed = dane();
    zapisz_tresc(plik("notatki.vrn"), "To jest zwykły tekst.\r\n");

    const QStringList k = komunikaty([&] { otworz(plik("notatki.vrn")); });
    ASSERT_EQ(k.size(), 1);
    EXPECT_EQ(k[0], "Plik " + plik("notatki.vrn") + " nie jest plikiem projektu.");
    EXPECT_EQ(dane(), przed);
    EXPECT_EQ(okno_->nazwapliku(), plik("most.vrn"));
    EXPECT_EQ(okno_->windowTitle(), "Vireno wersja 1.0 - most.vrn");

    otworz(przyklad("grupa_tarcie_negatywne.vrn"));
    EXPECT_EQ(okno_->projekt().Input.size(), 5u);
    oblicz();
}

// A file that fails half way changes nothing, by Open or by Import: a half-read project bound
// to the file would be saved over it by the next Ctrl+S.
TEST_F(PlikiTest, PlikZWartosciaNieDajacaSiePrzeliczycNiczegoNieZmienia) {
    ASSERT_TRUE(okno_->otworz_projekt(przyklad("pal_pojedynczy.vrn")));
    zapisz_jako("most");
    const std::string przed = dane();
    const std::string plik_przed = tresc(plik("most.vrn"));
    const QByteArray zly = "[MAIN]\r\nFILE_TITLE=Zły\r\n[GROUND]\r\nLAYERS_NO=2\r\n"
                           "LAYER1_KEY=8\r\nLAYER1_Z=2.00\r\nLAYER1_IDIL=0.50\r\n"
                           "LAYER1_FAC_Q_T=0.90\r\nLAYER2_KEY=8\r\nLAYER2_IDIL=0.40\r\n"
                           "LAYER2_FAC_Q_T=0.90\r\nLAYER2_Z=4,5x0\r\n[PILE]\r\nPILE_TYPE=5\r\n";
    for (const char* nazwa : {"zly.vrn", "zly.dbr"})
        zapisz_tresc(plik(nazwa), zly);

    const struct {
        const char* polecenie;
        const char* plik;
    } przypadki[] = {{"Otwórz", "zly.vrn"}, {"Import danych", "zly.dbr"}};
    for (const auto& c : przypadki) {
        do_otwarcia_.push_back(plik(c.plik));
        const QStringList k = komunikaty([&] { polecenie(c.polecenie); });
        ASSERT_EQ(k.size(), 1) << c.polecenie;
        EXPECT_EQ(k[0], QString("Plik ") + c.plik +
                            ", wiersz 12, klucz LAYER2_Z: '4,5x0' nie jest poprawną wartością "
                            "liczbową.");
        EXPECT_EQ(dane(), przed) << c.polecenie;
        EXPECT_EQ(kontrolka<QLineEdit>("Edit11")->text(),
                  QString::fromStdString(okno_->projekt().FILE_TITLE));
        EXPECT_EQ(okno_->nazwapliku(), plik("most.vrn")) << c.polecenie;
        EXPECT_EQ(okno_->windowTitle(), "Vireno wersja 1.0 - most.vrn") << c.polecenie;
    }
    polecenie("Zapisz");
    EXPECT_EQ(tresc(plik("most.vrn")), plik_przed);
    EXPECT_EQ(tresc(plik("zly.vrn")), zly.toStdString());

    // Still usable: a good project opens over it without a question.
    otworz(przyklad("grupa_tarcie_negatywne.vrn"));
    EXPECT_FALSE(pyta());
    EXPECT_EQ(okno_->projekt().Input.size(), 5u);
}

// A failed save says why, in the user's words where the system's are English.
TEST_F(PlikiTest, NieudanyZapisPodajePowod) {
    ASSERT_TRUE(okno_->otworz_projekt(przyklad("pal_pojedynczy.vrn")));
    zapisz_tresc(plik("zwykly"), "to nie folder");
    const QStringList k = komunikaty([&] { zapisz_jako("zwykly/most"); });
    ASSERT_EQ(k.size(), 1);
    EXPECT_EQ(k[0], "Nie można zapisać pliku " + plik("zwykly/most.vrn") + " (" +
                        QString::fromStdString(powod_bledu(ENOTDIR)) + ").");
    EXPECT_EQ(okno_->nazwapliku(), przyklad("pal_pojedynczy.vrn"));
}

TEST_F(PlikiTest, ZapisDoPlikuTylkoDoOdczytuNazywaPlikIZostawiaGo) {
    ASSERT_TRUE(okno_->otworz_projekt(przyklad("pal_pojedynczy.vrn")));
    zapisz_jako("most");
    zapisz_tresc(plik("chroniony.vrn"), "[MAIN]\r\nFILE_TITLE=Stary\r\n");
    std::filesystem::permissions(plik("chroniony.vrn").toStdString(),
                                 std::filesystem::perms::owner_read |
                                     std::filesystem::perms::group_read |
                                     std::filesystem::perms::others_read);

    const QStringList k = komunikaty([&] { zapisz_jako("chroniony.vrn"); });
    ASSERT_EQ(k.size(), 1);
    EXPECT_TRUE(k[0].contains(plik("chroniony.vrn"))) << k[0].toStdString();
    EXPECT_EQ(tresc(plik("chroniony.vrn")), "[MAIN]\r\nFILE_TITLE=Stary\r\n");
    EXPECT_EQ(okno_->nazwapliku(), plik("most.vrn"));
    EXPECT_EQ(okno_->windowTitle(), "Vireno wersja 1.0 - most.vrn");

    // "Tak" whose save fails does not go on to drop the project.
    std::filesystem::permissions(plik("most.vrn").toStdString(),
                                 std::filesystem::perms::owner_read);
    wpisz_tytul("Nowy tytul");
    const QStringList k2 = komunikaty([&] {
        polecenie("Zakończ");
        odpowiedz_na_pytanie("przycisk_tak");
    });
    EXPECT_EQ(k2.size(), 1);
    EXPECT_TRUE(okno_->isVisible());
    EXPECT_EQ(okno_->projekt().FILE_TITLE, "Nowy tytul");
    std::filesystem::permissions(plik("most.vrn").toStdString(), std::filesystem::perms::owner_all);
}

// The save prompt answers from the keyboard: Enter "Tak" (the default), Alt+T "Tak", Alt+N
// "Nie" (the buttons' mnemonics), Escape "Anuluj".
TEST(ZapisDanych, OdpowiedziZKlawiatury) {
    DialogZapisDanych d;
    std::vector<OdpowiedzZapisu> odpowiedzi;
    d.odpowiedz = [&](OdpowiedzZapisu o) { odpowiedzi.push_back(o); };
    EXPECT_EQ(d.findChild<QPushButton*>("przycisk_tak")->text(), "&Tak");
    EXPECT_EQ(d.findChild<QPushButton*>("przycisk_nie")->text(), "&Nie");
    EXPECT_EQ(d.findChild<QPushButton*>("przycisk_anuluj")->text(), "Anuluj");
    EXPECT_TRUE(d.findChild<QPushButton*>("przycisk_tak")->isDefault());
    EXPECT_EQ(QKeySequence::mnemonic(d.findChild<QPushButton*>("przycisk_tak")->text()),
              QKeySequence(Qt::AltModifier | Qt::Key_T));
    EXPECT_EQ(QKeySequence::mnemonic(d.findChild<QPushButton*>("przycisk_nie")->text()),
              QKeySequence(Qt::AltModifier | Qt::Key_N));
    const std::pair<Qt::Key, OdpowiedzZapisu> klawisze[] = {
        {Qt::Key_Return, OdpowiedzZapisu::tak},
        {Qt::Key_Escape, OdpowiedzZapisu::anuluj},
    };
    for (const auto& [klawisz, odpowiedz] : klawisze) {
        odpowiedzi.clear();
        d.zapytaj("Czy zapisać dane do nowego pliku?");
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &d, klawisz);
        EXPECT_EQ(odpowiedzi, std::vector<OdpowiedzZapisu>{odpowiedz}) << klawisz;
        EXPECT_FALSE(d.isVisible());
    }
}

// The title carries an asterisk while the project differs from its file (or, never saved,
// from a new project); saving, or typing the saved value back, takes it away.
TEST_F(PlikiTest, GwiazdkaWTytuleDopokiZmianyNieSaZapisane) {
    EXPECT_EQ(okno_->windowTitle(), "Vireno wersja 1.0");
    wpisz_tytul("Most");
    EXPECT_EQ(okno_->windowTitle(), "Vireno wersja 1.0 *");
    zapisz_jako("most");
    EXPECT_EQ(okno_->windowTitle(), "Vireno wersja 1.0 - most.vrn");
    wpisz_tytul("Most 2");
    EXPECT_EQ(okno_->windowTitle(), "Vireno wersja 1.0 - most.vrn *");
    wpisz_tytul("Most");
    EXPECT_EQ(okno_->windowTitle(), "Vireno wersja 1.0 - most.vrn");
    wpisz_w_warstwie(0, 2, "3,5");
    EXPECT_EQ(okno_->windowTitle(), "Vireno wersja 1.0 - most.vrn *");
    polecenie("Zapisz");
    EXPECT_EQ(okno_->windowTitle(), "Vireno wersja 1.0 - most.vrn");
}

// "Plik" offers the five projects opened last, newest first, numbered for the keyboard;
// one since removed is reported and leaves the list; the list outlives the window.
TEST_F(PlikiTest, PiecOstatnioOtwartychPlikow) {
    QStringList pliki; // newest first
    for (int i = 1; i <= 6; ++i) {
        const QString p = plik(QString("p%1.vrn").arg(i));
        ASSERT_TRUE(QFile::copy(przyklad("pal_pojedynczy.vrn"), p));
        otworz(p);
        pliki.prepend(p);
    }
    const auto ostatnie = [this] {
        QStringList t;
        for (QAction* a : okno_->findChildren<QAction*>())
            if (a->objectName().startsWith("ostatni_plik_") && a->isVisible()) t << a->text();
        t.sort();
        return t;
    };
    const auto pozycja = [](int n, const QString& p) { return QString("&%1 %2").arg(n).arg(p); };
    EXPECT_EQ(ostatnie(),
              QStringList({pozycja(1, pliki[0]), pozycja(2, pliki[1]), pozycja(3, pliki[2]),
                           pozycja(4, pliki[3]), pozycja(5, pliki[4])}));

    const auto wybierz = [this](int n) {
        okno_->findChild<QAction*>(QString("ostatni_plik_%1").arg(n))->trigger();
    };
    wybierz(3);
    EXPECT_EQ(okno_->nazwapliku(), pliki[2]);
    EXPECT_EQ(ostatnie().first(), pozycja(1, pliki[2]));

    ASSERT_TRUE(QFile::remove(pliki[0]));
    const QStringList k = komunikaty([&] { wybierz(2); });
    ASSERT_EQ(k.size(), 1);
    EXPECT_EQ(k[0],
              "Plik " + pliki[0] + " nie istnieje. Usunięto go z listy ostatnio otwartych plików.");
    EXPECT_EQ(okno_->nazwapliku(), pliki[2]);
    EXPECT_EQ(ostatnie(), QStringList({pozycja(1, pliki[2]), pozycja(2, pliki[1]),
                                       pozycja(3, pliki[3]), pozycja(4, pliki[4])}));

    OknoGlowne nastepne({VIRENO_ZRODLO, katalog_.path(), Separator::przecinek});
    EXPECT_EQ(nastepne.findChild<QAction*>("ostatni_plik_4")->text(), pozycja(4, pliki[4]));
    EXPECT_FALSE(nastepne.findChild<QAction*>("ostatni_plik_5")->isVisible());

    // A file saved under a new name, and a file imported, head the list too.
    zapisz_jako("kopia");
    EXPECT_EQ(ostatnie().first(), pozycja(1, plik("kopia.vrn")));
    ASSERT_TRUE(QFile::copy(przyklad("pal_pojedynczy.vrn"), plik("most.dbr")));
    do_otwarcia_.push_back(plik("most.dbr"));
    polecenie("Import danych");
    EXPECT_EQ(ostatnie().first(), pozycja(1, plik("most.dbr")));
    EXPECT_EQ(ostatnie()[1], pozycja(2, plik("kopia.vrn")));
}

// A file that disagrees with itself opens as it always read, with a word about what was set
// aside; saved, it is written clean and the version opened is kept as .bak.
TEST_F(PlikiTest, PlikNiezgodnyZSobaOtwieraSieZOstrzezeniemIZapisujeCzysto) {
    std::string tekst = tresc(przyklad("pal_pojedynczy.vrn"));
    tekst.replace(tekst.find("LAYERS_NO=4"), 11, "LAYERS_NO=3");
    tekst.insert(tekst.find("[RESULTS]"), "PILE_DIAMETER=1.20\r\n");
    zapisz_tresc(plik("niezgodny.vrn"), QByteArray::fromStdString(tekst));

    const QStringList k = komunikaty([&] { otworz(plik("niezgodny.vrn")); });
    ASSERT_EQ(k.size(), 1);
    EXPECT_EQ(k[0], "Plik niezgodny.vrn, sekcja [GROUND]: LAYERS_NO=3, a plik zawiera też klucze "
                    "warstwy 4 (od wiersza 72); wczytano 3 warstwy, klucze warstwy 4 "
                    "pominięto.\n\nPlik niezgodny.vrn, sekcja [PILE]: klucz PILE_DIAMETER podano "
                    "więcej niż raz; przyjęto wartość z wiersza 101 ('0.40'), pominięto wiersz 141 "
                    "('1.20').");
    EXPECT_EQ(okno_->nazwapliku(), plik("niezgodny.vrn"));
    EXPECT_EQ(okno_->projekt().Input.size(), 3u);
    EXPECT_EQ(okno_->projekt().PILE_DIAMETER, "0,40");
    EXPECT_EQ(tresc(plik("niezgodny.vrn")), tekst);

    polecenie("Zapisz");
    EXPECT_EQ(tresc(plik("niezgodny.vrn")), dane());
    EXPECT_EQ(tresc(plik("niezgodny.vrn.bak")), tekst);
    EXPECT_TRUE(komunikaty([&] { otworz(plik("niezgodny.vrn")); }).isEmpty());
}

// The modal questions "Zapis danych" that `akcja` asks, each answered with the button named
// `przycisk`: the question, then the three captions.
QStringList pytania_modalne(const char* przycisk, const std::function<void()>& akcja) {
    QStringList teksty;
    QTimer t;
    t.setInterval(5);
    QObject::connect(&t, &QTimer::timeout, [&] {
        auto* d = dynamic_cast<DialogZapisDanych*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        teksty << d->windowTitle() + ": " + d->pytanie();
        for (const char* b : {"przycisk_tak", "przycisk_nie", "przycisk_anuluj"})
            teksty << d->findChild<QPushButton*>(b)->text();
        QTest::mouseClick(d->findChild<QPushButton*>(przycisk), Qt::LeftButton);
    });
    t.start();
    akcja();
    return teksty;
}

// Save looks whether another program changed the file since it was opened or saved. If it
// did, the other version goes to .bak and "Zapis danych" asks: write all the same, write
// elsewhere, or stop. Bytes of every file before and after.
TEST_F(PlikiTest, ZapisPlikuZmienionegoPrzezInnyProgramPyta) {
    const QStringList pytanie = {
        "Zapis danych: Plik a.vrn został zmieniony przez inny program po otwarciu.",
        "&Zapisać mimo to", "Zapisz &jako…", "Anuluj"};
    const struct {
        const char* opis;
        bool zmiana; // the other program writes other bytes (else it only touches the file)
        const char* przycisk;
        bool zapisany; // a.vrn holds our project afterwards
        bool w_b;      // b.vrn holds it
    } przypadki[] = {
        {"dotknięty, bez zmiany bajtów", false, nullptr, true, false},
        {"Zapisać mimo to", true, "przycisk_tak", true, false},
        {"Zapisz jako…", true, "przycisk_nie", false, true},
        {"Anuluj", true, "przycisk_anuluj", false, false},
    };
    const std::string przyklad_bajty = tresc(przyklad("pal_pojedynczy.vrn"));
    for (const auto& c : przypadki) {
        for (const char* n : {"a.vrn", "a.vrn.bak", "b.vrn"})
            QFile::remove(plik(n));
        zapisz_tresc(plik("a.vrn"), QByteArray::fromStdString(przyklad_bajty));
        ASSERT_TRUE(okno_->otworz_projekt(plik("a.vrn"))) << c.opis;
        wpisz_tytul("Nasz tytul");
        const std::string nasz = dane();

        std::string kolegi = przyklad_bajty;
        if (c.zmiana) kolegi.replace(kolegi.find("FILE_TITLE="), 11, "FILE_TITLE=Kolegi: ");
        zapisz_tresc(plik("a.vrn"), QByteArray::fromStdString(kolegi));
        if (!c.zmiana)
            std::filesystem::last_write_time(plik("a.vrn").toStdString(),
                                             std::filesystem::file_time_type::clock::now() +
                                                 std::chrono::hours(1));

        do_zapisu_.push_back(plik("b.vrn"));
        const QStringList zadane = pytania_modalne(c.przycisk ? c.przycisk : "przycisk_anuluj",
                                                   [&] { polecenie("Zapisz"); });
        EXPECT_EQ(zadane, c.przycisk ? pytanie : QStringList()) << c.opis;
        EXPECT_EQ(tresc(plik("a.vrn")), c.zapisany ? nasz : kolegi) << c.opis;
        // The version on disk before the save, whatever the answer.
        EXPECT_EQ(tresc(plik("a.vrn.bak")), kolegi) << c.opis;
        EXPECT_EQ(QFile::exists(plik("b.vrn")), c.w_b) << c.opis;
        EXPECT_EQ(c.w_b ? tresc(plik("b.vrn")) : nasz, nasz) << c.opis;
        EXPECT_EQ(okno_->nazwapliku(), plik(c.w_b ? "b.vrn" : "a.vrn")) << c.opis;
        do_zapisu_.clear();

        // Saved, the file is the program's again: the next save asks nothing.
        if (c.zapisany || c.w_b) {
            wpisz_tytul("Nasz tytul 2");
            EXPECT_TRUE(pytania_modalne("przycisk_anuluj", [&] { polecenie("Zapisz"); }).isEmpty())
                << c.opis;
            EXPECT_EQ(tresc(okno_->nazwapliku()), dane()) << c.opis;
        }
    }
}

// "Anuluj" at that question stops what waited for the save too: Exit with "Tak" in the save
// prompt leaves the window open and the other program's file as it was.
TEST_F(PlikiTest, AnulowanieZapisuZmienionegoPlikuWstrzymujeZakonczenie) {
    zapisz_tresc(plik("a.vrn"), QByteArray::fromStdString(tresc(przyklad("pal_pojedynczy.vrn"))));
    ASSERT_TRUE(okno_->otworz_projekt(plik("a.vrn")));
    wpisz_tytul("Nasz tytul");
    const QByteArray kolegi = "[MAIN]\r\nFILE_TITLE=Kolegi\r\n";
    zapisz_tresc(plik("a.vrn"), kolegi);
    okno_->close();
    ASSERT_TRUE(pyta());
    const QStringList zadane =
        pytania_modalne("przycisk_anuluj", [&] { odpowiedz_na_pytanie("przycisk_tak"); });
    EXPECT_EQ(zadane.size(), 4);
    EXPECT_TRUE(okno_->isVisible());
    EXPECT_EQ(tresc(plik("a.vrn")), kolegi.toStdString());
    EXPECT_EQ(okno_->projekt().FILE_TITLE, "Nasz tytul");
}

} // namespace
} // namespace vireno::testy
