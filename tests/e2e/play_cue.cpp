// SPDX-License-Identifier: GPL-3.0-or-later
// Plays one cue through the game's sound layer, as the board would, and waits
// until it has been heard: the end-to-end sound check records what comes out.
//
//   zonkball-play-cue FOLDER CUE TIMES GAP
//
// decodes the cues from FOLDER, then plays CUE TIMES times, each start GAP
// seconds after the previous cue's end, and quits half a second after the
// last one. Exits 3 when there is no audio output to play to.
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "SoundCues.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: zonkball-play-cue FOLDER CUE TIMES GAP\n");
        return 2;
    }
    zonkball::SoundCues cues(QStringList{QString::fromLocal8Bit(argv[1])});
    const QByteArray cue = argv[2];
    const int times = std::atoi(argv[3]);
    const double gap = std::atof(argv[4]);
    if (!cues.waitForOutput(std::chrono::seconds(5))) {
        std::fprintf(stderr, "no audio output\n");
        return 3;
    }
    if (!cues.hasCue(QString::fromUtf8(cue))) {
        std::fprintf(stderr, "%s was not decoded from %s\n", argv[2], argv[1]);
        return 1;
    }
    const double seconds = double(cues.cueSamples(QString::fromUtf8(cue)).size() / 2) / zonkball::CueRate;
    const int every = int((seconds + gap) * 1000);
    // The first cue comes a moment after start-up, as in the game.
    const int lead = 300;
    int failed = 0;
    for (int i = 0; i < times; ++i)
        QTimer::singleShot(lead + i * every, [&] {
            if (!cues.sndPlaySoundA(cue.constData(), zonkball::SND_ASYNC)) ++failed;
        });
    QTimer::singleShot(lead + (times - 1) * every + int(seconds * 1000) + 500, [&] { app.exit(failed ? 1 : 0); });
    return app.exec();
}
