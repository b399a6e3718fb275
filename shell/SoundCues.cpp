// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundCues.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMutexLocker>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <sndfile.h>

#include "base/Cues.h"

#ifndef ZONKBALL_SOUNDS_FROM_BIN
#define ZONKBALL_SOUNDS_FROM_BIN "../share/zonkball/sounds"
#endif

namespace zonkball {

namespace {

constexpr int CueRate = 22050;
// No cue is anywhere near this long; a bigger file is not one of ours.
constexpr sf_count_t LongestFileFrames = 10 * 48000;
// How far ahead the sound server is written to while a cue plays, and how
// often it is topped up. Every write costs the audio thread and the server a
// handful of wake-ups (the write, the server's request for more, the timing
// updates Qt asks for), whatever its size, so fewer, larger writes would cost
// less; but a cue that replaces another waits behind what was written of the
// old one, up to the buffer, and the cue must start within 30 ms of its call
// however it comes. The server keeps part of the buffer as its own latency;
// topped up every FeedMs, what is queued stays near 20 ms, and a cut waits
// some 15 ms (22 at most). (A 100 ms buffer topped up every 50 ms halved the
// audio thread's wake-ups, but a cut waited up to 60 ms.)
constexpr int SinkBufferMs = 50;
constexpr int FeedMs = 20;
// After the last sample written has been played, when the sink's stream is
// suspended: in play the next cue mostly comes sooner than that, and a
// suspend and its resume (three round trips to the server, the game waiting
// on each) cost more than the stream's quiet run between them. After a
// longer quiet spell the stream is stopped altogether, so that the server
// drops it.
constexpr int QuietMs = 500;
constexpr int IdleMs = 3000;
// A stream that starts afresh or is resumed, or goes on after it ran dry, is
// mixed in at once, over what the server has
// already rendered ahead of the present: its first milliseconds may go
// unheard, so they are silence.
constexpr int LeadMs = 20;

QString programDir() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    // Before the application object exists Qt cannot tell; Linux can.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

// The samples taken at `from` Hz, at `to` Hz. Linear interpolation: plenty
// for short effects.
std::vector<float> resample(std::vector<float> samples, int from, int to) {
    if (from == to || samples.size() < 2) return samples;
    const double step = double(from) / to;
    std::vector<float> out(std::size_t(std::floor(double(samples.size() - 1) / step)) + 1);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double at = double(i) * step;
        const auto left = std::size_t(at);
        const std::size_t right = std::min(left + 1, samples.size() - 1);
        out[i] = samples[left] + (samples[right] - samples[left]) * float(at - double(left));
    }
    return out;
}

// Reads a sound file of any layout and rate libsndfile knows into mono floats
// at the cue rate. Empty when the file is missing, unreadable or empty.
std::vector<float> decodeFile(const QString& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file) return {};
    std::vector<float> mono;
    if (info.frames > 0 && info.frames <= LongestFileFrames && info.channels > 0 && info.samplerate > 0) {
        std::vector<float> frames(std::size_t(info.frames) * std::size_t(info.channels));
        const sf_count_t got = sf_readf_float(file, frames.data(), info.frames);
        std::vector<float> mixed(std::size_t(std::max<sf_count_t>(got, 0)));
        for (std::size_t i = 0; i < mixed.size(); ++i) {
            float sum = 0;
            for (int c = 0; c < info.channels; ++c) sum += frames[i * std::size_t(info.channels) + std::size_t(c)];
            mixed[i] = sum / float(info.channels);
        }
        mono = resample(std::move(mixed), info.samplerate, CueRate);
    }
    sf_close(file);
    return mono;
}

// The mono cue in the stream's format: its rate, its channel count, 16-bit or
// float samples.
QByteArray renderCue(const std::vector<float>& mono, const QAudioFormat& format) {
    const int channels = std::max(1, format.channelCount());
    const std::vector<float> samples = resample(mono, CueRate, format.sampleRate());
    const std::size_t frames = samples.size();
    QByteArray out(qsizetype(frames) * channels * format.bytesPerSample(), Qt::Uninitialized);
    auto* int16 = reinterpret_cast<qint16*>(out.data());
    auto* float32 = reinterpret_cast<float*>(out.data());
    for (std::size_t i = 0; i < frames; ++i) {
        const float value = samples[i];
        for (int c = 0; c < channels; ++c) {
            const std::size_t k = i * std::size_t(channels) + std::size_t(c);
            if (format.sampleFormat() == QAudioFormat::Float) {
                float32[k] = std::clamp(value, -1.0f, 1.0f);
            } else {
                // libsndfile reads 16-bit files as n / 32768: this gives them back exactly.
                int16[k] = qint16(std::clamp(std::lround(value * 32768.0f), -32768L, 32767L));
            }
        }
    }
    return out;
}

QAudioFormat makeFormat(int rate, int channels, QAudioFormat::SampleFormat sample) {
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(channels);
    format.setSampleFormat(sample);
    return format;
}

// The stream's format on `device`: the cue format itself when the device
// takes it, otherwise the device's own rate and layout in 16-bit or float.
QAudioFormat chooseFormat(const QAudioDevice& device) {
    const QAudioFormat preferred = device.preferredFormat();
    const int rate = preferred.sampleRate() > 0 ? preferred.sampleRate() : 44100;
    const int channels = preferred.channelCount() > 0 ? preferred.channelCount() : 2;
    const QAudioFormat candidates[] = {
        cueFormat(),
        makeFormat(rate, 1, QAudioFormat::Int16),
        makeFormat(rate, channels, QAudioFormat::Int16),
        makeFormat(rate, channels, QAudioFormat::Float),
    };
    for (const QAudioFormat& format : candidates)
        if (device.isFormatSupported(format)) return format;
    return {};
}

// A machine without sound is no news to its player: while the output is
// opened, the audio system's complaints about a missing server or device are
// dropped. Everything else goes on to the handler that was there before.
QtMessageHandler previousHandler = nullptr;

void quietAudioHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool audio = (context.category && std::strncmp(context.category, "qt.multimedia", 13) == 0) ||
                       message.contains(QLatin1String("PulseAudio"), Qt::CaseInsensitive) ||
                       message.contains(QLatin1String("ALSA"), Qt::CaseInsensitive);
    if (audio && type != QtFatalMsg) return;
    if (previousHandler) previousHandler(type, context, message);
    else qt_message_output(type, context, message);  // unreachable: Qt always has a handler
}

class QuietAudioMessages {
public:
    QuietAudioMessages() { previousHandler = qInstallMessageHandler(quietAudioHandler); }
    ~QuietAudioMessages() { qInstallMessageHandler(previousHandler); }
};

}  // namespace

SoundServers soundServersOfEnvironment() {
    const char* named = std::getenv("PULSE_SERVER");
    const char* runtimePath = std::getenv("PULSE_RUNTIME_PATH");
    const char* xdgRuntime = std::getenv("XDG_RUNTIME_DIR");
    const std::string runtime = runtimePath && *runtimePath ? std::string(runtimePath)
                                : xdgRuntime && *xdgRuntime ? std::string(xdgRuntime) + "/pulse"
                                                            : std::string();
    return soundServerEndpoints(named ? named : "", named != nullptr, runtime);
}

std::string silentSoundServer(const SoundServers& servers) {
    ServiceEndpoint silent;
    if (probeFirstListening(servers.endpoints, soundServerOpening(), SoundServerPatience, &silent) != ProbeAnswer::Silent)
        return {};
    return describe(silent);
}

const std::vector<QString>& cueNames() {
    static const std::vector<QString> names = [] {
        std::vector<QString> files;
        for (const char* file : CueFiles) files.push_back(QString::fromLatin1(file));
        return files;
    }();
    return names;
}

QStringList soundFolders() {
    const QString program = programDir();
    return {
        QDir::currentPath(),
        program + QStringLiteral("/sounds"),
        QDir::cleanPath(program + QLatin1Char('/') + QStringLiteral(ZONKBALL_SOUNDS_FROM_BIN)),
    };
}

QAudioFormat cueFormat() { return makeFormat(CueRate, 1, QAudioFormat::Int16); }

// ---------------------------------------------------------------------------

CueStream::CueStream(QObject* parent) : QIODevice(parent) {
    // Unbuffered: QIODevice must not read ahead, or a new cue would wait
    // behind the old one's samples.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void CueStream::start(std::shared_ptr<const QByteArray> samples, const QString& name) {
    QMutexLocker lock(&mutex_);
    samples_ = samples && !samples->isEmpty() ? std::move(samples) : nullptr;
    name_ = samples_ ? name : QString();
    position_ = 0;
}

QString CueStream::current() const {
    QMutexLocker lock(&mutex_);
    return name_;
}

qint64 CueStream::bytesAvailable() const {
    QMutexLocker lock(&mutex_);
    // Silence never runs out; a cue has what is left of it.
    const qint64 own = samples_ ? samples_->size() - position_ : 4096;
    return own + QIODevice::bytesAvailable();
}

qint64 CueStream::readData(char* data, qint64 maxSize) {
    if (maxSize <= 0) return 0;
    QMutexLocker lock(&mutex_);
    if (!samples_) {
        // Silence rather than nothing: Qt 6.4's PulseAudio sink crashes when
        // the device it pulls from runs dry.
        std::memset(data, 0, std::size_t(maxSize));
        return maxSize;
    }
    const qint64 count = std::min(maxSize, samples_->size() - position_);
    std::memcpy(data, samples_->constData() + position_, std::size_t(count));
    position_ += count;
    if (position_ >= samples_->size()) {
        samples_.reset();
        name_.clear();
        position_ = 0;
    }
    return count;
}

qint64 CueStream::writeData(const char*, qint64) { return -1; }

// ---------------------------------------------------------------------------

SoundCues::SoundCues(const QStringList& folders, Output output, Opening opening, Loading loading)
    : folders_(folders), opening_(opening), output_(output), format_(cueFormat()) {
    clock_.start();
    if (output_ == Output::DefaultDevice) serverProbe_ = std::async(std::launch::async, silentSoundServer, soundServersOfEnvironment());
    starter_.setSingleShot(true);
    starter_.setInterval(0);
    QObject::connect(&starter_, &QTimer::timeout, [this] { begin(); });
    feeder_.setSingleShot(true);
    feeder_.setTimerType(Qt::PreciseTimer);
    feeder_.setInterval(FeedMs);
    QObject::connect(&feeder_, &QTimer::timeout, [this] { feed(); });
    quiet_.setSingleShot(true);
    quiet_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&quiet_, &QTimer::timeout, [this] {
        if (sink_ && !suspended_ && !feeder_.isActive() && !starter_.isActive()) {
            sink_->suspend();
            suspended_ = true;
            idle_.start();
        }
    });
    idle_.setSingleShot(true);
    idle_.setInterval(IdleMs);
    QObject::connect(&idle_, &QTimer::timeout, [this] {
        if (sink_ && suspended_ && !stopped_) {
            sink_->stop();
            out_ = nullptr;
            stopped_ = true;
        }
    });
    if (loading == Loading::Now) load();
}

void SoundCues::load() {
    if (loaded_) return;
    loaded_ = true;
    const QString waiting = std::exchange(waiting_, QString());
    for (const QString& name : cueNames()) {
        for (const QString& folder : folders_) {
            if (folder.isEmpty()) continue;
            const QString path = QDir(folder).filePath(name);
            if (!QFileInfo(path).isFile()) continue;
            std::vector<float> mono = decodeFile(path);
            if (mono.empty()) continue;
            decoded_[name] = Decoded{path, std::move(mono), nullptr};
            break;
        }
    }
    if (output_ == Output::None || (QCoreApplication::instance() && opening_ == Opening::AtOnce)) openOutput();
    if (!waiting.isEmpty()) sndPlaySoundA(waiting.toUtf8().constData(), SND_ASYNC);
}

bool SoundCues::hasCueFile(const QString& name) const {
    const auto& names = cueNames();
    if (std::find(names.begin(), names.end(), name) == names.end()) return false;
    for (const QString& folder : folders_)
        if (!folder.isEmpty() && QFileInfo(QDir(folder).filePath(name)).isFile()) return true;
    return false;
}

SoundCues::~SoundCues() {
    if (sink_) sink_->stop();
}

void SoundCues::openOutput() {
    if (opened_) return;
    opened_ = true;
    // The probe has had the window's making to answer; it never takes much
    // longer than its patience, and the GUI waits no more than that.
    std::string silentServer;
    if (serverProbe_.valid()) {
        silentServer = serverProbe_.wait_for(SoundServerPatience + std::chrono::milliseconds(50)) == std::future_status::ready
                           ? serverProbe_.get()
                           : std::string("the default sound server");
        if (!silentServer.empty())
            std::fprintf(stderr, "zonkball: the sound server (%s) does not answer: the game plays without sound\n",
                         silentServer.c_str());
    }
    if (output_ == Output::DefaultDevice && QCoreApplication::instance() && silentServer.empty()) {
        QuietAudioMessages quiet;
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        const QAudioFormat format = device.isNull() ? QAudioFormat() : chooseFormat(device);
        if (format.isValid()) {
            format_ = format;
            sink_ = std::make_unique<QAudioSink>(device, format_);
            sink_->setBufferSize(format_.bytesForDuration(SinkBufferMs * 1000));
            out_ = sink_->start();
            if (!out_ || sink_->error() != QAudio::NoError) {
                sink_.reset();
                out_ = nullptr;
            } else {
                quiet_.start(0);  // suspended until the first cue
            }
        }
        if (!sink_) format_ = cueFormat();
    }
    render();
}

void SoundCues::render() {
    for (auto& [name, cue] : decoded_) cue.samples = std::make_shared<const QByteArray>(renderCue(cue.mono, format_));
}

bool SoundCues::sndPlaySoundA(const char* name, unsigned flags) {
    (void)flags;  // every cue plays in the background
    if (!loaded_) {
        // Before load(): the cue plays as soon as the cues are there.
        waiting_ = name ? QString::fromUtf8(name) : QString();
        return hasCueFile(waiting_);
    }
    if (!opened_) openOutput();
    const auto found = name ? decoded_.find(QString::fromUtf8(name)) : decoded_.end();
    if (found == decoded_.end()) {
        stream_.start(nullptr, QString());
        return false;
    }
    stream_.start(found->second.samples, found->first);
    // The sink is written to once the event loop comes round, so that of two
    // cues played in one tick only the second reaches it.
    if (sink_ && !starter_.isActive()) starter_.start();
    return true;
}

void SoundCues::begin() {
    if (!sink_) return;
    if (stream_.current().isEmpty()) {
        // Silenced before it was written: the stream goes quiet as after a cue.
        if (!suspended_ && !feeder_.isActive()) feed();
        return;
    }
    quiet_.stop();
    idle_.stop();
    // Whether what was written before has all been played: the cue then
    // starts a new run of the stream, after the lead.
    bool fresh = clock_.nsecsElapsed() >= heardBy_;
    if (stopped_) {
        out_ = sink_->start();
        stopped_ = out_ == nullptr;
        suspended_ = stopped_;
        fresh = true;
    } else if (suspended_) {
        sink_->resume();
        suspended_ = false;
        fresh = true;
    }
    if (stopped_) return;
    if (fresh) {
        lead_ = format_.bytesForDuration(LeadMs * 1000);
        heardBy_ = clock_.nsecsElapsed();
        pad_ = true;
    }
    feeder_.stop();
    feed();
}

void SoundCues::feed() {
    if (!sink_ || suspended_) return;
    if (stream_.current().isEmpty() && lead_ == 0) {
        // The cue was silenced: what was written plays out.
        if (!quiet_.isActive()) quiet_.start(int(std::max<qint64>(0, heardBy_ - clock_.nsecsElapsed()) / 1000000) + QuietMs);
        return;
    }
    const qint64 frame = std::max(1, format_.bytesPerFrame());
    const qint64 room = sink_->bytesFree() / frame * frame;
    if (chunk_.size() < room) chunk_.resize(room);
    // The lead, then the cue's next bytes.
    qint64 got = std::min(lead_, room);
    std::memset(chunk_.data(), 0, std::size_t(got));
    lead_ -= got;
    while (got < room) {
        const qint64 n = stream_.read(chunk_.data() + got, room - got);
        if (n <= 0) break;
        got += n;
    }
    const bool done = stream_.current().isEmpty() && lead_ == 0;
    if (done && pad_) {
        // A cue that goes whole into a stream that had run dry is followed
        // by silence up to the room: the server waits for a full buffer
        // before it plays a stream again.
        std::memset(chunk_.data() + got, 0, std::size_t(room - got));
        got = room;
    }
    pad_ = false;
    const qint64 now = clock_.nsecsElapsed();
    if (got > 0) {
        out_->write(chunk_.constData(), got);
        heardBy_ = std::max(heardBy_, now) + qint64(format_.durationForBytes(qint32(got))) * 1000;
    }
    if (done) quiet_.start(int(std::max<qint64>(0, heardBy_ - now) / 1000000) + QuietMs);
    else feeder_.start();
}

QString SoundCues::cueFile(const QString& name) const {
    const auto found = decoded_.find(name);
    return found == decoded_.end() ? QString() : found->second.file;
}

QByteArray SoundCues::cueSamples(const QString& name) const {
    const auto found = decoded_.find(name);
    return found == decoded_.end() || !found->second.samples ? QByteArray() : *found->second.samples;
}

bool SoundCues::hasOutput() const { return sink_ != nullptr; }

}  // namespace zonkball
