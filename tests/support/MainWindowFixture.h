// SPDX-License-Identifier: GPL-3.0-or-later
// The main window over the user's (test) settings store, emptied for each
// test, with its module state, panel and the picture store shared by the
// suite.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <memory>

#include "frmMDI.h"

namespace zonkball {

class MainWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { pictures = new PictureStore; }
    static void TearDownTestSuite() { delete pictures; }

    struct EmptyStore {
        EmptyStore() {
            QSettings stored(QSettings::IniFormat, QSettings::UserScope, "Zonkball", "Zonkball");
            stored.clear();
            stored.sync();
        }
    };
    // A main window over the user's (test) store, shown as the program shows it.
    std::unique_ptr<frmMDI> open(SoundCues* cues = nullptr) {
        auto window = std::make_unique<frmMDI>(module, panel, *pictures, settings, cues);
        window->showRestored();
        QCoreApplication::processEvents();
        return window;
    }
    static void answerNextQuestion(QMessageBox::StandardButton answer) {
        QTimer::singleShot(0, [answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            box->button(answer)->click();
        });
    }

    static inline PictureStore* pictures = nullptr;
    EmptyStore emptyStore;
    ModuleState module;
    ScorePanel panel;
    SettingsStore settings;
};

}  // namespace zonkball
