// The windows need a QApplication; no display is needed.

#include "graphics/czcionki.hpp"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Without a display: one 1920 × 1080 screen, so the windows open at their own sizes.
    const QByteArray platforma = qgetenv("QT_QPA_PLATFORM");
    if (platforma.isEmpty() || platforma == "offscreen")
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + VIRENO_EKRAN_TESTOW);
    QApplication app(argc, argv);
    vireno::ustaw_zastepstwa_czcionek();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
