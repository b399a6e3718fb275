// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever the settings file holds, the game starts, on the screen, with
// sound numbers: a table of broken files, each opened by the real windows.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <cmath>

#include "frmMDI.h"

namespace zonkball {
namespace {

QString storePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Zonkball/Zonkball.ini";
}

struct BrokenFile {
    const char* what;
    QByteArray content;
    bool asFolder = false;  // a folder where the file should be: unreadable
};

TEST(BrokenSettings, EveryFileGivesAPlayableGameOnTheScreen) {
    const BrokenFile cases[] = {
        {"empty", ""},
        {"binary garbage", QByteArray("\x00\xff\xfe\x01[MDI\x00]\n\x7f\x80=\x81", 16)},
        {"truncated", "[MDI]\nTop=300\nLeft=3"},
        {"cut inside a section name", "[MDI]\nWidth=7000\n[Ping"},
        {"non-numbers", "[MDI]\nTop=abc\nLeft=x\nWidth=wide\nHeight=tall\nWindowstate=max\n"
                        "[Pingolo]\nHighscore=lots\nWindowstate=?\n[Help]\nTop=up\nLeft=left\n"},
        {"NaN and infinities", "[MDI]\nTop=nan\nLeft=-inf\nWidth=inf\nHeight=nan\n[Pingolo]\nHighscore=nan\n"},
        {"negative placements", "[MDI]\nTop=-99999\nLeft=-99999\nWidth=-7000\nHeight=-6000\n"},
        {"enormous placements", "[MDI]\nTop=1e30\nLeft=3e38\nWidth=1e30\nHeight=3.4e38\nWindowstate=1e9\n"
                                "[Pingolo]\nHighscore=1e308\nHeight=1e30\nWidth=1e30\n"},
        {"unreadable", "", true},
    };
    const PictureStore pictures;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const BrokenFile& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(storePath());
        QDir(storePath()).removeRecursively();
        QDir().mkpath(QFileInfo(storePath()).path());
        if (c.asFolder) {
            ASSERT_TRUE(QDir().mkpath(storePath()));
        } else {
            QFile file(storePath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        ModuleState module;
        ScorePanel panel;
        SettingsStore settings;
        frmMDI window(module, panel, pictures, settings, nullptr);
        window.showRestored();
        QCoreApplication::processEvents();

        const QRect frame = window.frameGeometry();
        EXPECT_TRUE(screen.intersects(frame)) << frame.x() << "," << frame.y();
        EXPECT_LE(frame.width(), std::max(screen.width(), 400));
        EXPECT_GE(frame.width(), 400);  // the smallest normal size, 6000 x 5000 twips
        EXPECT_GE(frame.height(), 333);
        EXPECT_TRUE(std::isfinite(module.Highscore));
        const Board& b = window.board().board();
        EXPECT_GT(b.BoardWidth(), 0);
        EXPECT_GT(b.BoardHeight(), 0);
        // And the game plays: a few ticks of a started game.
        window.board().playButton()->click();
        for (int i = 0; i < 5; ++i) window.board().tick();
        EXPECT_FALSE(module.GameOver);
        window.close();
        QDir(storePath()).removeRecursively();
    }
}

}  // namespace
}  // namespace zonkball
