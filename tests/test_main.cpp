#include "support/test_environment.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Offscreen, on a fixed 1920x1080 screen at 96 dpi, in the "C" locale,
    // however the test executable is started.
    if (qEnvironmentVariableIsEmpty("VOLTRANE_TEST_KEEP_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + VOLTRANE_OFFSCREEN_CONFIG);
    qputenv("LC_ALL", "C");
    qputenv("LANG", "C");
    QApplication application(argc, argv);
    testsupport::installTestEnvironment();
    return RUN_ALL_TESTS();
}
