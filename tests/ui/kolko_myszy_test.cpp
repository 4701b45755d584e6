// The mouse wheel scrolls the page under the pointer and edits only the input the user chose.

#include "pomoc.hpp"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QWheelEvent>
#include <functional>

namespace vireno::testy {
namespace {

// One notch of the wheel, down, over the middle of `w`.
void kolko_w_dol(QWidget* w) {
    const QPointF srodek(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent e(srodek, w->mapToGlobal(srodek), QPoint(), QPoint(0, -120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

QScrollBar* pasek_strony(QWidget* w) {
    for (QWidget* r = w->parentWidget(); r; r = r->parentWidget())
        if (auto* s = qobject_cast<QScrollArea*>(r)) return s->verticalScrollBar();
    return nullptr;
}

QString wartosc(QWidget* w) {
    if (auto* l = qobject_cast<QComboBox*>(w)) return l->currentText();
    if (auto* p = qobject_cast<QLineEdit*>(w)) return p->text();
    if (auto* s = qobject_cast<QSpinBox*>(w)) return s->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->isChecked() ? "tak" : "nie";
    return {};
}

class KolkoTest : public OknoTest {};

// Over an input without the focus the wheel leaves it alone and scrolls its page, in the main
// window and in a dialog; over the focused one it turns the value, and lists and tables keep
// scrolling themselves.
TEST_F(KolkoTest, KolkoPrzewijaZamiastZmieniacPol) {
    okno_->resize(okno_->minimumSize());
    kontrolka<QComboBox>("ComboBox1")->setCurrentIndex(1);
    // Two dialogs, shown one at a time: one that scrolls, one with nothing to scroll.
    auto* pal = okno_->findChild<QDialog*>("DialogPalUzytkownika");
    auto* ustawienia = okno_->findChild<QDialog*>("DialogUstawienia");
    ASSERT_TRUE(pal && ustawienia);
    for (QDialog* d : {pal, ustawienia})
        d->setWindowModality(Qt::NonModal);

    struct Przypadek {
        QWidget* okno;
        const char* pole;
        bool z_fokusem;
        bool przewija; // the page under it scrolls
    };
    const Przypadek przypadki[] = {
        {okno_.get(), "ComboBox1", false, true},  {okno_.get(), "ComboBox2", false, true},
        {okno_.get(), "Edit15", false, true},     {okno_.get(), "RadioButton8", false, true},
        {pal, "PILE_USER_DIAMETER", false, true}, {pal, "przekroj_okragly", false, true},
        {ustawienia, "PRECISION", false, false},  {okno_.get(), "ComboBox1", true, false},
    };
    for (const Przypadek& c : przypadki) {
        auto* pole = c.okno->findChild<QWidget*>(c.pole);
        ASSERT_NE(pole, nullptr) << c.pole;
        EXPECT_NE(pole->focusPolicy(), Qt::WheelFocus) << c.pole;
        for (QDialog* d : {pal, ustawienia})
            d->setVisible(d == c.okno);
        if (c.okno == pal) pal->resize(pal->minimumSize());
        c.okno->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(c.okno)) << c.pole;
        if (c.z_fokusem)
            pole->setFocus();
        else
            pole->clearFocus();
        ASSERT_EQ(pole->hasFocus(), c.z_fokusem) << c.pole;
        QScrollBar* strona = pasek_strony(pole);
        if (strona) strona->setValue(0);
        const QString przed = wartosc(pole);
        const Projekt projekt = okno_->projekt();

        kolko_w_dol(pole);
        if (c.z_fokusem) {
            EXPECT_NE(wartosc(pole), przed) << c.pole;
            continue;
        }
        EXPECT_EQ(wartosc(pole), przed) << c.pole;
        EXPECT_TRUE(okno_->projekt() == projekt) << c.pole;
        EXPECT_FALSE(pole->hasFocus()) << c.pole;
        if (c.przewija) {
            ASSERT_NE(strona, nullptr) << c.pole;
            EXPECT_GT(strona->value(), 0) << c.pole;
        }
    }
    pal->hide();
    ustawienia->hide();

    // A table scrolls its own rows, not the page around it.
    auto* siatka = kontrolka<QTableView>("DBGrid");
    for (int i = 0; i < 20; ++i)
        QTest::mouseClick(kontrolka<QPushButton>("przycisk_nowa_warstwa"), Qt::LeftButton);
    okno_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno_.get()));
    pasek_strony(siatka)->setValue(0);
    kolko_w_dol(siatka->viewport());
    EXPECT_GT(siatka->verticalScrollBar()->value(), 0);
    EXPECT_EQ(pasek_strony(siatka)->value(), 0);

    // So does the open list of a drop-down, here one longer than the screen.
    QComboBox dluga;
    for (int i = 0; i < 200; ++i)
        dluga.addItem(QString::number(i));
    dluga.show();
    dluga.showPopup();
    QCoreApplication::processEvents();
    ASSERT_TRUE(dluga.view()->isVisible());
    QScrollBar* lista = dluga.view()->verticalScrollBar();
    const int przed = lista->value();
    kolko_w_dol(dluga.view()->viewport());
    EXPECT_GT(lista->value(), przed);
    EXPECT_EQ(dluga.currentIndex(), 0);
    dluga.hidePopup();
}

} // namespace
} // namespace vireno::testy
