// The drawings render text, which needs a QGuiApplication; no display is needed.

#include "graphics/czcionki.hpp"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    vireno::ustaw_zastepstwa_czcionek();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
