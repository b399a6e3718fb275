// SPDX-License-Identifier: GPL-3.0-or-later
// Every game the window plays, kept: each game from its Play to its end (or
// to closing) goes into a file of its own under the per-user data folder
// (QStandardPaths::AppDataLocation, then games/), named by the time it
// started; the last 50 are kept. The lines are gathered in the recorder's
// buffer and written out once a second, never inside a tick. A folder or
// disk that refuses them stops the recording for the run with one line on
// standard error; the game goes on.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>

#include "play/Recorder.h"
#include "play/Recording.h"

namespace zonkball {

class frmPingolo;

// Reads a recorded game's file whole; false with "FILE:LINE: message" (or
// "FILE: message") when it cannot be read or a line is bad.
bool readRecordingFile(const QString& path, Recording& recording, QString& error);

// The files of the recorded games, one a game.
class GameFiles : public RecordingSink {
public:
    // How many recorded games the folder keeps.
    static constexpr int Kept = 50;

    // `folder` empty: the per-user data folder's games/.
    explicit GameFiles(QString folder = {});
    ~GameFiles() override;

    static QString defaultFolder();
    const QString& folder() const { return folder_; }
    // The file the last game went into (or goes into), empty before one.
    const QString& lastFile() const { return lastFile_; }
    // The newest recorded game in the folder, empty when there is none.
    QString newestFile() const;
    // True once writing failed: nothing more is recorded this run.
    bool failed() const { return failed_; }

    // Run when a game's file has been opened, and when it is complete.
    std::function<void()> onGameBegun;
    std::function<void()> onGameKept;

    void beginGame() override;
    void write(const char* data, std::size_t size) override;
    void endGame() override;

private:
    void fail(const QString& what, const QString& reason);
    void keepTheLast();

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
