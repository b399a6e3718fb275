// SPDX-License-Identifier: GPL-3.0-or-later
// Recordings the game did not write: a file someone sent, one a full disk
// cut short, something that is no file at all. Each is given to the replay
// tool, to `zonkball --watch` and to the main window's watch, each with a
// deadline: none may hang, each says what is wrong with it in the same
// words, and what can be played is played as far as it goes.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

#include <sys/stat.h>

#include "support/MainWindowFixture.h"

namespace zonkball {
namespace {

// A step of the test that must end within `seconds`, or the test program
// ends: a hang in the game's own code cannot be interrupted otherwise.
class Deadline {
public:
    Deadline(const char* what, int seconds) : thread_([this, what, seconds] {
        std::unique_lock lock(mutex_);
        if (!done_.wait_for(lock, std::chrono::seconds(seconds), [this] { return over_; })) {
            std::fprintf(stderr, "%s took more than %d s\n", what, seconds);
            std::abort();
        }
    }) {}
    ~Deadline() {
        {
            std::lock_guard lock(mutex_);
            over_ = true;
        }
        done_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool over_ = false;
    std::thread thread_;
};

void writeFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(text), text.size());
}

QByteArray ticks(int n) {
    QByteArray text;
    for (int i = 0; i < n; ++i) text += "{\"ev\":\"tick\"}\n";
    return text;
}

// What the watch does with a file.
enum class Watch {
    Refuses,    // at once, with the message
    PlaysShort  // it plays up to where the message says, then says it
};

struct HostileFile {
    const char* name;
    // Makes the file at the path (a socket is made by the test itself).
    std::function<void(const QString&)> make;
    int toolExit;
    // What both say, after "FILE" or "FILE:LINE" and ": ".
    const char* says;
    Watch watch;
    int line = 0;  // the line the message names, if any
};

const HostileFile Files[] = {
    {"drawn_beyond",  // a header asking for more draws skipped than a game takes
     [](const QString& p) { writeFile(p, "{\"recording\":1,\"seed\":1,\"drawn\":9223372036854775807}\n{\"ev\":\"play\"}\n{\"ev\":\"tick\"}\n"); },
     2, "\"drawn\" must be a whole number from 0 to 100000000", Watch::Refuses, 1},
    {"seed_beyond",
     [](const QString& p) { writeFile(p, "{\"recording\":2,\"seed\":4294967296}\n{\"ev\":\"play\"}\n"); },
     2, "\"seed\" must be a whole number from 0 to 4294967295", Watch::Refuses, 1},
    {"fifo", [](const QString& p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); },
     2, "is not a regular file", Watch::Refuses},
    {"folder", [](const QString& p) { ASSERT_TRUE(QDir().mkdir(p)); }, 2, "is a directory", Watch::Refuses},
    {"socket", nullptr, 2, "is not a regular file", Watch::Refuses},
    {"huge",  // 6 GiB of nothing, on the disk as a hole
     [](const QString& p) {
         QFile file(p);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         ASSERT_TRUE(file.resize(qint64(6) << 30));
     },
     2, "larger than 1073741824 bytes: no recorded game is that long", Watch::Refuses},
    {"nul_in_header", [](const QString& p) { writeFile(p, QByteArray("{\"seed\":1}\0junk\n", 16) + ticks(3)); },
     2, "a NUL byte at byte 11", Watch::Refuses, 1},
    {"cut_short",  // the disk filled in the middle of a line
     [](const QString& p) { writeFile(p, "{\"ev\":\"play\"}\n" + ticks(20) + "{\"ev\":\"ti"); },
     0, "the recording is cut short here: it is played up to the line before", Watch::PlaysShort, 22},
    {"bad_line_midway", [](const QString& p) { writeFile(p, "{\"ev\":\"play\"}\n" + ticks(10) + "{\"ev\":\"jump\"}\n" + ticks(10)); },
     2, "unknown event \"jump\"", Watch::PlaysShort, 12},
};

std::string messageOf(const HostileFile& f, const QString& path) {
    const QString where = f.line > 0 ? QStringLiteral("%1:%2").arg(path).arg(f.line) : path;
    return (where + QStringLiteral(": ") + QString::fromUtf8(f.says)).toStdString();
}

class HostileRecordings : public MainWindow {
protected:
    QString make(const HostileFile& f) {
        const QString path = folder.filePath(QString::fromUtf8(f.name) + QStringLiteral(".jsonl"));
        if (f.make)
            f.make(path);
        else
            EXPECT_TRUE(socket.listen(path)) << socket.errorString().toStdString();
        return path;
    }
    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        return env;
    }
    QTemporaryDir folder, home;
    QLocalServer socket;
};

TEST_F(HostileRecordings, EachIsRefusedOrPlayedAsFarAsItGoesAndNoneHangs) {
    for (const HostileFile& f : Files) {
        SCOPED_TRACE(f.name);
        const QString path = make(f);
        const std::string says = messageOf(f, QDir::toNativeSeparators(path));

        // The replay tool: its answer within seconds, whatever the file.
        QProcess tool;
        tool.start(QStringLiteral(ZONKBALL_REPLAY_TOOL), {path});
        ASSERT_TRUE(tool.waitForFinished(10000)) << "the replay tool hangs";
        EXPECT_EQ(tool.exitCode(), f.toolExit);
        const QString toolSaid = QString::fromUtf8(tool.readAllStandardError());
        EXPECT_EQ(toolSaid.toStdString(), "zonkball-replay: " + says + "\n");
        const QByteArray lines = tool.readAllStandardOutput();
        if (f.toolExit == 0)
            EXPECT_EQ(lines.count('\n'), 20);  // a line for each whole tick
        else
            EXPECT_TRUE(lines.isEmpty());  // a bad file prints no state

        // The program's --watch: a file it refuses ends it at once with the
        // message; one it can play keeps its window up until a signal ends it.
        QProcess game;
        game.setProcessEnvironment(environment());
        game.start(QStringLiteral(ZONKBALL_GAME_PROGRAM), {QStringLiteral("--watch"), path});
        ASSERT_TRUE(game.waitForStarted(10000));
        if (f.watch == Watch::Refuses) {
            ASSERT_TRUE(game.waitForFinished(10000)) << "--watch hangs";
            EXPECT_EQ(game.exitCode(), 2);
            EXPECT_TRUE(QString::fromUtf8(game.readAllStandardError()).contains(QString::fromStdString("zonkball: " + says + "\n")));
        } else {
            EXPECT_FALSE(game.waitForFinished(1500)) << game.readAllStandardError().toStdString();
            game.terminate();
            ASSERT_TRUE(game.waitForFinished(10000)) << "SIGTERM does not end the watch";
            EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(game.exitCode(), 0);
        }

        // The main window's watch.
        auto w = open();
        QString error;
        bool watching;
        {
            const Deadline deadline(f.name, 10);
            watching = w->watch(path, error);
        }
        if (f.watch == Watch::Refuses) {
            EXPECT_FALSE(watching);
            EXPECT_EQ(error.toStdString(), says);
            EXPECT_FALSE(w->board().watching());
            continue;
        }
        ASSERT_TRUE(watching) << error.toStdString();
        int shown = 0;  // the board's states shown while the recording plays
        const QMetaObject::Connection counting =
            QObject::connect(&w->board(), &frmPingolo::mirrored, [&] { shown += w->board().watching(); });
        EXPECT_EQ(w->windowTitle().endsWith(QStringLiteral(" (its recording is cut short)")), f.toolExit == 0);
        // It plays at the game's pace to where the file stops, then tells why.
        QElapsedTimer waited;
        waited.start();
        while (w->board().watching() && waited.elapsed() < 10000) QTest::qWait(10);
        ASSERT_FALSE(w->board().watching()) << "the watch did not end";
        QObject::disconnect(counting);
        EXPECT_GE(shown, 10);
        QMessageBox* told = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) told = box;
        ASSERT_NE(told, nullptr) << "the watch ended without a word";
        EXPECT_FALSE(told->isModal());  // the game goes on behind it
        EXPECT_EQ(told->text().toStdString(), says);
        told->close();
    }
}

TEST_F(HostileRecordings, WatchLastGameAnswersAtOnceForAHugeNewestFile) {
    auto w = open();
    const QString games = w->recording().files().folder();
    ASSERT_TRUE(QDir().mkpath(games));
    const QString path = QDir(games).filePath(QStringLiteral("9999-12-31T23-59-59-999Z.jsonl"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(qint64(2) << 30));
    }
    QString told;
    QTimer answer;  // the box, whenever it comes, is read and closed
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            told = box->text();
            box->close();
        }
    });
    answer.start(10);
    {
        const Deadline deadline("Watch Last Game", 10);
        w->watchLastGameAction()->trigger();
    }
    QFile::remove(path);
    EXPECT_FALSE(w->board().watching());
    EXPECT_EQ(told.toStdString(), QDir::toNativeSeparators(path).toStdString() +
                                      ": larger than 1073741824 bytes: no recorded game is that long");
}

}  // namespace
}  // namespace zonkball
