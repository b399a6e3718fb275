// SPDX-License-Identifier: GPL-3.0-or-later
#include "PulseOutput.h"

#include <QElapsedTimer>
#include <dlfcn.h>
#include <pulse/pulseaudio.h>
#include <thread>
#include <utility>

#include "base/Wave.h"

namespace zonkball {

namespace {

// How long after a cue's last sample the stream is corked: in play the next
// cue mostly comes sooner (of 39 quiet spells in a round, 4 were longer), and
// a stream that runs on costs the server next to nothing while it has nothing
// to play. Corked, the server's device may sleep.
constexpr int QuietMs = 500;
// The stream's target length: more than the longest cue, so that a cue goes
// in one write and the server asks for nothing while it plays. A cut does not
// wait behind it: the flush drops what is queued and the server rewinds what
// it mixed ahead.
constexpr pa_usec_t TargetLengthUs = 2'000'000;

const pa_sample_spec CueSpec{PA_SAMPLE_S16LE, CueRate, 1};

// How the stream is named to the server and its mixers: the game by its
// title and its desktop entry's id (whose icon it is), its cues as a game's.
constexpr const char* AppTitle = "Zonkball";
constexpr const char* AppId = "org.zonkball.Zonkball";

}  // namespace

// The entry points the output uses, found in the loaded libpulse.
#define ZONKBALL_PULSE_CALLS(X)                                                                            \
    X(pa_threaded_mainloop_new) X(pa_threaded_mainloop_start) X(pa_threaded_mainloop_stop)                  \
    X(pa_threaded_mainloop_free) X(pa_threaded_mainloop_lock) X(pa_threaded_mainloop_unlock)                \
    X(pa_threaded_mainloop_get_api) X(pa_threaded_mainloop_signal) X(pa_threaded_mainloop_wait)             \
    X(pa_proplist_new) X(pa_proplist_sets) X(pa_proplist_free) X(pa_context_new_with_proplist)               \
    X(pa_context_set_state_callback) X(pa_context_connect) X(pa_context_get_state) X(pa_context_disconnect)  \
    X(pa_context_unref) X(pa_stream_new) X(pa_stream_set_state_callback) X(pa_stream_connect_playback)       \
    X(pa_stream_get_state) X(pa_stream_write) X(pa_stream_flush) X(pa_stream_cork) X(pa_stream_disconnect)   \
    X(pa_stream_unref) X(pa_operation_unref)

struct PulseOutput::Api {
#define ZONKBALL_PULSE_MEMBER(name) decltype(&::name) name = nullptr;
    ZONKBALL_PULSE_CALLS(ZONKBALL_PULSE_MEMBER)
#undef ZONKBALL_PULSE_MEMBER

    // libpulse, loaded once for the run (and never unloaded); null when the
    // library or one of its entry points is missing.
    static const Api* load() {
        static const Api* const loaded = [] () -> const Api* {
            void* library = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
            if (!library) return nullptr;
            static Api api;
            bool whole = true;
#define ZONKBALL_PULSE_FIND(name)                                                          \
    api.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name));                \
    whole = whole && api.name;
            ZONKBALL_PULSE_CALLS(ZONKBALL_PULSE_FIND)
#undef ZONKBALL_PULSE_FIND
            return whole ? &api : nullptr;
        }();
        return loaded;
    }
};

std::unique_ptr<PulseOutput> PulseOutput::open() {
    const Api* api = Api::load();
    if (!api) return nullptr;
    std::unique_ptr<PulseOutput> output(new PulseOutput(*api));
    if (!output->loop_ || !output->context_) return nullptr;
    return output;
}

PulseOutput::PulseOutput(const Api& api) : api_(api) {
    quiet_.setSingleShot(true);
    QObject::connect(&quiet_, &QTimer::timeout, [this] {
        api_.pa_threaded_mainloop_lock(loop_);
        pending_.reset();  // a cue that waited for the stream this long is over
        if (ready_ && !corked_) {
            if (pa_operation* o = api_.pa_stream_cork(stream_, 1, nullptr, nullptr)) api_.pa_operation_unref(o);
            corked_ = true;
        }
        api_.pa_threaded_mainloop_unlock(loop_);
    });
    loop_ = api_.pa_threaded_mainloop_new();
    if (!loop_) return;
    pa_proplist* properties = api_.pa_proplist_new();
    api_.pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, AppTitle);
    api_.pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, AppId);
    api_.pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, AppId);
    api_.pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    context_ = api_.pa_context_new_with_proplist(api_.pa_threaded_mainloop_get_api(loop_), AppTitle, properties);
    api_.pa_proplist_free(properties);
    if (!context_) return;
    api_.pa_context_set_state_callback(
        context_, [](pa_context*, void* self) { static_cast<PulseOutput*>(self)->contextState(); }, this);
    // No autospawn: a machine without a server plays silently.
    if (api_.pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        api_.pa_threaded_mainloop_start(loop_) < 0)
        failed_ = true;
}

PulseOutput::~PulseOutput() {
    quiet_.stop();
    if (loop_) api_.pa_threaded_mainloop_stop(loop_);
    if (stream_) {
        api_.pa_stream_set_state_callback(stream_, nullptr, nullptr);
        api_.pa_stream_disconnect(stream_);
        api_.pa_stream_unref(stream_);
    }
    if (context_) {
        api_.pa_context_set_state_callback(context_, nullptr, nullptr);
        api_.pa_context_disconnect(context_);
        api_.pa_context_unref(context_);
    }
    if (loop_) api_.pa_threaded_mainloop_free(loop_);
}

// On libpulse's thread.
void PulseOutput::contextState() {
    switch (api_.pa_context_get_state(context_)) {
    case PA_CONTEXT_READY: {
        stream_ = api_.pa_stream_new(context_, "Sound cues", &CueSpec, nullptr);
        if (!stream_) {
            failed_ = true;
            break;
        }
        api_.pa_stream_set_state_callback(
            stream_, [](pa_stream*, void* self) { static_cast<PulseOutput*>(self)->streamState(); }, this);
        pa_buffer_attr buffer{};
        buffer.maxlength = std::uint32_t(-1);
        buffer.tlength = std::uint32_t(TargetLengthUs * CueRate / 1'000'000 * 2);
        buffer.prebuf = 0;  // play what comes at once, never wait for the buffer to fill
        buffer.minreq = std::uint32_t(-1);
        buffer.fragsize = std::uint32_t(-1);
        if (api_.pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_START_CORKED, nullptr, nullptr) < 0)
            failed_ = true;
        break;
    }
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED: failed_ = true; break;
    default: break;
    }
    api_.pa_threaded_mainloop_signal(loop_, 0);
}

// On libpulse's thread.
void PulseOutput::streamState() {
    switch (api_.pa_stream_get_state(stream_)) {
    case PA_STREAM_READY:
        ready_ = true;
        if (pending_) startLocked(std::exchange(pending_, nullptr));
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        ready_ = false;
        failed_ = true;
        break;
    default: break;
    }
    api_.pa_threaded_mainloop_signal(loop_, 0);
}

void PulseOutput::startLocked(const std::shared_ptr<const QByteArray>& samples) {
    const auto now = std::chrono::steady_clock::now();
    const bool cue = samples && !samples->isEmpty();
    // A stream that has run dry takes new samples in at the point the server
    // has mixed up to, ahead of what is heard: their first milliseconds would
    // be lost. Corked and uncorked first, it takes them in at what is heard
    // (measured: every sample of the cue comes out, where without this a few
    // milliseconds of its start were missing, one time in two).
    if (cue && !corked_ && now >= playingUntil_) {
        if (pa_operation* o = api_.pa_stream_cork(stream_, 1, nullptr, nullptr)) api_.pa_operation_unref(o);
        corked_ = true;
    }
    if (cue && corked_) {
        if (pa_operation* o = api_.pa_stream_cork(stream_, 0, nullptr, nullptr)) api_.pa_operation_unref(o);
        corked_ = false;
    }
    // What the server still holds of the last cue goes (it takes back what it
    // had mixed of it ahead), and the new one is written whole in its place.
    if (pa_operation* o = api_.pa_stream_flush(stream_, nullptr, nullptr)) api_.pa_operation_unref(o);
    playingUntil_ = now;
    if (!cue) return;
    api_.pa_stream_write(stream_, samples->constData(), std::size_t(samples->size()), nullptr, 0, PA_SEEK_RELATIVE);
    playingUntil_ = now + std::chrono::nanoseconds(qint64(samples->size() / 2) * 1'000'000'000 / CueRate);
}

void PulseOutput::play(std::shared_ptr<const QByteArray> samples) {
    if (failed_) return;
    const qint64 bytes = samples ? samples->size() : 0;
    api_.pa_threaded_mainloop_lock(loop_);
    if (ready_) startLocked(samples);
    else pending_ = bytes ? std::move(samples) : nullptr;
    api_.pa_threaded_mainloop_unlock(loop_);
    quiet_.start(int(bytes / 2 * 1000 / CueRate) + QuietMs);
}

bool PulseOutput::waitUntilReady(std::chrono::milliseconds patience) {
    QElapsedTimer clock;
    clock.start();
    while (!ready_ && !failed_ && clock.elapsed() < patience.count())
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return ready_ && !failed_;
}

}  // namespace zonkball
