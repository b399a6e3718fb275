// SPDX-License-Identifier: GPL-3.0-or-later
// Playing a recording of the live game: whatever its lines hold, the replay
// comes to an end. The recordings here are made by hand, as a damaged or
// crafted file would be.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "play/BoardState.h"
#include "play/Game.h"
#include "play/HeadlessHost.h"
#include "play/Recording.h"

namespace zonkball::testing {
namespace {

// A recording played through the headless host, counting the clock
// readings handed over.
struct Replay {
    explicit Replay(Recording rec) : recording(std::move(rec)), playback(recording) {
        host.keepCues = true;
        game.follow(&playback, [this](double) { ++readings; });
        std::string error;
        EXPECT_TRUE(playback.start(game, error)) << error;
    }
    // As zonkball-replay plays the events (giving up after more clock
    // readings than any wait of these recordings could take when it ends
    // as it should).
    void playAll() {
        while (readings < 100'000 && playback.step() != Playback::Step::End) {
        }
    }

    Recording recording;
    ModuleState module;
    ScorePanel panel;
    HeadlessHost host{module};
    Playback playback;
    Game game{host, module, panel};
    long readings = 0;
};

Recording live(std::vector<GameEvent> events) {
    Recording rec;
    rec.live = true;
    rec.rulesVersion = Rules::Newest;
    rec.events = std::move(events);
    return rec;
}

TEST(PlaybackClock, TheExplosionsWaitsEndPastTheLastReadingHoweverTheReadingsRan) {
    struct Case {
        const char* what;
        std::vector<double> readings;
    };
    const std::vector<Case> cases = {
        {"as recorded", {0.5, 0.502, 0.504, 0.506}},
        {"cut off inside the wait", {0.5, 0.502}},
        // An hour on from 10^20 s is lost to rounding.
        {"far on", {1e20}},
        {"far on, then on again", {1e20, 2e20}},
        // The wait began at the first; an hour on from the last is still before it.
        {"backwards", {1e15, 0}},
        {"backwards from far on", {1e20, 1}},
    };
    for (const Case& c : cases) {
        std::vector<GameEvent> events;
        for (const double s : c.readings) events.push_back(GameEvent::clock(s));
        Replay replay(live(std::move(events)));
        double pause = 0.004;
        // The pause played as the replay plays any wait.
        Board& board = replay.game.board;
        (void)board.waits.begin(board.Timester(pause), -1);
        while (board.waits.waiting() && replay.readings < 100'000) replay.playback.step();
        EXPECT_FALSE(board.waits.waiting()) << c.what << ": the wait never ends";
        EXPECT_TRUE(replay.playback.atEnd()) << c.what;  // every reading was handed over
        EXPECT_LE(replay.readings, long(c.readings.size()) + 4) << c.what;
    }
}

TEST(PlaybackNesting, NewGamesNestedWithoutEndStopAtTheBound) {
    // During a game each New Game waits for its answer, and the events
    // recorded before the answer run inside that wait: here, more New Games,
    // none ever answered. Each asks its question (the Catfish cue).
    std::vector<GameEvent> events = {GameEvent::play(), GameEvent::tick()};
    events.resize(events.size() + 200'000, GameEvent::newGame());
    Replay replay(live(std::move(events)));
    replay.playAll();
    EXPECT_TRUE(replay.playback.atEnd());
    const std::vector<std::string> cues = replay.host.takeCues();
    EXPECT_EQ(std::count(cues.begin(), cues.end(), "catfish.wav"), Game::MostNested);
    // Unanswered is Yes: the game was given up.
    EXPECT_TRUE(replay.game.board.cmdPlay.Visible);
    EXPECT_FALSE(replay.game.board.Timer1.Enabled);
}

// A recording of tests/replays, whole.
Recording replayFile(const std::string& name) {
    std::ifstream in(std::string(ZONKBALL_REPLAYS_DIR) + "/" + name + ".jsonl");
    Recording recording;
    bool first = true;
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        readRecordingLine(line, first, recording);
        first = false;
    }
    EXPECT_FALSE(first) << name << " has no lines";
    return recording;
}

// Plays `recording` into `game` to its end a tick at a time, as a watch
// plays it: the ticks playOn said had ended, and those the game ran.
struct Played {
    long ticksEnded = 0, ticksRun = 0;
    std::string state;
};
Played playInto(Game& game, const Recording& recording) {
    Played played;
    Playback playback(recording);
    game.follow(&playback);
    game.onTickEnded = [&] { ++played.ticksRun; };
    std::string error;
    EXPECT_TRUE(playback.start(game, error)) << error;
    for (;;) {
        const Playback::Stop stop = playback.playOn([] { return true; });
        if (stop == Playback::Stop::TickEnded) ++played.ticksEnded;
        if (stop == Playback::Stop::End) break;
    }
    while (game.waiting()) game.resume();
    game.follow(nullptr);
    game.onTickEnded = nullptr;
    played.state = stateText(game.board, game.module, game.panel);
    return played;
}

TEST(PlaybackInto, AGameThatPlayedBeforePlaysARecordingAsANewGameDoesTickForTick) {
    // The second of each pair has no recorded state (a script's header
    // holds only its random source): it starts where a new game stands.
    const std::pair<const char*, const char*> pairs[] = {{"won_on_tiny_board", "lost"}, {"window_game", "lost"}};
    for (const auto& [before, watched] : pairs) {
        const Recording first = replayFile(before), second = replayFile(watched);
        ModuleState freshModule, usedModule;
        ScorePanel freshPanel, usedPanel;
        HeadlessHost freshHost(freshModule), usedHost(usedModule);
        Game fresh(freshHost, freshModule, freshPanel), used(usedHost, usedModule, usedPanel);
        const Played alone = playInto(fresh, second);
        const Played earlier = playInto(used, first);
        const Played after = playInto(used, second);
        EXPECT_EQ(after.state, alone.state) << watched << " after " << before;
        // Every tick that ran is told as it ends, those that waited for
        // their explosion too.
        for (const Played* p : {&alone, &earlier, &after}) {
            EXPECT_GT(p->ticksRun, 0) << before << ", " << watched;
            EXPECT_EQ(p->ticksEnded, p->ticksRun) << before << ", " << watched;
        }
    }
}

}  // namespace
}  // namespace zonkball::testing
