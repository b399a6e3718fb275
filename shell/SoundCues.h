// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sound cues: the fourteen short wave files, decoded once into
// the one format they are played in (16-bit mono at 22050 Hz, base/Wave.h),
// and one output for the whole run that plays them (PulseOutput.h: a
// libpulse stream, libpulse loaded with the first cue).
//
// A cue played is handed to the output when the event loop comes round after
// the play call, so of two cues in one tick only the second goes out; the
// output cuts off the cue before and plays the new one whole. Between cues
// nothing runs: no timer of the game's, no thread of the sound path, nothing
// in the server. A play call never waits on the sound server.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <vector>

#include "PulseOutput.h"
#include "ServiceProbe.h"
#include "base/Wave.h"

namespace zonkball {

// How long the sound server has to answer the game's first words before the
// game plays without sound: a server that has taken the connection and says
// nothing would hold the output's connection for as long as it takes.
inline constexpr std::chrono::milliseconds SoundServerPatience{250};

// The sound servers libpulse would connect to, as the environment names them
// (PULSE_SERVER, else the runtime folder's socket).
SoundServers soundServersOfEnvironment();

// Asks those servers (ServiceProbe.h; the GUI thread leaves it to a thread
// of its own): the address of the one libpulse would wait on when it took
// the connection and said nothing within SoundServerPatience; empty when it
// answered or when none listens (libpulse then gives up by itself at once).
std::string silentSoundServer(const SoundServers& servers);

// The only flag the game passes: start the cue and return at once. Every cue
// plays in the background whatever the flags say.
inline constexpr unsigned SND_ASYNC = 1;

// The cue files the game plays, in the order of Cue.
const std::vector<QString>& cueNames();

// The folders a bare cue name is looked up in, in order: the working
// directory, then the program's own sounds folder (<program dir>/sounds in the
// build tree, <program dir>/ZONKBALL_SOUNDS_FROM_BIN when installed).
QStringList soundFolders();

class SoundCues {
public:
    // Where the cues go: the default sound server, or nowhere (a silent run;
    // the cues are still decoded and played, nobody listens).
    enum class Output { DefaultDevice, None };

    // When the audio output is opened: at once, or only when the first cue
    // plays (a player who has turned the sound off never has it opened, nor
    // its library loaded).
    enum class Opening { AtOnce, AtFirstCue };
    // When the cues are decoded: at once, or when load() is called (the
    // program does that as soon as its window shows); a cue played before
    // then waits for it.
    enum class Loading { Now, Later };

    // Decodes the fourteen cues, each from the first folder that has a
    // readable wave file of that name (with Loading::Later, in load()). The
    // default output's sound server is asked at once whether it answers, on
    // a thread of its own; the output is opened only if it does (otherwise
    // the run is silent, said once on standard error). The audio output is
    // opened then when an application object exists (and `opening` says
    // so), otherwise on the first cue.
    explicit SoundCues(const QStringList& folders = soundFolders(), Output output = Output::DefaultDevice,
                       Opening opening = Opening::AtOnce, Loading loading = Loading::Now);
    // The same, playing on `output` (which outlives this).
    SoundCues(const QStringList& folders, CueOutput& output, Loading loading = Loading::Now);
    ~SoundCues();
    SoundCues(const SoundCues&) = delete;
    SoundCues& operator=(const SoundCues&) = delete;

    // Starts the named cue and returns at once; a new cue replaces the one
    // playing; a name that is not one of the decoded cues stops the playing
    // cue and gives silence. Returns whether a cue started.
    bool sndPlaySoundA(const char* name, unsigned flags);

    // Decodes the cues and opens the output, if that has not been done yet.
    void load();

    // Cuts off the cue playing (or waiting for load()), if any, without
    // opening the output.
    void silence();

    // How many of the fourteen cues were found and decoded.
    int decodedCount() const { return int(decoded_.size()); }
    // Whether `name` was decoded, and the file it came from.
    bool hasCue(const QString& name) const { return decoded_.count(name) != 0; }
    QString cueFile(const QString& name) const;
    // The cue's samples, 16-bit mono at CueRate (empty for an unknown name).
    QByteArray cueSamples(const QString& name) const;
    // The cue playing now: the one last started, until it has had the time
    // to be heard whole; empty before and after, and once it is cut off.
    QString currentCue() const;
    // Whether the cues go to a sound server (false on a silent run, and
    // once the server's connection has failed).
    bool hasOutput() const;
    // Whether the output has been opened (or found missing) yet.
    bool outputOpened() const { return opened_; }
    // Waits up to `patience` for the output's stream to be there. For tools
    // and benchmarks that need to know; the game never waits.
    bool waitForOutput(std::chrono::milliseconds patience);

private:
    struct Decoded {
        QString file;
        std::shared_ptr<const QByteArray> samples;
    };

    void openOutput();
    // Hands the cue played last to the output.
    void begin();
    // Starts `samples` as the playing cue (null: silence).
    void start(std::shared_ptr<const QByteArray> samples, const QString& name);
    bool hasCueFile(const QString& name) const;

    // The answer of silentSoundServer(), asked as the cues are made.
    std::future<std::string> serverProbe_;
    std::map<QString, Decoded> decoded_;
    QStringList folders_;
    bool loaded_ = false;
    Opening opening_ = Opening::AtOnce;
    QString waiting_;  // the cue played before load()
    Output output_ = Output::DefaultDevice;
    bool opened_ = false;
    std::unique_ptr<PulseOutput> pulse_;
    CueOutput* out_ = nullptr;  // pulse_, the caller's, or none
    QTimer starter_;  // a cue played: begin() once the event loop comes round
    std::shared_ptr<const QByteArray> next_;  // what begin() hands over (null: the cut alone)
    QString current_;
    QElapsedTimer clock_;
    qint64 heardBy_ = 0;  // when the current cue will have been heard (clock_, ns)
};

}  // namespace zonkball
