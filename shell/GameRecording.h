// SPDX-License-Identifier: GPL-3.0-or-later
// Every game the window plays, kept: each game from its Play to its end (or
// to closing) goes into a file of its own under the per-user data folder
// (Zonkball/games/ in QStandardPaths::GenericDataLocation), named by the time it
// started; the last 50 are kept. The lines are gathered in the recorder's
// buffer and written out once a second, never inside a tick. A folder or
// disk that refuses them stops the recording for the run with one line on
// standard error; the game goes on.
#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

#include "LineReader.h"
#include "play/Recorder.h"
#include "play/Recording.h"

namespace zonkball {

class frmPingolo;

// A recorded game's file opened to be watched: its header is read at once,
// its events a line at a time as they are played, so that watching a game
// costs the same however long it is (LineReader.h: a regular file only, of
// a bounded size and line length).
class RecordingToWatch final : public PlayableRecording {
public:
    // False, with "FILE:LINE: message" (or "FILE: message"), when the file
    // cannot be read or its header or first event is bad.
    bool open(const QString& path, QString& error);
    const RecordingHeader& header() const override { return header_; }
    EventSource& events() override { return reader_; }
    // The file does not end with a newline: its last line was cut off (a
    // full disk, a crash), and it plays up to the line before.
    bool cutShort() const { return cutShort_; }
    // Once played: what stopped it before its end ("FILE:LINE: message", a
    // bad line or its cut-off last line); empty when nothing did.
    std::string problem() const override;

private:
    QString path_;
    RecordingFile file_;
    RecordingReader reader_{file_};
    RecordingHeader header_;
    bool cutShort_ = false;
};

// Opens the recording to watch on a thread of its own (its header may be a
// 64 MiB line, seconds of parsing) while the event loop goes on without the
// player's input: the window repaints, and a signal to end is taken at
// once. Null when it could not be opened (with the reason), or when
// `abandon` ran first (the window closed: the opening's thread is left to
// finish on its own, and its result is dropped). `abandon` is set to a
// function that ends the wait; it is cleared again before this returns.
std::unique_ptr<RecordingToWatch> openWhileEventsRun(const QString& path, QString& error,
                                                     std::function<void()>& abandon);

// Reads a recorded game's file whole; false with "FILE:LINE: message" (or
// "FILE: message") when it cannot be read, a line is bad or it is cut short.
bool readRecordingFile(const QString& path, Recording& recording, QString& error);

// One kept game, as the list of kept games shows it.
struct KeptGame {
    QString file;       // its path
    QDateTime started;  // local time: from its name, or the file's own time
    // What it came to; none for a game the folder's index does not know (cut
    // short, or recorded before the index was kept).
    std::optional<GameSummary> summary;
    // Worth watching again: it scored, or it lasted (or what it came to is
    // not known).
    bool worthWatching() const;
};

// The files of the recorded games, one a game, and the folder's index of
// what each came to ("index.json": score, level and ticks by file name,
// written as each game is kept).
class GameFiles : public RecordingSink {
public:
    // How many recorded games the folder keeps, besides those of the best ten.
    static constexpr int Kept = KeptGames;

    // `folder` empty: the per-user data folder's games/, with the games of
    // the folder earlier versions kept moved into it first.
    explicit GameFiles(QString folder = {});
    ~GameFiles() override;

    // ~/.local/share/Zonkball/games (XDG_DATA_HOME's): one level, as the
    // settings' ~/.config/Zonkball.
    static QString defaultFolder();
    // Where earlier versions kept them: Zonkball/Zonkball/games (the
    // organisation and the application both "Zonkball").
    static QString formerFolder();
    // Moves the games of `from` into `to`, losing nothing: the folder whole
    // when `to` is not there yet, else game by game, a game `to` has already
    // left where it was, and their summaries joined in `to`'s index. The
    // folders `from` leaves empty go. False, `from` as it was, when nothing
    // could be moved.
    static bool moveGames(const QString& from, const QString& to);
    const QString& folder() const { return folder_; }
    // The file the last game went into (or goes into), empty before one.
    const QString& lastFile() const { return lastFile_; }
    // The newest recorded game in the folder, empty when there is none.
    QString newestFile() const;
    // "Watch Last Game": the newest game that scored or lasted, or the
    // newest of all when none did; empty when there is none.
    QString lastWorthWatching() const;
    // Every kept game, the newest first.
    QList<KeptGame> keptGames() const;
    // The file of a game in this folder by its name, empty when it is not there.
    QString fileOf(const QString& name) const;
    // The file's name, as the best ten keep it.
    static QString nameOf(const QString& file);
    // When the game of that file started, in local time: by its name, or
    // else by the file's own time.
    static QDateTime startOf(const QString& file);

    // The names of the games the best ten keep: these stay beyond the last 50.
    std::function<QStringList()> keptForBest;
    // True once writing failed: nothing more is recorded this run.
    bool failed() const { return failed_; }

    // Run when a game's file has been opened, and when it is complete.
    std::function<void()> onGameBegun;
    std::function<void()> onGameKept;

    void beginGame() override;
    void write(const char* data, std::size_t size) override;
    void endGame(const GameSummary& summary) override;

private:
    // `adoptFormer`: the games of the former folder are moved in first.
    GameFiles(QString folder, bool adoptFormer);
    // Closes the game's file; with what it came to, that goes into the index.
    void close(const std::optional<GameSummary>& summary);
    void fail(const QString& what, const QString& reason);
    void keepTheLast();
    QString indexFile() const;
    // The index as stored: file name -> summary. A file that is not a
    // small JSON object reads as empty.
    QMap<QString, GameSummary> readIndex() const;
    // Writes the game's summary into the index (whole, at once), dropping
    // the entries of files that are gone.
    void index(const QString& name, const GameSummary& summary);

    QString folder_;
    QString lastFile_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

// Records the board window's games while it is on.
class GameRecording : public QObject {
    Q_OBJECT
public:
    GameRecording(frmPingolo& board, QString folder = {}, QObject* parent = nullptr);
    ~GameRecording() override;

    // Off: the game in progress is kept as it stands and no more are recorded.
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    // Ends the game's recording (the program is closing).
    void finish();

    const GameFiles& files() const { return files_; }
    GameFiles& files() { return files_; }

Q_SIGNALS:
    // A game's file is complete (the game ended, or recording stopped).
    void gameKept(const QString& file);

private:
    void flush();

    frmPingolo& board_;
    GameFiles files_;
    Recorder recorder_;
    QTimer flushTimer_;
    bool enabled_ = false;
};

}  // namespace zonkball
