// SPDX-License-Identifier: GPL-3.0-or-later
// The cues' way to the sound server: one libpulse playback stream for the
// run, in the cues' own format (16-bit mono at 22050 Hz; the server
// converts). A cue is one write of the whole cue, after a flush of what the
// server still holds of the one before: the new cue cuts the old off at once
// (the server takes back what it had mixed ahead) and is delivered whole, and
// neither the game nor the server has anything to do until the next cue,
// the stream is corked once the cue has been heard, so the server lets its
// device sleep.
//
// libpulse is loaded (dlopen) when the output opens, with the first cue: a
// player with the sound off never has it in memory, and the game links no
// sound library. Everything is asynchronous: libpulse's own thread (its
// threaded main loop) connects, makes the stream and sends; the GUI thread
// only takes the main loop's lock for a moment to hand over a cue. A cue
// played while the stream is still being made is written once it is there.
#pragma once

#include <QByteArray>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <memory>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace zonkball {

// What the cues are played on.
class CueOutput {
public:
    virtual ~CueOutput() = default;
    // Cuts off the cue playing, if any, and plays `samples` (16-bit mono at
    // CueRate) whole from their first byte; null or empty: only the cut.
    virtual void play(std::shared_ptr<const QByteArray> samples) = 0;
};

class PulseOutput final : public CueOutput {
public:
    // Loads libpulse and starts connecting to the default sound server, as
    // the environment names it. Null when libpulse cannot be loaded.
    static std::unique_ptr<PulseOutput> open();
    ~PulseOutput() override;
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    void play(std::shared_ptr<const QByteArray> samples) override;
    // Whether the connection or the stream failed: the run is then silent.
    bool failed() const { return failed_; }
    // Waits up to `patience` until the stream is there (or has failed). For
    // tools and benchmarks that must know; the game never waits.
    bool waitUntilReady(std::chrono::milliseconds patience);

    struct Api;  // libpulse's entry points, as loaded

private:
    PulseOutput(const Api& api);
    // With the main loop's lock held.
    void startLocked(const std::shared_ptr<const QByteArray>& samples);
    void streamState();
    void contextState();

    const Api& api_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    std::atomic<bool> ready_{false};
    std::atomic<bool> failed_{false};
    bool corked_ = true;                           // under the lock
    std::chrono::steady_clock::time_point playingUntil_;  // under the lock: when the cue written has played out
    std::shared_ptr<const QByteArray> pending_;    // under the lock: played before the stream was there
    QTimer quiet_;                                 // corks the stream once the cue has been heard
};

}  // namespace zonkball
