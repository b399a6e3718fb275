// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameRecording.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>

#include "frmPingolo.h"

namespace zonkball {

// ---- Reading a recording ---------------------------------------------------------

bool readRecordingFile(const QString& path, Recording& recording, QString& error) {
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        error = shown + QStringLiteral(": cannot be opened for reading");
        return false;
    }
    long number = 0;
    bool first = true;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        // Blank lines are counted before they are skipped, so the number in an error is the line's
        // place in the file.
        ++number;
        if (line.trimmed().isEmpty()) continue;
        try {
            readRecordingLine(std::string_view(line.constData(), std::size_t(line.size())), first, recording);
        } catch (const RecordingError& e) {
            // The lines before the bad one have already gone into the recording: on false the
            // caller holds a partial one.
            error = QStringLiteral("%1:%2: %3").arg(shown).arg(number).arg(QString::fromStdString(e.message));
            return false;
        }
        first = false;
    }
    return true;
}

// ---- The files -------------------------------------------------------------------

GameFiles::GameFiles(QString folder) : folder_(folder.isEmpty() ? defaultFolder() : std::move(folder)) {}

GameFiles::~GameFiles() { endGame(); }

QString GameFiles::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/games");
}

namespace {

// Recorded games' names sort by the time they started.
QStringList recordedGames(const QString& folder) {
    // The stamp's numbers have fixed widths, padded with zeros, so sorting by name puts the oldest
    // first; newestFile and keepTheLast count on that.
    return QDir(folder).entryList({QStringLiteral("*.jsonl")}, QDir::Files, QDir::Name);
}

}  // namespace

QString GameFiles::newestFile() const {
    const QStringList games = recordedGames(folder_);
    return games.isEmpty() ? QString() : QDir(folder_).filePath(games.last());
}

// Only the first failure is printed. The flag is never cleared, so beginGame opens no further file
// in this run.
void GameFiles::fail(const QString& what, const QString& reason) {
    if (failed_) return;
    failed_ = true;
    std::fprintf(stderr, "zonkball: games are no longer recorded: %s: %s\n", qPrintable(QDir::toNativeSeparators(what)),
                 qPrintable(reason));
}

void GameFiles::beginGame() {
    // A game still open is closed first. This comes before the check of failed_ because that close
    // can itself fail, and then no new file may be opened.
    endGame();
    if (failed_) return;
    if (!QDir().mkpath(folder_)) return fail(folder_, QStringLiteral("the folder cannot be made"));
    // Named by the start time, in universal time so that the names sort as
    // the games were played; a second game in the same millisecond gets a suffix.
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss-zzz'Z'"));
    QString path = QDir(folder_).filePath(stamp + QStringLiteral(".jsonl"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(folder_).filePath(stamp + QStringLiteral("-%1.jsonl").arg(n));
    // The x makes the open fail if the file has appeared since the check above, so another copy's
    // game is never overwritten.
    file_ = std::fopen(QFile::encodeName(path).constData(), "wbx");
    if (!file_) return fail(path, QString::fromLocal8Bit(std::strerror(errno)));
    lastFile_ = path;
    // Called once the new file exists, so that it counts as one of the games kept.
    keepTheLast();
    if (onGameBegun) onGameBegun();
}

void GameFiles::write(const char* data, std::size_t size) {
    if (!file_) return;
    // Flushing each piece hands it to the system, so it outlives a crash of the program and a full
    // disk shows here.
    if (std::fwrite(data, 1, size, file_) != size || std::fflush(file_) != 0) {
        // Taken before fclose, which may change errno.
        const int error = errno;
        std::fclose(file_);
        file_ = nullptr;
        fail(lastFile_, QString::fromLocal8Bit(std::strerror(error)));
    }
}

// A second call finds no file and does nothing, so beginGame, the recorder and the destructor may
// each call it. After a failed write it does nothing either, and onGameKept is not run.
void GameFiles::endGame() {
    if (!file_) return;
    const bool closed = std::fclose(file_) == 0;
    const int error = errno;
    // fclose gives up the stream even when it fails, so the pointer is dropped in both cases.
    file_ = nullptr;
    if (!closed) return fail(lastFile_, QString::fromLocal8Bit(std::strerror(error)));
    if (onGameKept) onGameKept();
}

void GameFiles::keepTheLast() {
    const QStringList games = recordedGames(folder_);
    // With 52 games, i takes 0 and 1 and the two oldest go; with 50 or fewer the loop does not
    // run.
    for (qsizetype i = 0; i + Kept < games.size(); ++i) QFile::remove(QDir(folder_).filePath(games[i]));
}

// ---- Recording the board window's games ------------------------------------------

GameRecording::GameRecording(frmPingolo& board, QString folder, QObject* parent)
    : QObject(parent), board_(board), files_(std::move(folder)), recorder_(files_) {
    // The buffer is written out once a second while a game is recorded;
    // between games nothing wakes.
    files_.onGameBegun = [this] { flushTimer_.start(); };
    // When beginGame closes the previous game, lastFile_ still names that one, since it changes
    // only after the new file is open.
    files_.onGameKept = [this] {
        flushTimer_.stop();
        Q_EMIT gameKept(files_.lastFile());
    };
    flushTimer_.setInterval(1000);
    connect(&flushTimer_, &QTimer::timeout, this, &GameRecording::flush);
}

// While recording is on this reaches into the board, which must therefore still exist.
GameRecording::~GameRecording() { finish(); }

void GameRecording::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    Recorder* recorder = on ? &recorder_ : nullptr;
    board_.game().setRecorder(recorder);
    board_.host().setRecorder(recorder);
    // Turning on does not start the timer: onGameBegun does, once a file is open.
    if (!on) flushTimer_.stop();
}

void GameRecording::flush() {
    // Never from inside a tick (the explosion's wait runs the event loop).
    if (!board_.game().inTick()) recorder_.flush();
}

void GameRecording::finish() {
    // The recorder is detached first, so the board hands it nothing after its game has ended.
    setEnabled(false);
    recorder_.endGame();
}

}  // namespace zonkball
