// Recovery after a crash: the autosave of a project with unsaved changes, offered back at the
// next start; and nothing left over after a save or a clean end.

#include "pomoc.hpp"

#include <QLineEdit>
#include <QTimer>

namespace vireno::testy {
namespace {

class AutozapisTest : public OknoTest {
  protected:
    // A start of the program over the same configuration folder, the recovery question
    // answered `odpowiedz`.
    void uruchom_ponownie(bool odpowiedz) {
        okno_ = std::make_unique<OknoGlowne>(
            Srodowisko{VIRENO_ZRODLO, katalog_.path(), Separator::przecinek});
        okno_->pytaj_o_odzyskanie = [this, odpowiedz](const QString& p) {
            pytania_ << p;
            return odpowiedz;
        };
        okno_->show();
        QCoreApplication::processEvents();
    }
    // The program ends without closing its window, as in a crash.
    void awaria() { okno_.reset(); }

    void wpisz_tytul(const QString& tekst) {
        auto* tytul = kontrolka<QLineEdit>("Edit11");
        tytul->setFocus();
        tytul->selectAll();
        if (tekst.isEmpty())
            QTest::keyClick(tytul, Qt::Key_Backspace);
        else
            QTest::keyClicks(tytul, tekst);
    }
    bool jest_kopia() const {
        return !QDir(katalog_.path()).entryList({"autozapis*.vrn"}, QDir::Files).isEmpty();
    }

    QStringList pytania_;
};

TEST_F(AutozapisTest, NowyProjektOdzyskanyPoAwarii) {
    okno_->autozapisz();
    EXPECT_FALSE(jest_kopia()); // nothing typed: nothing to keep
    wpisz_tytul("Most na Odrze");
    okno_->autozapisz();
    ASSERT_TRUE(jest_kopia());
    awaria();

    uruchom_ponownie(true);
    ASSERT_EQ(pytania_.size(), 1);
    EXPECT_TRUE(pytania_[0].startsWith("Odzyskać niezapisany projekt z "))
        << pytania_[0].toStdString();
    EXPECT_TRUE(pytania_[0].endsWith("?"));
    EXPECT_EQ(okno_->projekt().FILE_TITLE, "Most na Odrze");
    EXPECT_TRUE(okno_->nazwapliku().isEmpty());
    EXPECT_EQ(kontrolka<QLineEdit>("Edit11")->text(), "Most na Odrze");
}

TEST_F(AutozapisTest, ZapisanyProjektWracaDoSwojegoPliku) {
    ASSERT_TRUE(okno_->otworz_projekt(przyklad("pal_pojedynczy.vrn")));
    wpisz_tytul("Podpora P1");
    okno_->autozapisz();
    awaria();

    uruchom_ponownie(true);
    ASSERT_EQ(pytania_.size(), 1);
    EXPECT_TRUE(pytania_[0].contains("(pal_pojedynczy.vrn)")) << pytania_[0].toStdString();
    EXPECT_EQ(okno_->projekt().FILE_TITLE, "Podpora P1");
    EXPECT_EQ(okno_->nazwapliku(), przyklad("pal_pojedynczy.vrn"));

    // Declined: the copy goes, the program starts with a new project.
    awaria();
    uruchom_ponownie(false);
    EXPECT_EQ(pytania_.size(), 2);
    EXPECT_FALSE(jest_kopia());
    EXPECT_TRUE(okno_->projekt().FILE_TITLE.empty());
    awaria();
    uruchom_ponownie(true);
    EXPECT_EQ(pytania_.size(), 2); // nothing left to offer
}

TEST_F(AutozapisTest, CzysteZakonczenieNieZostawiaKopii) {
    auto* zegar = okno_->findChild<QTimer*>("autozapis");
    ASSERT_NE(zegar, nullptr);
    EXPECT_TRUE(zegar->isActive());
    EXPECT_EQ(zegar->interval(), 2 * 60 * 1000);
    wpisz_tytul("Szkic");
    okno_->autozapisz();
    ASSERT_TRUE(jest_kopia());
    // Back to the saved state: the next tick removes the copy.
    wpisz_tytul("");
    okno_->autozapisz();
    EXPECT_FALSE(jest_kopia());
    wpisz_tytul("Szkic");
    okno_->autozapisz();
    ASSERT_TRUE(jest_kopia());
    // A clean end (nothing left unsaved, so nothing is asked) takes the copy with it.
    QApplication::setQuitOnLastWindowClosed(false);
    wpisz_tytul("");
    EXPECT_TRUE(okno_->close());
    EXPECT_FALSE(jest_kopia());
    QApplication::setQuitOnLastWindowClosed(true);
}

} // namespace
} // namespace vireno::testy
