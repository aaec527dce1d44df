#include "platform/widgets/ShellStyle.h"

#include <QApplication>

#include <gtest/gtest.h>

// Every test program runs with a QApplication (offscreen) so screens can be built.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", "/tmp");
    QApplication app(argc, argv);
    widgets::applyShellStyle(); // the client's style, so screens look and measure as a clerk's do
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
