#pragma once
// A main window over a scratch configuration folder, and helpers to find its controls.

#include "ui/okno_glowne.hpp"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace vireno::testy {

class OknoTest : public ::testing::Test {
  protected:
    // setup.ini of Source, with FAC_Q_T replaced when given.
    void utworz(const QString& fac_q_t = {}, Separator sep = Separator::przecinek) {
        ASSERT_TRUE(katalog_.isValid());
        QFile wzor(QDir(VIRENO_ZRODLO).filePath("setup.ini"));
        ASSERT_TRUE(wzor.open(QIODevice::ReadOnly));
        QByteArray ini = wzor.readAll();
        if (!fac_q_t.isEmpty()) ini.replace("FAC_Q_T=0.90", "FAC_Q_T=" + fac_q_t.toLatin1());
        QFile kopia(katalog_.filePath("setup.ini"));
        ASSERT_TRUE(kopia.open(QIODevice::WriteOnly));
        kopia.write(ini);
        kopia.close();
        okno_ = std::make_unique<OknoGlowne>(Srodowisko{VIRENO_ZRODLO, katalog_.path(), sep});
        okno_->show();
        QCoreApplication::processEvents();
    }
    void SetUp() override { utworz(); }

    template <class T = QWidget> T* kontrolka(const char* nazwa) {
        T* w = okno_->findChild<T*>(nazwa);
        EXPECT_NE(w, nullptr) << nazwa;
        return w;
    }

    QTemporaryDir katalog_;
    std::unique_ptr<OknoGlowne> okno_;
};

// Typing into a grid: the first key opens the cell's editor, the others go to it as they
// would to the focused editor. `zakoncz` (Enter, Tab) saves; the save is queued by Qt.
inline void pisz_w_siatce(QWidget* siatka, const QString& tekst, Qt::Key zakoncz = Qt::Key_Return) {
    QTest::keyClicks(siatka, tekst.left(1));
    QWidget* cel = QApplication::focusWidget() ? QApplication::focusWidget() : siatka;
    QTest::keyClicks(cel, tekst.mid(1));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : siatka, zakoncz);
    QCoreApplication::processEvents();
}

// A click on an option's indicator, where a wide option with a short caption still reacts.
inline void kliknij(QWidget* opcja) {
    QTest::mouseClick(opcja, Qt::LeftButton, {}, QPoint(6, opcja->height() / 2));
}

// The modal message boxes that `akcja` shows, each answered at once.
inline QStringList komunikaty(const std::function<void()>& akcja) {
    QStringList teksty;
    QTimer t;
    t.setInterval(5);
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            teksty << m->text();
            m->accept();
        }
    });
    t.start();
    akcja();
    return teksty;
}

// An example project, copied into a folder of this test process: a window locks the file it
// opens, and tests running side by side must not meet in each other's examples.
inline QString przyklad(const char* nazwa) {
    static QTemporaryDir kopie;
    const QString kopia = kopie.filePath(nazwa);
    if (!QFileInfo::exists(kopia)) QFile::copy(QDir(VIRENO_EXAMPLES).filePath(nazwa), kopia);
    return kopia;
}

// A command of the menu "Plik", as the user picks it (by its caption, mnemonic aside).
inline void polecenie(OknoGlowne& okno, const QString& tekst) {
    for (QAction* menu : okno.menuBar()->actions())
        if (menu->text() == "&Plik")
            for (QAction* a : menu->menu()->actions())
                if (QString(a->text()).remove('&') == QString(tekst).remove('&')) {
                    a->trigger();
                    return;
                }
    ADD_FAILURE() << "brak polecenia " << tekst.toStdString();
}

} // namespace vireno::testy
