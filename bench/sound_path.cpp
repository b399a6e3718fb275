// SPDX-License-Identifier: GPL-3.0-or-later
// What the game's sound path costs, through SoundCues as the game plays it:
//
//   zonkball_sound_path play FOLDER SERVER_PID
//       111 cues over some 28 s at the rate of a round of play (a seeded
//       schedule on the tick's 15.625 ms grid, gaps of 243 ms on average,
//       so that some cues cut others off), then 5 s of quiet after 2 s to
//       settle. For each: the CPU (% of a core) and the wake-ups (voluntary
//       context switches, every thread) of this program and of the sound
//       server; and this program's resident memory before the cues were
//       made and at the end of the play.
//   zonkball_sound_path cut FOLDER MONITOR
//       20 times a long quiet cue, then 60-400 ms later a loud one that cuts
//       it off; the sink's monitor recorded by parec at 2 ms: from the call
//       to the loud cue's first sample arriving. FOLDER holds gameover.wav
//       (quiet, amplitude under 2000) and paddlebounce.wav (loud, over 10000).
//
// Prints one line of key=value figures. Exits 3 without a sound server.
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
#include <random>
#include <unistd.h>
#include <vector>

#include "SoundCues.h"
#include "base/Cues.h"

namespace {

struct Usage {
    long long cpuNs = 0, wakeups = 0;
};

// Every thread of process `pid`: CPU time and voluntary context switches.
Usage usage(long long pid) {
    Usage u;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks + QLatin1Char('/') + task + QStringLiteral("/schedstat"));
        if (stat.open(QIODevice::ReadOnly)) u.cpuNs += stat.readAll().split(' ').value(0).toLongLong();
        QFile status(tasks + QLatin1Char('/') + task + QStringLiteral("/status"));
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray& line : status.readAll().split('\n'))
                if (line.startsWith("voluntary_ctxt_switches:")) u.wakeups += line.mid(24).trimmed().toLongLong();
    }
    return u;
}

long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QByteArray mode = argc > 1 ? argv[1] : "";
    if (argc != 4 || (mode != "play" && mode != "cut")) {
        std::fprintf(stderr, "usage: zonkball_sound_path play FOLDER SERVER_PID | cut FOLDER MONITOR\n");
        return 2;
    }
    const long before = residentKb();
    zonkball::SoundCues cues(QStringList{QString::fromLocal8Bit(argv[2])});
    if (!cues.waitForOutput(std::chrono::seconds(5))) {
        std::fprintf(stderr, "no audio output\n");
        return 3;
    }
    QElapsedTimer clock;
    clock.start();
    if (mode == "play") {
        const long long server = std::atoll(argv[3]);
        std::mt19937 random(27);
        std::exponential_distribution<double> gap(1.0 / 243);
        std::uniform_int_distribution<int> pick(0, 13);
        std::vector<std::pair<int, int>> schedule;
        double at = 1000;
        for (int i = 0; i < 111; ++i) {
            schedule.emplace_back(int(at), pick(random));
            at += std::max(15.625, std::round(gap(random) / 15.625) * 15.625);
        }
        const int end = int(at) + 500;
        Usage p0, s0, p1, s1, p2, s2, p3, s3;
        qint64 w0 = 0, w1 = 0, w2 = 0, w3 = 0;
        long played = 0;
        QTimer::singleShot(900, [&] { p0 = usage(getpid()), s0 = usage(server), w0 = clock.nsecsElapsed(); });
        for (const auto& [when, cue] : schedule)
            QTimer::singleShot(when, Qt::PreciseTimer, [&cues, cue = cue] {
                cues.sndPlaySoundA(zonkball::CueFiles[std::size_t(cue)], zonkball::SND_ASYNC);
            });
        QTimer::singleShot(end, [&] { p1 = usage(getpid()), s1 = usage(server), w1 = clock.nsecsElapsed(), played = residentKb(); });
        QTimer::singleShot(end + 2000, [&] { p2 = usage(getpid()), s2 = usage(server), w2 = clock.nsecsElapsed(); });
        QTimer::singleShot(end + 7000, [&] {
            p3 = usage(getpid()), s3 = usage(server), w3 = clock.nsecsElapsed();
            app.quit();
        });
        app.exec();
        const auto percent = [](long long ns, qint64 wall) { return 100.0 * double(ns) / double(wall); };
        std::printf("play_cpu program=%.3f server=%.3f play_wakeups program=%lld server=%lld "
                    "quiet_cpu program=%.3f server=%.3f quiet_wakeups program=%lld server=%lld "
                    "resident_kb before=%ld played=%ld\n",
                    percent(p1.cpuNs - p0.cpuNs, w1 - w0), percent(s1.cpuNs - s0.cpuNs, w1 - w0), p1.wakeups - p0.wakeups,
                    s1.wakeups - s0.wakeups, percent(p3.cpuNs - p2.cpuNs, w3 - w2), percent(s3.cpuNs - s2.cpuNs, w3 - w2),
                    p3.wakeups - p2.wakeups, s3.wakeups - s2.wakeups, before, played);
        return 0;
    }
    QProcess recorder;
    recorder.start(QStringLiteral("parec"),
                   {QStringLiteral("--device=") + QString::fromLocal8Bit(argv[3]), QStringLiteral("--raw"),
                    QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(zonkball::CueRate),
                    QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=2")});
    if (!recorder.waitForStarted()) {
        std::fprintf(stderr, "parec did not start\n");
        return 1;
    }
    std::vector<double> calledAt, heardAt;
    bool listening = false;
    QObject::connect(&recorder, &QProcess::readyReadStandardOutput, [&] {
        const double now = double(clock.nsecsElapsed()) / 1e6;
        const QByteArray data = recorder.readAllStandardOutput();
        const auto* samples = reinterpret_cast<const qint16*>(data.constData());
        const qsizetype count = data.size() / 2;
        for (qsizetype i = 0; listening && i < count; ++i)
            if (std::abs(int(samples[i])) > 10000) {
                heardAt.push_back(now - double(count - i) * 1000.0 / zonkball::CueRate);
                listening = false;
            }
    });
    std::mt19937 random(5);
    std::uniform_int_distribution<int> offset(60, 400);
    constexpr int Times = 20;
    for (int i = 0; i < Times; ++i) {
        const int at = 3000 + i * 1500;
        QTimer::singleShot(at, Qt::PreciseTimer, [&] { cues.sndPlaySoundA("gameover.wav", zonkball::SND_ASYNC); });
        QTimer::singleShot(at + offset(random), Qt::PreciseTimer, [&] {
            if (listening) heardAt.push_back(NAN);  // the last cut was never heard
            listening = true;
            calledAt.push_back(double(clock.nsecsElapsed()) / 1e6);
            cues.sndPlaySoundA("paddlebounce.wav", zonkball::SND_ASYNC);
        });
    }
    QTimer::singleShot(3000 + Times * 1500 + 500, [&] { app.quit(); });
    app.exec();
    recorder.terminate();
    recorder.waitForFinished(2000);
    std::vector<double> latencies;
    for (std::size_t i = 0; i < heardAt.size() && i < calledAt.size(); ++i)
        if (!std::isnan(heardAt[i])) latencies.push_back(heardAt[i] - calledAt[i]);
    if (latencies.empty()) {
        std::fprintf(stderr, "no cut heard\n");
        return 1;
    }
    std::sort(latencies.begin(), latencies.end());
    std::printf("cut_ms heard=%zu/%zu median=%.1f max=%.1f\n", latencies.size(), calledAt.size(),
                latencies[latencies.size() / 2], latencies.back());
    return 0;
}
