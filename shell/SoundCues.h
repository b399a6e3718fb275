// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sound cues: the fourteen short wave files, decoded once when the
// program starts, and one audio stream for the whole run that plays them.
//
// The stream is a single QAudioSink that SoundCues feeds from a CueStream.
// Starting a cue only swaps the buffer the CueStream reads from and rewinds it,
// so a new cue cuts the previous one off and each cue is delivered whole. The
// sink is written to when the event loop comes round after the play call (of
// two cues in one tick only the second is written), then topped up in large
// writes while the cue plays, at most 100 ms ahead: the audio thread and the
// server wake for each write, not for each millisecond. A new cue follows
// what was already written of the old one. Once a cue has been heard the
// sink is suspended (and after a long quiet its stream stopped), so that
// between cues neither the game nor the sound server does anything. A play
// call after a quiet spell waits only for the server to take the resume (or
// to open the stream again).
#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QElapsedTimer>
#include <QIODevice>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <vector>

#include "ServiceProbe.h"

class QAudioSink;

namespace zonkball {

// How long the sound server has to answer the game's first words before the
// game plays without sound: libpulse waits on a server that has taken its
// connection for as long as it takes, on the GUI thread.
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

// The rate and layout every cue is decoded to: 16-bit mono at 22050 Hz, which
// is what the wave files are made in.
QAudioFormat cueFormat();

// The device the audio sink pulls from: the playing cue from its start, then
// silence. A read never straddles a cue's end: the last bytes of a cue come on
// their own and the silence starts with the next read. Thread-safe: a sink may
// read on its own thread while the game swaps cues.
class CueStream : public QIODevice {
public:
    explicit CueStream(QObject* parent = nullptr);

    // Plays `samples` (in the stream's format) from their first byte, cutting
    // off whatever was playing; null stops the stream (silence).
    void start(std::shared_ptr<const QByteArray> samples, const QString& name);
    // The playing cue's name; empty while the stream is silent.
    QString current() const;

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    mutable QMutex mutex_;
    std::shared_ptr<const QByteArray> samples_;
    QString name_;
    qint64 position_ = 0;
};

class SoundCues {
public:
    // Where the cues go: the default audio output, or nowhere (a silent run;
    // the cues are still decoded and streamed, nobody listens).
    enum class Output { DefaultDevice, None };

    // When the audio output is opened: at once, or only when the first cue
    // plays (a player who has turned the sound off never has it opened).
    enum class Opening { AtOnce, AtFirstCue };
    // When the cues are decoded: at once, or when load() is called (the
    // program does that as soon as its window shows); a cue played before
    // then waits for it.
    enum class Loading { Now, Later };

    // Decodes the fourteen cues, each from the first folder that has a
    // readable file of that name (with Loading::Later, in load()). The
    // default output's sound server is asked at once whether it answers, on
    // a thread of its own; the output is opened only if it does (otherwise
    // the run is silent, said once on standard error). The audio output is
    // opened then when an application object exists (and
    // `opening` says so), otherwise on the first cue.
    explicit SoundCues(const QStringList& folders = soundFolders(), Output output = Output::DefaultDevice,
                       Opening opening = Opening::AtOnce, Loading loading = Loading::Now);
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
    void silence() {
        waiting_.clear();
        stream_.start(nullptr, QString());
    }

    // How many of the fourteen cues were found and decoded.
    int decodedCount() const { return int(decoded_.size()); }
    // Whether `name` was decoded, and the file it came from.
    bool hasCue(const QString& name) const { return decoded_.count(name) != 0; }
    QString cueFile(const QString& name) const;
    // The cue's samples in the stream's format (empty for an unknown name).
    QByteArray cueSamples(const QString& name) const;
    // The cue playing now; empty while the stream is silent.
    QString currentCue() const { return stream_.current(); }
    // Whether a sound card is playing the stream (false on a silent run).
    bool hasOutput() const;
    // Whether the output has been opened (or found missing) yet.
    bool outputOpened() const { return opened_; }
    // The format the stream runs in.
    QAudioFormat streamFormat() const { return format_; }
    // The stream itself, for the tests.
    CueStream& stream() { return stream_; }

private:
    struct Decoded {
        QString file;
        std::vector<float> mono;  // at cueFormat()'s rate, -1..1
        std::shared_ptr<const QByteArray> samples;  // in format_
    };

    void openOutput();
    void render();
    // Starts the cue played last on the sink: resumes (or opens) its stream
    // if it sleeps, then feeds it.
    void begin();
    // Tops the sink up with the playing cue; once it has all been written,
    // stops feeding and has the sink suspended when it has been heard.
    void feed();

    // The answer of silentSoundServer(), asked as the cues are made.
    std::future<std::string> serverProbe_;
    std::map<QString, Decoded> decoded_;
    QStringList folders_;
    bool loaded_ = false;
    Opening opening_;
    QString waiting_;  // the cue played before load()
    bool hasCueFile(const QString& name) const;
    Output output_;
    bool opened_ = false;
    QAudioFormat format_;
    CueStream stream_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* out_ = nullptr;  // the sink's own device while its stream runs
    bool suspended_ = false;    // the stream is suspended (or stopped) between cues
    bool stopped_ = false;      // the stream is stopped after a long quiet spell
    QTimer starter_;     // a cue played: begin() once the event loop comes round
    QTimer feeder_;      // while a cue plays
    QTimer quiet_;       // suspends the stream once the last cue has been heard
    QTimer idle_;        // stops it after a long quiet
    QByteArray chunk_;   // reused by every feed
    qint64 lead_ = 0;    // bytes of silence still to go before the cue
    bool pad_ = false;   // the cue started a new run of the stream
    QElapsedTimer clock_;
    qint64 heardBy_ = 0; // when all that was written will have been played (clock_, ns)
};

}  // namespace zonkball
