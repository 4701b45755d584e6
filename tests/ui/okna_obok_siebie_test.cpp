// Several windows of the program side by side: each with its own autosave copy, the project
// file of one window read-only in another, the settings and the coefficient table shared.

#include "files/plik_wspolczynnikow.hpp"
#include "files/ustawienia.hpp"
#include "model/tablica_wspolczynnikow.hpp"
#include "pomoc.hpp"
#include "ui/uruchomienie.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMenuBar>
#include <QProcess>
#include <QSysInfo>
#include <QTabWidget>

namespace vireno::testy {
namespace {

// The pid of a program that has ended.
qint64 pid_zakonczonego() {
    QProcess p;
    p.start("true", {});
    EXPECT_TRUE(p.waitForStarted());
    const qint64 pid = p.processId();
    EXPECT_TRUE(p.waitForFinished());
    return pid;
}

// The lock a run of the program left when it crashed.
void zostaw_blokade_zakonczonego(const QString& plik) {
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QString("%1\nvireno\n%2\n")
                .arg(pid_zakonczonego())
                .arg(QSysInfo::machineHostName())
                .toUtf8());
}

void wpisz_tytul(OknoGlowne& okno, const QString& tekst) {
    auto* tytul = okno.findChild<QLineEdit*>("Edit11");
    tytul->setFocus();
    tytul->selectAll();
    QTest::keyClicks(tytul, tekst);
}

class OknaObokSiebieTest : public OknoTest {
  protected:
    void SetUp() override {
        OknoTest::SetUp();
        QApplication::setQuitOnLastWindowClosed(false);
        QFile::copy(przyklad("pal_pojedynczy.vrn"), plik("most.vrn"));
    }
    void TearDown() override { QApplication::setQuitOnLastWindowClosed(true); }

    // Another start of the program over the same configuration folder, its questions
    // recorded and answered `tak`.
    std::unique_ptr<OknoGlowne> nowe_okno(bool tak = true) {
        auto o = std::make_unique<OknoGlowne>(
            Srodowisko{VIRENO_ZRODLO, katalog_.path(), Separator::przecinek});
        o->pytaj_o_odzyskanie = [this, tak](const QString& p) {
            odzyskania_ << p;
            return tak;
        };
        o->pytaj_o_tylko_do_odczytu = [this, tak](const QString& p) {
            tylko_do_odczytu_ << p;
            return tak;
        };
        o->pytaj_o_zastapienie = [](const QString&) { return true; };
        o->pytaj_o_plik_do_zapisu = [this](const OknoGlowne::DialogPliku&) {
            ++dialogi_zapisu_;
            return do_zapisu_;
        };
        o->show();
        QCoreApplication::processEvents();
        return o;
    }
    QString plik(const QString& nazwa) const { return robocze_.filePath(nazwa); }
    QByteArray tresc(const QString& nazwa) const {
        QFile f(plik(nazwa));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir robocze_;
    QStringList odzyskania_, tylko_do_odczytu_;
    QString do_zapisu_;
    int dialogi_zapisu_ = 0;
};

// Two windows keep two copies; a start offers only the copy of a window no longer running,
// takes it over, and leaves the copy of the window still open alone.
TEST_F(OknaObokSiebieTest, KazdeOknoMaWlasnaKopie) {
    okno_.reset();
    auto a = nowe_okno();
    auto b = nowe_okno();
    EXPECT_NE(a->kopia_autozapisu(), b->kopia_autozapisu());
    wpisz_tytul(*a, "Wariant A");
    a->autozapisz();
    wpisz_tytul(*b, "Wariant B");
    b->autozapisz();
    ASSERT_TRUE(QFile::exists(a->kopia_autozapisu()));
    ASSERT_TRUE(QFile::exists(b->kopia_autozapisu()));
    const QString kopia_a = a->kopia_autozapisu();

    auto c = nowe_okno(); // both still open: nothing to offer
    EXPECT_TRUE(odzyskania_.isEmpty());
    c.reset();

    a.reset(); // a crash of the first window
    c = nowe_okno();
    ASSERT_EQ(odzyskania_.size(), 1);
    EXPECT_EQ(c->projekt().FILE_TITLE, "Wariant A");
    EXPECT_EQ(c->kopia_autozapisu(), kopia_a);
    EXPECT_TRUE(QFile::exists(b->kopia_autozapisu()));
    EXPECT_EQ(b->projekt().FILE_TITLE, "Wariant B");
}

// The copy of a run that crashed is offered whether its lock is gone or left behind; one whose
// lock a running program holds is not.
TEST_F(OknaObokSiebieTest, KopiaZBlokadaZakonczonegoProgramu) {
    okno_.reset();
    enum class Blokada { brak, zakonczonego, trwajaca };
    const struct {
        Blokada blokada;
        bool oferowana;
    } przypadki[] = {
        {Blokada::brak, true}, {Blokada::zakonczonego, true}, {Blokada::trwajaca, false}};
    for (const auto& c : przypadki) {
        odzyskania_.clear();
        QString kopia;
        {
            auto a = nowe_okno();
            wpisz_tytul(*a, "Szkic");
            a->autozapisz();
            kopia = a->kopia_autozapisu();
        } // the window's lock goes with it
        std::unique_ptr<QLockFile> trwajaca;
        if (c.blokada == Blokada::zakonczonego) zostaw_blokade_zakonczonego(kopia + ".lock");
        if (c.blokada == Blokada::trwajaca) {
            QLockFile::LockError blad;
            trwajaca = zablokuj(kopia + ".lock", blad);
            ASSERT_TRUE(trwajaca);
        }
        auto b = nowe_okno(false);
        EXPECT_EQ(odzyskania_.size(), c.oferowana ? 1 : 0) << static_cast<int>(c.blokada);
        // Declined, the copy goes; one not offered stays.
        EXPECT_EQ(QFile::exists(kopia), !c.oferowana) << static_cast<int>(c.blokada);
        QFile::remove(kopia);
    }
    // A window that crashed with nothing unsaved leaves only its lock: the next start removes
    // it, and leaves the lock of a window still running.
    const QString zakonczonego = katalog_.filePath("autozapis-1-1.vrn.lock");
    zostaw_blokade_zakonczonego(zakonczonego);
    auto a = nowe_okno();
    const QString trwajacego = a->kopia_autozapisu() + ".lock";
    ASSERT_TRUE(QFile::exists(trwajacego));
    auto b = nowe_okno();
    EXPECT_FALSE(QFile::exists(zakonczonego));
    EXPECT_TRUE(QFile::exists(trwajacego));
}

// A file another window holds opens read-only after a question; declined, nothing changes.
// Save then goes through the dialog and never over the held file.
TEST_F(OknaObokSiebieTest, PlikInnegoOknaTylkoDoOdczytu) {
    ASSERT_TRUE(okno_->otworz_projekt(plik("most.vrn")));
    EXPECT_TRUE(QFile::exists(plik("most.vrn.lock")));
    EXPECT_FALSE(okno_->tylko_do_odczytu());
    const QByteArray przed = tresc("most.vrn");

    auto b = nowe_okno(false);
    EXPECT_FALSE(b->otworz_projekt(plik("most.vrn")));
    ASSERT_EQ(tylko_do_odczytu_.size(), 1);
    EXPECT_EQ(tylko_do_odczytu_[0],
              "Plik most.vrn jest otwarty w innym oknie programu Vireno.\nOtworzyć go tylko do "
              "odczytu? Zmiany będzie można zapisać tylko poleceniem „Zapisz jako”.");
    EXPECT_TRUE(b->nazwapliku().isEmpty());

    b = nowe_okno(true);
    ASSERT_TRUE(b->otworz_projekt(plik("most.vrn")));
    EXPECT_TRUE(b->tylko_do_odczytu());
    EXPECT_TRUE(b->windowTitle().endsWith(" - most.vrn [tylko do odczytu]"))
        << b->windowTitle().toStdString();

    wpisz_tytul(*b, "Wariant 2");
    // "Zapisz" asks for a name; the held file itself is refused.
    do_zapisu_ = plik("most.vrn");
    const QStringList bledy = komunikaty([&] { polecenie(*b, "&Zapisz"); });
    EXPECT_EQ(dialogi_zapisu_, 1);
    ASSERT_EQ(bledy.size(), 1);
    EXPECT_EQ(bledy[0], komunikat_pliku_zajetego(plik("most.vrn")));
    EXPECT_EQ(tresc("most.vrn"), przed);
    EXPECT_TRUE(b->tylko_do_odczytu());

    do_zapisu_ = plik("wariant.vrn");
    polecenie(*b, "&Zapisz");
    EXPECT_EQ(dialogi_zapisu_, 2);
    EXPECT_EQ(b->nazwapliku(), plik("wariant.vrn"));
    EXPECT_FALSE(b->tylko_do_odczytu());
    EXPECT_TRUE(QFile::exists(plik("wariant.vrn.lock")));
    EXPECT_TRUE(tresc("wariant.vrn").contains("Wariant 2"));
    EXPECT_EQ(tresc("most.vrn"), przed);

    // Once the first window has closed, the file opens as usual.
    okno_->close();
    EXPECT_FALSE(QFile::exists(plik("most.vrn.lock")));
    tylko_do_odczytu_.clear();
    ASSERT_TRUE(b->otworz_projekt(plik("most.vrn")));
    EXPECT_TRUE(tylko_do_odczytu_.isEmpty());
    EXPECT_FALSE(b->tylko_do_odczytu());
    EXPECT_FALSE(QFile::exists(plik("wariant.vrn.lock"))); // the previous file is let go
}

// The lock a crashed run left is taken over without a word; the window's own file reopens
// without a question.
TEST_F(OknaObokSiebieTest, BlokadaZakonczonegoProgramuPrzejeta) {
    zostaw_blokade_zakonczonego(plik("most.vrn.lock"));
    okno_->pytaj_o_tylko_do_odczytu = [this](const QString& p) {
        tylko_do_odczytu_ << p;
        return true;
    };
    ASSERT_TRUE(okno_->otworz_projekt(plik("most.vrn")));
    EXPECT_FALSE(okno_->tylko_do_odczytu());
    ASSERT_TRUE(okno_->otworz_projekt(plik("most.vrn")));
    EXPECT_FALSE(okno_->tylko_do_odczytu());
    EXPECT_TRUE(tylko_do_odczytu_.isEmpty());
    QFile f(plik("most.vrn.lock"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readLine().trimmed().toLongLong(), QCoreApplication::applicationPid());
}

// The real program started a second time: it runs beside this one and holds its file; ended
// without closing its window, it leaves a lock that is taken over.
TEST_F(OknaObokSiebieTest, DrugiProgramObokPierwszego) {
    QTemporaryDir konfiguracja;
    QProcess program;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert("XDG_CONFIG_HOME", konfiguracja.path());
    srodowisko.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(srodowisko);
    program.start(VIRENO_PROGRAM, {plik("most.vrn")});
    ASSERT_TRUE(program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(plik("most.vrn.lock")), 30000);
    EXPECT_EQ(program.state(), QProcess::Running);

    okno_->pytaj_o_tylko_do_odczytu = [this](const QString& p) {
        tylko_do_odczytu_ << p;
        return true;
    };
    ASSERT_TRUE(okno_->otworz_projekt(plik("most.vrn")));
    EXPECT_EQ(tylko_do_odczytu_.size(), 1);
    EXPECT_TRUE(okno_->tylko_do_odczytu());

    program.kill();
    program.waitForFinished();
    EXPECT_TRUE(QFile::exists(plik("most.vrn.lock")));
    ASSERT_TRUE(okno_->otworz_projekt(plik("most.vrn")));
    EXPECT_EQ(tylko_do_odczytu_.size(), 1);
    EXPECT_FALSE(okno_->tylko_do_odczytu());
}

// A folder that takes no lock still opens its files, as usual and without a question.
TEST_F(OknaObokSiebieTest, KatalogBezBlokady) {
    const QString katalog = robocze_.filePath("tylko_odczyt");
    ASSERT_TRUE(QDir().mkpath(katalog));
    const QString projekt = QDir(katalog).filePath("most.vrn");
    ASSERT_TRUE(QFile::copy(plik("most.vrn"), projekt));
    QFile::setPermissions(katalog, QFile::ReadOwner | QFile::ExeOwner);
    okno_->pytaj_o_tylko_do_odczytu = [this](const QString& p) {
        tylko_do_odczytu_ << p;
        return false;
    };
    EXPECT_TRUE(okno_->otworz_projekt(projekt));
    EXPECT_TRUE(tylko_do_odczytu_.isEmpty());
    EXPECT_FALSE(okno_->tylko_do_odczytu());
    QFile::setPermissions(katalog, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// What another window saves in setup.ini and in the coefficient table reaches this one; the
// open project keeps its inputs.
TEST_F(OknaObokSiebieTest, WspolneUstawieniaITablica) {
    ASSERT_TRUE(okno_->otworz_projekt(plik("most.vrn")));
    okno_->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
    const Projekt projekt = okno_->projekt();
    const Ustawienia inne(QDir(katalog_.path()).filePath("setup.ini").toStdString());
    ASSERT_EQ(okno_->dokladnosc(), 2);
    inne.zapisz_precyzje(0);
    inne.zapisz_fac_q_t("0,75", Separator::przecinek);
    QTRY_COMPARE(okno_->dokladnosc(), 0);
    QTRY_COMPARE(okno_->wsp_q_t(), 0.75);

    auto* linia = kontrolka<QLabel>("roznica_wspolczynnikow");
    EXPECT_FALSE(linia->isVisible());
    TablicaWspolczynnikow t = wczytaj_tablice(
        QDir(VIRENO_ZRODLO).filePath("wspolczynniki_technologiczne.ini").toStdString());
    t.znajdz(2, 1)->klasy[static_cast<std::size_t>(KlasaTablicy::drobne_srednie)].Sp = 1.0;
    zapisz_tablice(QDir(katalog_.path()).filePath("wspolczynniki_technologiczne.ini").toStdString(),
                   t);
    QTRY_VERIFY(linia->isVisible());
    EXPECT_TRUE(okno_->projekt() == projekt);
}

} // namespace
} // namespace vireno::testy
