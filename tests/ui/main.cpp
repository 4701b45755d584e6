// The windows need a QApplication; no display is needed.

#include "graphics/czcionki.hpp"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vireno::ustaw_zastepstwa_czcionek();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
