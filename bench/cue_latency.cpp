// SPDX-License-Identifier: GPL-3.0-or-later
// How long a cue takes from the game's call to its first sample reaching the
// sound server's sink, and what the audio output costs while no cue plays.
//
//   zonkball_cue_latency FOLDER CUE MONITOR TIMES GAP SERVER_PID
//
// Decodes the cues from FOLDER and records MONITOR (the sink's monitor
// source) with parec, at a short latency. Plays CUE TIMES times, GAP seconds
// apart; each time the first sample of the recording that is no longer
// silence is dated by when it arrived, less the samples that came after it in
// the same read, and set against the call. Then, with the recorder stopped,
// measures three seconds of quiet: the CPU of this program and of the sound
// server (SERVER_PID) while nothing plays. Prints one line per cue and a
// summary line:
//   latency_ms median=.. max=.. idle_cpu_percent program=.. server=..
// Exits 3 when there is no audio output.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "SoundCues.h"

namespace {

constexpr int SampleRate = 22050;
// A sample louder than this is sound (about -50 dBFS); the recording is
// exact silence between cues.
constexpr int Threshold = 100;

// Nanoseconds on a CPU of all the threads of process `pid`.
long long processCpuNs(long long pid) {
    long long sum = 0;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks + QLatin1Char('/') + task + QStringLiteral("/schedstat"));
        if (stat.open(QIODevice::ReadOnly)) sum += stat.readAll().split(' ').value(0).toLongLong();
    }
    return sum;
}

// The first sample of `samples` (16-bit) louder than the threshold, or -1.
qsizetype firstSound(const qint16* samples, qsizetype count) {
    for (qsizetype i = 0; i < count; ++i)
        if (std::abs(int(samples[i])) > Threshold) return i;
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 7) {
        std::fprintf(stderr, "usage: zonkball_cue_latency FOLDER CUE MONITOR TIMES GAP SERVER_PID\n");
        return 2;
    }
    zonkball::SoundCues cues(QStringList{QString::fromLocal8Bit(argv[1])});
    const QByteArray cue = argv[2];
    const int times = std::atoi(argv[4]);
    const int gapMs = int(std::atof(argv[5]) * 1000);
    const long long server = std::atoll(argv[6]);
    if (!cues.waitForOutput(std::chrono::seconds(5))) {
        std::fprintf(stderr, "no audio output\n");
        return 3;
    }
    // Where in the cue itself the sound begins: the recording's first loud
    // sample is that one, not the cue's first.
    const QByteArray own = cues.cueSamples(QString::fromUtf8(cue));
    if (own.isEmpty()) {
        std::fprintf(stderr, "%s: not decoded\n", argv[2]);
        return 1;
    }
    const qsizetype lead = firstSound(reinterpret_cast<const qint16*>(own.constData()), own.size() / 2);
    const double leadMs = double(lead) * 1000.0 / zonkball::CueRate;

    QElapsedTimer clock;
    clock.start();
    QProcess recorder;
    recorder.start(QStringLiteral("parec"),
                   {QStringLiteral("--device=") + QString::fromLocal8Bit(argv[3]), QStringLiteral("--raw"),
                    QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(SampleRate),
                    QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=2")});
    if (!recorder.waitForStarted()) {
        std::fprintf(stderr, "parec did not start\n");
        return 1;
    }
    std::vector<double> calledAt, heardAt;
    bool quiet = true;  // the recording is between cues
    QObject::connect(&recorder, &QProcess::readyReadStandardOutput, [&] {
        const double now = double(clock.nsecsElapsed()) / 1e6;
        const QByteArray data = recorder.readAllStandardOutput();
        const auto* samples = reinterpret_cast<const qint16*>(data.constData());
        const qsizetype count = data.size() / 2;
        const qsizetype first = firstSound(samples, count);
        if (quiet && first >= 0 && heardAt.size() < calledAt.size()) {
            heardAt.push_back(now - double(count - first) * 1000.0 / SampleRate - leadMs);
            quiet = false;
        }
    });

    // The recorder and the sink settle for three seconds (a fresh null sink first renders one long block); then the cues, each into silence.
    for (int i = 0; i < times; ++i)
        QTimer::singleShot(3000 + i * gapMs, Qt::PreciseTimer, [&] {
            quiet = true;
            calledAt.push_back(double(clock.nsecsElapsed()) / 1e6);
            cues.sndPlaySoundA(cue.constData(), zonkball::SND_ASYNC);
        });
    double programCpu = 0, serverCpu = 0;
    QTimer::singleShot(3000 + times * gapMs, [&] {
        recorder.terminate();
        recorder.waitForFinished(2000);
        // A second for the output to go quiet, then three seconds measured.
        QTimer::singleShot(1000, [&] {
            timespec t0{};
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t0);
            const long long s0 = processCpuNs(server);
            const qint64 w0 = clock.nsecsElapsed();
            QTimer::singleShot(3000, [&, t0, s0, w0] {
                timespec t1{};
                clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t1);
                const double wall = double(clock.nsecsElapsed() - w0);
                programCpu = 100.0 * (double(t1.tv_sec - t0.tv_sec) * 1e9 + double(t1.tv_nsec - t0.tv_nsec)) / wall;
                serverCpu = 100.0 * double(processCpuNs(server) - s0) / wall;
                app.quit();
            });
        });
    });
    app.exec();

    std::vector<double> latencies;
    for (std::size_t i = 0; i < heardAt.size(); ++i) {
        latencies.push_back(heardAt[i] - calledAt[i]);
        std::printf("cue %zu: %.1f ms\n", i + 1, latencies.back());
    }
    if (latencies.size() != calledAt.size() || latencies.empty()) {
        std::fprintf(stderr, "heard %zu of %zu cues\n", latencies.size(), calledAt.size());
        return 1;
    }
    std::vector<double> sorted = latencies;
    std::sort(sorted.begin(), sorted.end());
    std::printf("latency_ms median=%.1f max=%.1f idle_cpu_percent program=%.2f server=%.2f\n", sorted[sorted.size() / 2],
                sorted.back(), programCpu, serverCpu);
    return 0;
}
