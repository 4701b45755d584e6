// Reports to files, the AutoCAD script and the export to the companion program, driven from
// the main window's buttons with the file dialogs and the launcher replaced.

#include "../wspolne/pliki_testowe.hpp"
#include "dialog_pomoc.hpp"
#include "files/plik.hpp"
#include "files/ustawienia.hpp"
#include "pomoc.hpp"
#include "reports/office/pakiet.hpp"
#include "reports/raport_txt.hpp"
#include "reports/skrypt_autocad.hpp"
#include "ui/dialog_autocad.hpp"
#include "ui/dialog_eksport.hpp"
#include "ui/dialog_postep.hpp"
#include "ui/dialog_zapis_wynikow.hpp"
#include "ui/niepelne_dane.hpp"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <fstream>

namespace vireno::testy {
namespace {

namespace fs = std::filesystem;
using test::bajty_pliku;
using test::Folder;

// Binary mode writes the bytes without newline translation, and the stream truncates any file that
// is already there.
void zapisz_bajty(const fs::path& p, std::string_view bajty) {
    std::ofstream wy(p, std::ios::binary);
    wy.write(bajty.data(), static_cast<std::streamsize>(bajty.size()));
}

// Opens the single-pile example before each test. tmp_ takes the outputs, and the three lists
// record what the replaced save dialogs were asked.
class EksportTest : public OknoTest {
  protected:
    void SetUp() override {
        OknoTest::SetUp();
        ASSERT_TRUE(okno_->otworz_projekt(przyklad("pal_pojedynczy.vrn")));
    }
    void oblicz() {
        // Switches to tab 1 and clicks BitBtn2. The ASSERT only checks that results exist
        // afterwards; a fatal failure here ends this helper, not the calling test.
        kontrolka<QTabWidget>("PageControl1")->setCurrentIndex(1);
        QTest::mouseClick(kontrolka<QPushButton>("BitBtn2"), Qt::LeftButton);
        ASSERT_NE(okno_->obliczenia(), nullptr);
    }
    // An auxiliary window by its name: the classes have no meta-object of their own, so
    // findChild<T> alone would answer any dialog.
    template <class T> T* okno_pomocnicze(const char* nazwa) {
        auto* o = dynamic_cast<T*>(okno_->findChild<QWidget*>(nazwa));
        // EXPECT rather than ASSERT lets the helper still return, in that case with nullptr.
        EXPECT_NE(o, nullptr) << nazwa;
        return o;
    }
    // A button of the main window's results pane.
    void kliknij_przycisk(const char* nazwa) {
        QTest::mouseClick(kontrolka<QPushButton>(nazwa), Qt::LeftButton);
    }
    // A control of an auxiliary window (the main window has controls of the same names).
    template <class T = QWidget> static T* w_oknie(QWidget* okno, const char* nazwa) {
        return testy::kontrolka<T>(okno, nazwa);
    }
    static void kliknij_w_oknie(QWidget* okno, const char* nazwa) {
        QTest::mouseClick(w_oknie<QPushButton>(okno, nazwa), Qt::LeftButton);
    }
    Ustawienia ustawienia() const {
        // A new object is built on each call over setup.ini in katalog_, so each read sees what
        // the program wrote last.
        return Ustawienia(sciezka_pliku(katalog_.filePath("setup.ini")));
    }

    // The save dialog answers `wybrana` (empty: cancel) and records what it was asked.
    OknaZapisu okna(const QString& wybrana, bool zastap = true) {
        // Both callbacks capture their answer by value and this for the lists. The first records
        // "title | filter" and the proposed name, then returns wybrana to every save question. The
        // second records each replace question and answers zastap.
        return {
            [this, wybrana](const QString& tytul, const QString& filtr, const QString& propozycja) {
                pytania_o_plik_ << tytul + " | " + filtr;
                propozycje_ << propozycja;
                return wybrana;
            },
            [this, zastap](const QString& pytanie) {
                pytania_ << pytanie;
                return zastap;
            }};
    }

    Folder tmp_;
    QStringList pytania_o_plik_;
    QStringList propozycje_;
    QStringList pytania_;
};

// Results to files -------------------------------------------------------------------------

class ZapisWynikowTest : public EksportTest {
  protected:
    void SetUp() override {
        EksportTest::SetUp();
        oblicz();
        // Opening a file is replaced by recording its path; returning true means it opened.
        dialog()->otworz_plik = [this](const QString& p) {
            otwarte_ << p;
            return true;
        };
        dialog()->blad = [this](const QString& t) { bledy_ << t; };
    }
    DialogZapisWynikow* dialog() {
        return okno_pomocnicze<DialogZapisWynikow>("Form_zapis_wynikow");
    }
    QLineEdit* od() { return w_oknie<QLineEdit>(dialog(), "od"); }
    QLineEdit* do_() { return w_oknie<QLineEdit>(dialog(), "do"); }
    QRadioButton* opcja(const char* nazwa) { return w_oknie<QRadioButton>(dialog(), nazwa); }
    void zapisz(const QString& wybrana, const char* nazwa_opcji = "opcja_txt") {
        // The save answers are set before the option and the save button are clicked, so the click
        // already uses them.
        dialog()->okna_zapisu = okna(wybrana);
        kliknij(opcja(nazwa_opcji));
        kliknij_w_oknie(dialog(), "przycisk_zapisz");
    }
    // The text report as the core writes it for the range.
    std::string raport_TXT(double od, double do_, KodowanieTekstu k) {
        // Writes oczekiwany.txt into tmp_ itself, so a test that counts files in tmp_ must not
        // call this.
        const fs::path p = tmp_ / "oczekiwany.txt";
        zapisz_do_TXT(p, *okno_->obliczenia(),
                      ParametryRaportu{{od, do_}, okno_->dokladnosc(), Separator::przecinek, {}},
                      k);
        return bajty_pliku(p);
    }
    QString w_tmp(const char* nazwa) { return nazwa_pliku(tmp_ / nazwa); }

    QStringList otwarte_;
    QStringList bledy_;
};

TEST_F(ZapisWynikowTest, ZakresWypelnionyDlugosciamiIFormatWordNaPoczatku) {
    kliknij_przycisk("przycisk_zapisz_wyniki");
    ASSERT_TRUE(dialog()->isVisible());
    EXPECT_EQ(dialog()->windowTitle(), "Zapis wyników do pliku");
    const auto zakres = przedzial_wynikow(*okno_->obliczenia());
    ASSERT_TRUE(zakres);
    // Both range fields start filled with the first and last length from przedzial_wynikow.
    EXPECT_EQ(od()->text().toDouble(), zakres->od);
    EXPECT_EQ(do_()->text().toDouble(), zakres->do_);
    EXPECT_TRUE(opcja("opcja_word")->isChecked());
    EXPECT_EQ(opcja("opcja_word")->text(), "Word (plik docx)");
    EXPECT_EQ(opcja("opcja_excel")->text(), "Excel (plik xlsx)");
    EXPECT_EQ(opcja("opcja_txt")->text(), "Notatnik (plik txt)");

    // The picture beside an option chooses it; the range fields take digits only.
    QTest::mouseClick(w_oknie(dialog(), "obraz_excel"), Qt::LeftButton);
    EXPECT_EQ(dialog()->format(), FormatWynikow::excel);
    wpisz(od(), "1a2,-");
    // From "1a2,-" only the digits are kept, giving "12".
    EXPECT_EQ(od()->text(), "12");
}

TEST_F(ZapisWynikowTest, BlednyPrzedzialPokazujeKomunikatyINicNieZapisuje) {
    kliknij_przycisk("przycisk_zapisz_wyniki");
    const auto zakres = *przedzial_wynikow(*okno_->obliczenia());
    // Whole numbers only, 'f' with no decimals, so 12.0 becomes "12".
    const auto liczba = [](double x) { return QByteArray::number(x, 'f', 0); };
    const QByteArray pierwsza = liczba(zakres.od), ostatnia = liczba(zakres.do_);
    struct Przypadek {
        QByteArray od, do_;
        int komunikaty;
    };
    // A case where both fields are wrong gives two messages; every other case gives one.
    const Przypadek przypadki[] = {
        {ostatnia, pierwsza, 1},              // "do" before "od"
        {"", liczba(zakres.do_ + 1), 2},      // empty "od", "do" past the last length
        {liczba(zakres.od - 1), ostatnia, 1}, // before the first length
        {pierwsza, "", 1},
        {"", "", 2},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.od.toStdString() + " .. " + p.do_.toStdString());
        wpisz(od(), p.od.constData());
        wpisz(do_(), p.do_.constData());
        zapisz(w_tmp("wyniki"));
        // The message window lists the same text once per wrong field, joined by newlines.
        EXPECT_TRUE(okno_->okno_niepelne_dane()->isVisible());
        QStringList oczekiwane;
        for (int i = 0; i < p.komunikaty; ++i)
            oczekiwane << "Błędny przedział długości pala.";
        EXPECT_EQ(okno_->okno_niepelne_dane()->tekst(), oczekiwane.join('\n'));
        // A wrong range never reaches the save question, and the dialog stays open.
        EXPECT_TRUE(pytania_o_plik_.isEmpty());
        EXPECT_TRUE(dialog()->isVisible());
        // Hidden so the next case starts with the message window closed.
        okno_->okno_niepelne_dane()->hide();
    }
    // None of the five cases wrote any file.
    EXPECT_EQ(tmp_.liczba_plikow(), 0u);
}

TEST_F(ZapisWynikowTest, RaportTekstowyZUzupelnionaNazwaIOtwarty) {
    kliknij_przycisk("przycisk_zapisz_wyniki");
    const auto zakres = *przedzial_wynikow(*okno_->obliczenia());
    // The first length plus 1, so the range differs from the prefilled one.
    wpisz(od(), QByteArray::number(zakres.od + 1, 'f', 0).constData());
    zapisz(w_tmp("wyniki"));

    EXPECT_EQ(pytania_o_plik_, QStringList{"Zapis wyników obliczeń | Plik tekstowy (txt) (*.txt)"});
    const fs::path plik = tmp_ / "wyniki.txt";
    ASSERT_TRUE(fs::exists(plik));
    const std::string tresc = bajty_pliku(plik);
    // Byte for byte the core's UTF-8 text report for the same range, opened under the completed
    // name "wyniki.txt", after which the dialog closes.
    EXPECT_EQ(tresc, raport_TXT(zakres.od + 1, zakres.do_, KodowanieTekstu::utf8));
    EXPECT_TRUE(tresc.starts_with("\xEF\xBB\xBFVireno ")) << tresc.substr(0, 40);
    EXPECT_NE(tresc.find("WYNIKI OBLICZE\xC5\x83\r\n"), std::string::npos); // UTF-8, CR LF
    EXPECT_EQ(otwarte_, QStringList{nazwa_pliku(plik)});
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_TRUE(bledy_.isEmpty());

    // The setting is read when the report is written.
    ustawienia().zapisz("USTAWIENIA", "TEXT_ENCODING", "cp1250");
    kliknij_przycisk("przycisk_zapisz_wyniki");
    wpisz(od(), QByteArray::number(zakres.od + 1, 'f', 0).constData());
    zapisz(w_tmp("wyniki"));
    const std::string cp1250 = bajty_pliku(plik);
    EXPECT_EQ(cp1250, raport_TXT(zakres.od + 1, zakres.do_, KodowanieTekstu::cp1250));
    EXPECT_NE(cp1250.find("WYNIKI OBLICZE\xD1\r\n"), std::string::npos);

    // The name is completed with letter case: ".TXT" is not ".txt".
    kliknij_przycisk("przycisk_zapisz_wyniki");
    // An upper-case ".TXT" is not taken as the extension, so ".txt" is added after it.
    zapisz(w_tmp("wyniki.TXT"));
    EXPECT_TRUE(fs::exists(tmp_ / "wyniki.TXT.txt"));
    EXPECT_FALSE(fs::exists(tmp_ / "wyniki.TXT"));
}

TEST_F(ZapisWynikowTest, UzupelnionaNazwaNieZastepujePlikuBezPytania) {
    zapisz_bajty(tmp_ / "wyniki.txt", "poprzedni");
    kliknij_przycisk("przycisk_zapisz_wyniki");
    // The replace question is answered no.
    dialog()->okna_zapisu = okna(w_tmp("wyniki"), false);
    kliknij(opcja("opcja_txt"));
    kliknij_w_oknie(dialog(), "przycisk_zapisz");
    // Only the completed name is asked about, with the full path. The old file stays unchanged,
    // nothing is opened, and the dialog still closes.
    ASSERT_EQ(pytania_.size(), 1);
    EXPECT_TRUE(pytania_[0].contains(nazwa_pliku(tmp_ / "wyniki.txt")));
    EXPECT_EQ(bajty_pliku(tmp_ / "wyniki.txt"), "poprzedni");
    EXPECT_TRUE(otwarte_.isEmpty());
    EXPECT_FALSE(dialog()->isVisible());

    // The name as chosen was asked about by the save dialog itself.
    kliknij_przycisk("przycisk_zapisz_wyniki");
    pytania_.clear();
    // A chosen name that already ends in ".txt" gets no question of the dialog's own, and the file
    // is overwritten.
    zapisz(w_tmp("wyniki.txt"));
    EXPECT_TRUE(pytania_.isEmpty());
    EXPECT_NE(bajty_pliku(tmp_ / "wyniki.txt"), "poprzedni");
}

TEST_F(ZapisWynikowTest, AnulowanieIBladZapisu) {
    kliknij_przycisk("przycisk_zapisz_wyniki");
    // An empty choice means cancel: the dialog closes, and nothing is written or opened.
    zapisz({});
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_EQ(tmp_.liczba_plikow(), 0u);
    EXPECT_TRUE(otwarte_.isEmpty());

    kliknij_przycisk("przycisk_zapisz_wyniki");
    // A folder that does not exist, so writing fails.
    const QString brak = w_tmp("brak folderu/wyniki");
    zapisz(brak);
    ASSERT_EQ(bledy_.size(), 1);
    // The single error names the completed path, with ".txt" added.
    EXPECT_TRUE(bledy_[0].contains(nazwa_pliku(tmp_ / "brak folderu/wyniki.txt")))
        << bledy_[0].toStdString();
    EXPECT_TRUE(otwarte_.isEmpty());
}

// Every save dialog proposes the project's name with its format's extension; a report that no
// program opens is reported in the status bar with the place it was written to.
TEST_F(ZapisWynikowTest, PropozycjaNazwyProjektuIInformacjaBezPrzegladarki) {
    const fs::path projekt = sciezka_pliku(okno_->nazwapliku());
    // Opening returns false, as when no program takes the file.
    dialog()->otworz_plik = [](const QString&) { return false; };
    struct Przypadek {
        const char *opcja, *rozszerzenie, *plik;
    };
    for (const Przypadek& p :
         {Przypadek{"opcja_word", ".docx", "r.docx"}, Przypadek{"opcja_excel", ".xlsx", "r.xlsx"},
          Przypadek{"opcja_txt", ".txt", "r.txt"}}) {
        SCOPED_TRACE(p.opcja);
        propozycje_.clear();
        kliknij_przycisk("przycisk_zapisz_wyniki");
        zapisz(w_tmp(p.plik), p.opcja);
        // The proposal is the project's path with its extension replaced by the format's.
        EXPECT_EQ(propozycje_,
                  QStringList{nazwa_pliku(fs::path(projekt).replace_extension(p.rozszerzenie))});
        // The status bar gives the chosen path in full.
        EXPECT_EQ(okno_->statusBar()->currentMessage(),
                  QString::fromUtf8("Wyniki zapisano w pliku %1 (brak programu do jego otwarcia).")
                      .arg(w_tmp(p.plik)));
    }
}

TEST_F(ZapisWynikowTest, RaportyWordIExcelZPostepemIUzupelnionaNazwa) {
    struct Przypadek {
        const char* opcja;
        const char* filtr;
        const char* wybrana;
        const char* plik;
    };
    // Bare names get the extension, and an upper-case extension gets one too. The exact
    // "zestawienie.xlsx" is kept and replaces the file from the case before it.
    const Przypadek przypadki[] = {
        {"opcja_word", "Plik MsWord (docx) (*.docx)", "raport", "raport.docx"},
        {"opcja_word", "Plik MsWord (docx) (*.docx)", "raport.DOCX", "raport.DOCX.docx"},
        {"opcja_excel", "Plik MsExcel (xlsx) (*.xlsx)", "zestawienie", "zestawienie.xlsx"},
        {"opcja_excel", "Plik MsExcel (xlsx) (*.xlsx)", "zestawienie.xlsx", "zestawienie.xlsx"},
    };
    int postep_przy_otwarciu = -1;
    bool postep_widoczny = true;
    // Records the progress window's value and visibility at the moment the report is opened.
    dialog()->otworz_plik = [&](const QString& p) {
        otwarte_ << p;
        postep_przy_otwarciu = dialog()->okno_postepu()->wartosc();
        postep_widoczny = dialog()->okno_postepu()->isVisible();
        return true;
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wybrana);
        pytania_o_plik_.clear();
        otwarte_.clear();
        kliknij_przycisk("przycisk_zapisz_wyniki");
        zapisz(w_tmp(p.wybrana), p.opcja);
        EXPECT_EQ(pytania_o_plik_, QStringList{QString("Zapis wyników obliczeń | ") + p.filtr});
        const fs::path plik = tmp_ / p.plik;
        EXPECT_TRUE(bajty_pliku(plik).starts_with("PK\x03\x04")); // a zip package
        // The Word report holds the profile and both charts as pictures.
        int obrazy = 0;
        // Counts parts under word/media that start with the PNG signature. An xlsx has no word/
        // parts, so it gives 0.
        for (const CzescPakietu& c : rozpakuj(wczytaj_bajty(plik), plik))
            if (c.nazwa.starts_with("word/media/") && c.tresc.starts_with("\x89PNG\r\n\x1A\n"))
                ++obrazy;
        EXPECT_EQ(obrazy, std::string_view(p.opcja) == "opcja_word" ? 3 : 0);
        EXPECT_EQ(otwarte_, QStringList{nazwa_pliku(plik)});
        // The report is opened only after the progress bar has reached 1000 and its window is
        // hidden.
        EXPECT_EQ(postep_przy_otwarciu, 1000);
        EXPECT_FALSE(postep_widoczny);
        EXPECT_TRUE(bledy_.isEmpty()) << bledy_.join('\n').toStdString();
    }
    // Four saves leave three files: raport.docx, raport.DOCX.docx and zestawienie.xlsx, the last
    // written twice.
    EXPECT_EQ(tmp_.liczba_plikow(), 3u);
}

// The AutoCAD script ---------------------------------------------------------------------

class AutocadTest : public EksportTest {
  protected:
    // The script stands beside computed results.
    void SetUp() override {
        EksportTest::SetUp();
        oblicz();
    }
    DialogAutocad* dialog() { return okno_pomocnicze<DialogAutocad>("Form_autocad"); }
};

TEST_F(AutocadTest, SkryptWSchowkuIOknoAzDoWylaczenia) {
    // The clipboard is cleared first, so matching text proves that this click put it there.
    QGuiApplication::clipboard()->clear();
    kliknij_przycisk("przycisk_profil_gruntowy");
    // The expected script is the core's script for the inputs of the computed results.
    const QString skrypt =
        QString::fromStdString(skrypt_autocad(wejscie(*okno_->obliczenia()), Separator::przecinek));
    EXPECT_TRUE(skrypt.startsWith("-layout\r\n_s\r\nmodel\r\n"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), skrypt);
    ASSERT_TRUE(dialog()->isVisible());
    EXPECT_EQ(dialog()->windowTitle(), "Przekrój gruntowy");

    // Escape closes without storing the ticked box.
    auto* nie_pokazuj = w_oknie<QCheckBox>(dialog(), "nie_pokazuj");
    nie_pokazuj->setChecked(true);
    // Escape closes the window without storing the ticked box, so autocad() still reads -1.
    QTest::keyClick(dialog(), Qt::Key_Escape);
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_EQ(ustawienia().autocad(), -1);

    kliknij_przycisk("przycisk_profil_gruntowy");
    ASSERT_TRUE(dialog()->isVisible());
    // Przycisk zamknij with the box ticked stores 1, and from then on the window is not shown.
    kliknij_w_oknie(dialog(), "przycisk_zamknij");
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_EQ(ustawienia().autocad(), 1);

    // Switched off: the script still reaches the clipboard, the window stays away.
    QGuiApplication::clipboard()->clear();
    kliknij_przycisk("przycisk_profil_gruntowy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), skrypt);
    EXPECT_FALSE(dialog()->isVisible());
}

// The script draws the inputs of the results beside it: an edited level is refused until the
// results are computed again, and then drawn.
TEST_F(AutocadTest, ZmienionaRzednaTerenuDopieroPoObliczeniu) {
    // A known clipboard text, to show that a refused click leaves it untouched.
    QGuiApplication::clipboard()->setText("poprzedni");
    kontrolka<QLineEdit>("Edit17")->setText("12,5");
    // The level is edited but not recomputed, so the click only gives this one message: no script,
    // no window.
    EXPECT_EQ(komunikaty([&] { kliknij_przycisk("przycisk_profil_gruntowy"); }),
              QStringList{"Dane zostały zmienione – wykonaj obliczenia ponownie."});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "poprzedni");
    EXPECT_FALSE(dialog()->isVisible());
    oblicz();
    dialog()->hide();
    kliknij_przycisk("przycisk_profil_gruntowy");
    // After recomputing, the 12,5 typed above is drawn with two decimals.
    EXPECT_NE(QGuiApplication::clipboard()->text().indexOf("+12,50 [m npm]"), -1);
}

TEST_F(AutocadTest, SkryptDoPlikuScr) {
    dialog()->okna_zapisu = okna(nazwa_pliku(tmp_ / "profil"));
    kliknij_przycisk("przycisk_skrypt_do_pliku");
    // The proposed name is the project's path with ".scr".
    EXPECT_EQ(propozycje_, QStringList{nazwa_pliku(
                               sciezka_pliku(okno_->nazwapliku()).replace_extension(".scr"))});
    const fs::path oczekiwany = tmp_ / "oczekiwany.scr";
    zapisz_skrypt_autocad(oczekiwany, wejscie(*okno_->obliczenia()), Separator::przecinek);
    ASSERT_TRUE(fs::exists(tmp_ / "profil.scr"));
    // The file's bytes equal those of the core's own script writer for the same inputs.
    EXPECT_EQ(bajty_pliku(tmp_ / "profil.scr"), bajty_pliku(oczekiwany));
    EXPECT_NE(bajty_pliku(oczekiwany).find("_-layer\r\n"), std::string::npos);

    dialog()->okna_zapisu = okna(nazwa_pliku(tmp_ / "profil.SCR"));
    kliknij_przycisk("przycisk_skrypt_do_pliku");
    // ".SCR" in upper case gets ".scr" added, as the report names do.
    EXPECT_TRUE(fs::exists(tmp_ / "profil.SCR.scr"));
}

// The companion program ------------------------------------------------------------------

class EksportDubrelTest : public EksportTest {
  protected:
    void SetUp() override {
        EksportTest::SetUp();
        oblicz();
        // Errors, the confirmation and opening an address are all recorded; the confirmation
        // answers zgoda_.
        dialog()->blad = [this](const QString& t) { bledy_ << t; };
        dialog()->potwierdz = [this](const QString& t) {
            pytania_ << t;
            return zgoda_;
        };
        dialog()->otworz_adres = [this](const QUrl& u) {
            adresy_ << u;
            return true;
        };
    }
    DialogEksport* dialog() { return okno_pomocnicze<DialogEksport>("Form_eksport"); }

    // A stand-in companion in a folder with a blank: it writes its arguments one per line.
    fs::path program_zastepczy() {
        // The folder name contains a blank, so a path split at blanks would not start the program.
        const fs::path folder = tmp_ / "program towarzyszący";
        fs::create_directories(folder);
        const fs::path program = folder / "Dubrel";
        // The script writes its arguments one per line to arg.part and then renames that to
        // argumenty.txt, so the file only appears once complete and czekaj_na never reads half of
        // it.
        zapisz_bajty(program, "#!/bin/sh\n"
                              "d=$(dirname \"$0\")\n"
                              "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$d/arg.part\"\n"
                              "mv \"$d/arg.part\" \"$d/argumenty.txt\"\n");
        // owner_all includes execute, so the script can be started.
        fs::permissions(program, fs::perms::owner_all);
        ustawienia().zapisz("USTAWIENIA", "COMPANION", program.string());
        return folder / "argumenty.txt";
    }
    static std::string czekaj_na(const fs::path& plik) {
        // Polls up to 200 times 50 ms, about 10 s in all, processing events meanwhile through
        // qWait.
        for (int i = 0; i < 200 && !fs::exists(plik); ++i)
            QTest::qWait(50);
        return bajty_pliku(plik);
    }
    void zapisuje(const std::optional<QString>& plik) {
        // Replaces saving the project: each call is counted and returns plik. std::nullopt means
        // the save was cancelled.
        dialog()->zapisz_projekt = [this, plik] {
            ++zapisy_;
            return plik;
        };
    }

    QStringList bledy_;
    QList<QUrl> adresy_;
    bool zgoda_ = false;
    int zapisy_ = 0;
};

TEST_F(EksportDubrelTest, OknoZapisIUruchomienieZCalaSciezkaJakoJednymArgumentem) {
    const fs::path argumenty = program_zastepczy();
    const QString projekt = nazwa_pliku(tmp_ / "moje projekty" / "most nr 2.vrn");
    zapisuje(projekt);

    kliknij_przycisk("przycisk_sily_przekrojowe");
    ASSERT_TRUE(dialog()->isVisible());
    EXPECT_EQ(dialog()->windowTitle(), "Eksport danych do programu Dubrel");
    // Opening the dialog does not save anything yet.
    EXPECT_EQ(zapisy_, 0);
    w_oknie<QCheckBox>(dialog(), "nie_pokazuj")->setChecked(true);
    kliknij_w_oknie(dialog(), "przycisk_zapisz_dane");
    EXPECT_FALSE(dialog()->isVisible());
    // The ticked box is stored as 1 when the data are saved through the dialog.
    EXPECT_EQ(ustawienia().eksport(), 1);
    EXPECT_EQ(zapisy_, 1);
    // A single line means the whole path, blanks included, reached the program as one argument.
    EXPECT_EQ(czekaj_na(argumenty), projekt.toStdString() + "\n");
    EXPECT_TRUE(bledy_.isEmpty());
    EXPECT_TRUE(pytania_.isEmpty());

    // Switched off: straight to the save and the launch.
    fs::remove(argumenty);
    kliknij_przycisk("przycisk_sily_przekrojowe");
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_EQ(zapisy_, 2);
    EXPECT_EQ(czekaj_na(argumenty), projekt.toStdString() + "\n");
}

TEST_F(EksportDubrelTest, AnulowanyZapisNieUruchamiaProgramu) {
    program_zastepczy();
    ustawienia().zapisz_eksport();
    QStringList uruchomione;
    // Launches are recorded here instead of starting a program.
    dialog()->uruchom = [&](const QString& p, const QStringList& a) {
        uruchomione << p + " " + a.join('|');
        return true;
    };
    zapisuje(std::nullopt);
    kliknij_przycisk("przycisk_sily_przekrojowe");
    // The save was attempted and cancelled, and nothing was launched after it.
    EXPECT_EQ(zapisy_, 1);
    EXPECT_TRUE(uruchomione.isEmpty());
    EXPECT_TRUE(bledy_.isEmpty());
}

TEST_F(EksportDubrelTest, BrakProgramuPytaIAnulujNicNieOtwiera) {
    // A program path that does not exist.
    ustawienia().zapisz("USTAWIENIA", "COMPANION", (tmp_ / "brak" / "Dubrel").string());
    zapisuje(QString("x.vrn"));
    kliknij_przycisk("przycisk_sily_przekrojowe");
    // Only the question is asked. Answering no opens no address, saves nothing and leaves the
    // dialog closed.
    EXPECT_EQ(pytania_, QStringList{"Dla obliczenia sił przekrojowych niezbędny jest program "
                                    "Halvik Dubrel. Aby wyświetlić informację o programie Dubrel "
                                    "naciśnij OK."});
    EXPECT_TRUE(adresy_.isEmpty());
    EXPECT_EQ(zapisy_, 0);
    EXPECT_FALSE(dialog()->isVisible());

    zgoda_ = true;
    kliknij_przycisk("przycisk_sily_przekrojowe");
    // With consent, the manual under VIRENO_ZRODLO is opened, because no COMPANION_URL setting is
    // written here; the project is still not saved.
    EXPECT_EQ(adresy_,
              QList<QUrl>{QUrl::fromLocalFile(QDir(VIRENO_ZRODLO).filePath("Instrukcja.pdf"))});
    EXPECT_EQ(zapisy_, 0);
    EXPECT_FALSE(dialog()->isVisible());
}

// Through the real Save as: the file the companion gets is the one just written.
TEST_F(EksportDubrelTest, PlikRoboczyZapisanyPrzezZapiszJako) {
    const fs::path argumenty = program_zastepczy();
    ustawienia().zapisz_eksport();
    fs::create_directories(tmp_ / "moje projekty");
    QString wybrany = nazwa_pliku(tmp_ / "moje projekty" / "most nr 2");
    // The real save path is used; only the file question is replaced and answers with wybrany.
    okno_->pytaj_o_plik_do_zapisu = [&](const OknoGlowne::DialogPliku&) { return wybrany; };
    const QString zapisany = nazwa_pliku(tmp_ / "moje projekty" / "most nr 2.vrn");

    kliknij_przycisk("przycisk_sily_przekrojowe");
    // ".vrn" is added to the chosen name, which becomes the window's file and the program's
    // argument.
    EXPECT_EQ(okno_->nazwapliku(), zapisany);
    EXPECT_EQ(czekaj_na(argumenty), zapisany.toStdString() + "\n");

    // The same name again is a new save of the same file, once the user agrees to replace it.
    fs::remove(argumenty);
    wybrany = zapisany;
    QStringList pytania;
    okno_->pytaj_o_zastapienie = [&](const QString& plik) {
        pytania << plik;
        return true;
    };
    kliknij_przycisk("przycisk_sily_przekrojowe");
    EXPECT_EQ(czekaj_na(argumenty), zapisany.toStdString() + "\n");
    // Picking the file that already exists leads to one replace question naming it, then a new
    // launch.
    EXPECT_EQ(pytania, QStringList{zapisany});

    // Cancelled: the file of the earlier save is not handed over.
    fs::remove(argumenty);
    // An empty answer cancels the save.
    wybrany.clear();
    kliknij_przycisk("przycisk_sily_przekrojowe");
    // Waits long enough for a launch to have written its arguments, had one happened.
    QTest::qWait(500);
    EXPECT_FALSE(fs::exists(argumenty));
    EXPECT_TRUE(bledy_.isEmpty());
}

TEST(AdresInformacji, TylkoAdresStronyZUstawienAlboInstrukcja) {
    Folder tmp;
    // Settings in a fresh folder, so the first call finds no address setting and falls back to the
    // manual.
    const Ustawienia u(tmp / "setup.ini");
    const QUrl instrukcja = QUrl::fromLocalFile("/zrodlo/Instrukcja.pdf");
    EXPECT_EQ(adres_informacji_o_programie(u, "/zrodlo"), instrukcja);
    // Only http and https addresses with a host are returned as given. Other schemes, plain paths,
    // a scheme with no host and an empty value all fall back to the manual under "/zrodlo".
    const std::pair<const char*, QUrl> przypadki[] = {
        {"https://example.org/dubrel", QUrl("https://example.org/dubrel")},
        {"http://example.org/dubrel?a=1", QUrl("http://example.org/dubrel?a=1")},
        {"file:///bin/sh", instrukcja},
        {"/usr/bin/xterm", instrukcja},
        {"javascript:alert(1)", instrukcja},
        {"https://", instrukcja},
        {"", instrukcja},
    };
    for (const auto& [adres, oczekiwany] : przypadki) {
        u.zapisz("USTAWIENIA", "COMPANION_URL", adres);
        EXPECT_EQ(adres_informacji_o_programie(u, "/zrodlo"), oczekiwany) << adres;
    }
}

} // namespace
} // namespace vireno::testy
