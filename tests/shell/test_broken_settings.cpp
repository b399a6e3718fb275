// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever the settings file holds, or whatever stands in its place, the
// game starts, on the screen, with sound numbers: a table of broken files,
// each opened by the real windows.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <cmath>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "frmMDI.h"
#include "support/BrokenSettings.h"
#include "support/Settle.h"

namespace zonkball {
namespace {

QString storePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Zonkball/Zonkball.ini";
}

// What stands where the settings file should be.
enum class Node { File, Folder, Fifo, Socket, Device };

struct BrokenFile {
    const char* what;
    QByteArray content;
    Node node = Node::File;
};

// Makes the node at `path`; false if it cannot be made.
bool makeNode(const QString& path, const BrokenFile& c) {
    const QByteArray name = QFile::encodeName(path);
    switch (c.node) {
    case Node::File: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(c.content) == c.content.size();
    }
    case Node::Folder: return QDir().mkpath(path);
    case Node::Fifo: return ::mkfifo(name.constData(), 0600) == 0;
    case Node::Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (std::size_t(name.size()) >= sizeof address.sun_path) return false;
        std::memcpy(address.sun_path, name.constData(), name.size());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);  // the socket's name stays in the folder
        return bound;
    }
    case Node::Device: return QFile::link(QStringLiteral("/dev/zero"), path);  // a link to a device
    }
    return false;
}

// The kind of node at `path`, links followed, and whether it is a link.
std::pair<mode_t, bool> nodeAt(const QString& path) {
    struct stat st {}, lst {};
    ::stat(QFile::encodeName(path).constData(), &st);
    ::lstat(QFile::encodeName(path).constData(), &lst);
    return {st.st_mode & S_IFMT, S_ISLNK(lst.st_mode)};
}

TEST(BrokenSettings, EveryFileGivesAPlayableGameOnTheScreen) {
    std::vector<BrokenFile> cases;
    for (const auto& file : testing::BrokenSettingsFiles)
        cases.push_back({file.what, QByteArray(file.content.data(), qsizetype(file.content.size()))});
    cases.insert(cases.end(), {
        {"a folder", "", Node::Folder},
        {"a FIFO: opening it would wait for ever", "", Node::Fifo},
        {"a socket", "", Node::Socket},
        {"a link to a device", "", Node::Device},
    });
    const PictureStore pictures;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const BrokenFile& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(storePath());
        QDir(storePath()).removeRecursively();
        QDir().mkpath(QFileInfo(storePath()).path());
        ASSERT_TRUE(makeNode(storePath(), c));
        const auto node = nodeAt(storePath());
        ModuleState module;
        ScorePanel panel;
        ::testing::internal::CaptureStderr();
        SettingsStore settings;
        const std::string said = ::testing::internal::GetCapturedStderr();
        // Anything but a file is never opened, and the player's terminal says so.
        if (c.node != Node::File) {
            EXPECT_NE(said.find("zonkball: " + storePath().toStdString() + " is a"), std::string::npos) << said;
        }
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
        for (int i = 0; i < 5; ++i) {
            window.board().tick();
            ASSERT_TRUE(testing::settle(window.board()));
        }
        EXPECT_FALSE(module.GameOver);
        if (c.node != Node::File) {
            EXPECT_EQ(module.Highscore, 0);  // the defaults
            EXPECT_EQ(module.Highscorer, "Tumblewick");
        }
        window.close();
        // Closing leaves anything but a file as it was.
        if (c.node != Node::File) {
            EXPECT_EQ(nodeAt(storePath()), node);
        }
        QFile::remove(storePath());
        QDir(storePath()).removeRecursively();
    }
}

}  // namespace
}  // namespace zonkball
