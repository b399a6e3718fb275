// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundCues.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "base/Cues.h"

#ifndef ZONKBALL_SOUNDS_FROM_BIN
#define ZONKBALL_SOUNDS_FROM_BIN "../share/zonkball/sounds"
#endif

namespace zonkball {

namespace {

// No wave file of a cue comes near this; a bigger file is not one of ours,
// and is not read.
constexpr qint64 LargestFileBytes = 8 << 20;

QString programDir() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    // Before the application object exists Qt cannot tell; Linux can.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

// The cue in the file at `path`, 16-bit mono at CueRate; empty when the file
// is missing, unreadable, not a wave file of a kind the game reads, or empty.
QByteArray decodeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > LargestFileBytes) return {};
    // Read as big as the file is: a read of LargestFileBytes would ask the
    // allocator for that much each time, and glibc's then raises its mmap and
    // trim thresholds for the rest of the run (the heap kept 16 MB of
    // address space it had no more use for).
    const QByteArray bytes = file.read(file.size());
    const std::vector<std::int16_t> samples =
        decodeWave(reinterpret_cast<const unsigned char*>(bytes.constData()), std::size_t(bytes.size()));
    return QByteArray(reinterpret_cast<const char*>(samples.data()), qsizetype(samples.size() * sizeof(std::int16_t)));
}

// How long `samples` play, in nanoseconds.
qint64 playingNs(const QByteArray& samples) { return qint64(samples.size() / 2) * 1'000'000'000 / CueRate; }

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

// ---------------------------------------------------------------------------

SoundCues::SoundCues(const QStringList& folders, Output output, Opening opening, Loading loading)
    : folders_(folders), opening_(opening), output_(output) {
    clock_.start();
    if (output_ == Output::DefaultDevice) serverProbe_ = std::async(std::launch::async, silentSoundServer, soundServersOfEnvironment());
    starter_.setSingleShot(true);
    starter_.setInterval(0);
    QObject::connect(&starter_, &QTimer::timeout, [this] { begin(); });
    if (loading == Loading::Now) load();
}

SoundCues::SoundCues(const QStringList& folders, CueOutput& output, Loading loading)
    : SoundCues(folders, Output::None, Opening::AtFirstCue, Loading::Later) {
    out_ = &output;
    opened_ = true;
    if (loading == Loading::Now) load();
}

SoundCues::~SoundCues() = default;

void SoundCues::load() {
    if (loaded_) return;
    loaded_ = true;
    const QString waiting = std::exchange(waiting_, QString());
    for (const QString& name : cueNames()) {
        for (const QString& folder : folders_) {
            if (folder.isEmpty()) continue;
            const QString path = QDir(folder).filePath(name);
            if (!QFileInfo(path).isFile()) continue;
            QByteArray samples = decodeFile(path);
            if (samples.isEmpty()) continue;
            decoded_[name] = Decoded{path, std::make_shared<const QByteArray>(std::move(samples))};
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
        pulse_ = PulseOutput::open();
        out_ = pulse_.get();
    }
}

void SoundCues::start(std::shared_ptr<const QByteArray> samples, const QString& name) {
    current_ = samples ? name : QString();
    heardBy_ = clock_.nsecsElapsed() + (samples ? playingNs(*samples) : 0);
    next_ = std::move(samples);
    // Handed over once the event loop comes round, so that of two cues
    // played in one tick only the second reaches the output.
    if (out_ && !starter_.isActive()) starter_.start();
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
        start(nullptr, QString());
        return false;
    }
    start(found->second.samples, found->first);
    return true;
}

void SoundCues::silence() {
    waiting_.clear();
    if (!currentCue().isEmpty() || starter_.isActive()) start(nullptr, QString());
}

void SoundCues::begin() {
    if (out_) out_->play(std::exchange(next_, nullptr));
}

QString SoundCues::currentCue() const { return clock_.nsecsElapsed() < heardBy_ ? current_ : QString(); }

QString SoundCues::cueFile(const QString& name) const {
    const auto found = decoded_.find(name);
    return found == decoded_.end() ? QString() : found->second.file;
}

QByteArray SoundCues::cueSamples(const QString& name) const {
    const auto found = decoded_.find(name);
    return found == decoded_.end() ? QByteArray() : *found->second.samples;
}

bool SoundCues::hasOutput() const { return out_ && !(pulse_ && pulse_->failed()); }

bool SoundCues::waitForOutput(std::chrono::milliseconds patience) {
    if (pulse_) return pulse_->waitUntilReady(patience);
    return out_ != nullptr;
}

}  // namespace zonkball
