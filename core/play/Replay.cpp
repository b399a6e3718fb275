// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/Replay.h"

#include <optional>

#include "base/Module.h"
#include "play/Game.h"
#include "play/HeadlessHost.h"
#include "play/StateLine.h"

namespace zonkball {

RecordingCheck checkRecording(LineSource& lines) {
    RecordingReader reader(lines);
    RecordingHeader header;
    // A failed start leaves its error in the reader, so the result below serves both ways of
    // stopping.
    if (reader.start(header))
        while (reader.next()) {
        }
    return {reader.failed(), reader.cutShort(), reader.line(), reader.failed() ? reader.error() : std::string()};
}

bool replayRecording(const RecordingHeader& header, EventSource& events,
                     const std::function<bool(const std::string&)>& line, std::string& error) {
    ModuleState module;
    ScorePanel panel;
    HeadlessHost host(module);
    host.keepCues = true;
    Playback playback(header, events);
    Game game(host, module, panel);
    // The callbacks are set only after this, so nothing that happens while the board is set up
    // reaches `line`.
    if (!playback.start(game, error)) return false;
    bool going = true;
    game.onTickBegins = [&] { host.takeCues(); };
    game.onTickEnded = [&] {
        const std::string state = stateLine(game.board, module, host.takeCues());
        // One step can end more than one tick, and the loop below looks at `going` only between
        // steps: the test here keeps `line` from being called again once it has said stop.
        if (going) going = line(state);
    };
    while (going && playback.step() != Playback::Step::End) {
    }
    return true;
}

}  // namespace zonkball
