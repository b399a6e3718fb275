// SPDX-License-Identifier: GPL-3.0-or-later
// zonkball-backbuffer RECORDING OUTDIR TICK...: the desktop's back buffer
// (the board window's host and surface, as a watched game paints them) at
// each TICK of the recording, as OUTDIR/tick-TICK.rgba: 795 x 604 pixels,
// four bytes each (red, green, blue, alpha), row by row. The page's tests
// hold the page's own back buffer against these (tests/web/run.sh).
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "GameHost.h"
#include "PictureStore.h"
#include "SettingsStore.h"
#include "play/Game.h"
#include "play/Recording.h"

using namespace zonkball;

// Reads and parses the whole recording before any game exists, then sets up a game over a real
// painting host and plays the recording forward, stopping at each wanted tick to write the host's
// surface out as raw pixels. One game serves all the TICKs, so each file continues from the state
// the one before it left. The exit code is 2 for bad usage or a recording that cannot be parsed or
// started, and 1 when the ticks run out or a file cannot be opened; files already written stay.
int main(int argc, char** argv) {
    // Has to come before the application object, which picks its platform as it is built.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: zonkball-backbuffer RECORDING OUTDIR TICK...\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    Recording recording;
    try {
        std::string line;
        bool first = true;
        while (std::getline(text, line)) {
            // A blank line leaves `first` set, so the first line with text is still read as the
            // first.
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            readRecordingLine(line, first, recording);
            first = false;
        }
    } catch (const RecordingError& e) {
        std::fprintf(stderr, "zonkball-backbuffer: %s: %s\n", argv[1], e.message.c_str());
        return 2;
    }
    // Settings live in a folder of this run's own, removed at exit, so the user's store is neither
    // read nor changed.
    QTemporaryDir settingsDir;
    SettingsStore settings(settingsDir.filePath(QStringLiteral("Zonkball.ini")));
    PictureStore pictures(PictureStore::Loading::Now);
    ModuleState module;
    ScorePanel panel;
    GameHost host(module, pictures, settings, nullptr, nullptr);
    Game game(host, module, panel);
    game.board.extents = BoardExtents{};
    game.board.Form_Load();
    Playback playback(recording);
    std::string error;
    if (!playback.start(game, error)) {
        std::fprintf(stderr, "zonkball-backbuffer: %s\n", error.c_str());
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(out.path());
    // Carries over between arguments, so TICKs go in ascending order: 10 25 plays ten ticks, then
    // fifteen more.
    long ticks = 0;
    for (int i = 3; i < argc; ++i) {
        const long wanted = std::strtol(argv[i], nullptr, 10);
        while (ticks < wanted) {
            const Playback::Stop stop = playback.playOn([] { return true; });
            if (stop == Playback::Stop::TickEnded) ++ticks;
            if (stop == Playback::Stop::End) break;
        }
        if (ticks < wanted) {
            std::fprintf(stderr, "zonkball-backbuffer: the recording has only %ld ticks\n", ticks);
            return 1;
        }
        const QImage rgba = host.surface().image().convertToFormat(QImage::Format_RGBA8888);
        QFile file(out.filePath(QStringLiteral("tick-%1.rgba").arg(wanted)));
        if (!file.open(QIODevice::WriteOnly)) return 1;
        // Just the pixels of each row: 795 wide gives 3180 bytes.
        for (int y = 0; y < rgba.height(); ++y)
            file.write(reinterpret_cast<const char*>(rgba.constScanLine(y)), rgba.width() * 4);
    }
    return 0;
}
