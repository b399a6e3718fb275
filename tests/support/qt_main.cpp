// SPDX-License-Identifier: GPL-3.0-or-later
// The shell tests run inside a QApplication on the offscreen platform, each
// test program with a settings folder of its own (CTest runs them side by side).
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // No display is needed; CTest also sets this when it runs the tests, but
    // not when it lists them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString base = qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME") ? QDir::tempPath()
                                                                        : qEnvironmentVariable("XDG_CONFIG_HOME");
    QTemporaryDir config(base + QStringLiteral("/zonkball-test-XXXXXX"));
    if (config.isValid()) qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    // The recorded games of the windows under test go to a folder of this run's own.
    QTemporaryDir data(QDir::tempPath() + QStringLiteral("/zonkball-test-data-XXXXXX"));
    if (data.isValid()) qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
