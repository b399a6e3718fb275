// SPDX-License-Identifier: GPL-3.0-or-later
// A long game of random input through the game's apply: mouse moves anywhere
// (on and off the board), clicks, Play and Drop at any time, New Game, pauses,
// resizes from 2 x 2 to 4000 x 3000 px, and ticks. After every tick, what
// must always hold is checked. Seeded: a failure prints its seed and tick.
// Every game it plays is recorded, and each recording must replay to the
// state that game ended in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <random>

#include <sstream>
#include <string>
#include <vector>

#include "play/BoardState.h"
#include "play/Game.h"
#include "play/HeadlessHost.h"
#include "play/Recorder.h"
#include "play/Recording.h"

namespace zonkball {
namespace {

bool finite(double x) { return std::isfinite(x); }

// Every coordinate of every record finite.
bool recordsFinite(const Board& b) {
    const auto ok = [](const SpriteRecord& r) { return finite(r.X) && finite(r.Y); };
    for (const auto& r : b.Arse) if (!ok(r)) return false;
    for (const auto& r : b.GrayArse) if (!ok(r)) return false;
    for (const auto& r : b.Mines) if (!ok(r)) return false;
    for (const auto& r : b.Seeker) if (!ok(r)) return false;
    return ok(b.QueenArse) && ok(b.KnightArse) && ok(b.Pointspod) && ok(b.Sidestopper);
}

// Each recorded game as its text, and the state the game ended in.
struct KeptGames : RecordingSink {
    const Game* game = nullptr;
    std::string current;
    std::vector<std::string> recordings, ends;
    void beginGame() override { current.clear(); }
    void write(const char* data, std::size_t size) override { current.append(data, size); }
    void endGame(const GameSummary&) override {
        recordings.push_back(std::move(current));
        ends.push_back(stateText(game->board, game->module, game->panel));
    }
};

// Plays a recording through a fresh game, as the replay tool does, and
// returns the state it ends in.
std::string replayed(const std::string& text) {
    Recording rec;
    std::istringstream in(text);
    std::string line;
    for (bool first = true; std::getline(in, line); first = false) readRecordingLine(line, first, rec);
    ModuleState module;
    ScorePanel panel;
    HeadlessHost host(module);
    Playback playback(rec);
    Game game(host, module, panel);
    std::string error;
    EXPECT_TRUE(playback.start(game, error)) << error;
    while (playback.step() != Playback::Step::End) {
    }
    return stateText(game.board, module, panel);
}

TEST(Monkey, TwoHundredThousandTicksOfRandomPlayKeepTheGameSound) {
    const std::uint32_t seed = [] {
        const char* given = std::getenv("ZONKBALL_MONKEY_SEED");
        return given ? std::uint32_t(std::strtoul(given, nullptr, 10)) : 20261218u;
    }();
    constexpr long Ticks = 200000;
    std::printf("monkey: seed %u, %ld ticks\n", seed, Ticks);

    ModuleState module;
    ScorePanel panel;
    HeadlessHost host(module, seed);
    Game game(host, module, panel);
    Board& b = game.board;
    KeptGames kept;
    kept.game = &game;
    Recorder recorder(kept);
    game.setRecorder(&recorder);
    host.setRecorder(&recorder);
    b.Form_Load();
    b.Form_Resize();
    std::mt19937 input(seed);
    const auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(input) < p; };
    const auto coordinate = [&](float extent) {
        return float(std::uniform_real_distribution<double>(-200, extent + 200)(input));
    };

    // Mouse moves and clicks in the middle of an explosion: handled, but no
    // mine may drop while the puck is blown up.
    long nested = 0;
    host.inPause = [&] {
        ++nested;
        if (chance(0.001)) host.apply(game, GameEvent::newGame());  // a menu command in the middle of an explosion
        if (chance(0.002)) host.apply(game, GameEvent::pause(true));
        if (chance(0.3)) host.apply(game, GameEvent::move(coordinate(b.BoardWidth()), coordinate(b.BoardHeight())));
        if (chance(0.1)) {
            int before = 0, after = 0;
            for (int i = 0; i < Board::MineSlots; ++i) before += b.Mines[i].Visible;
            host.apply(game, GameEvent::down(coordinate(b.BoardWidth()), coordinate(b.BoardHeight())));
            for (int i = 0; i < Board::MineSlots; ++i) after += b.Mines[i].Visible;
            EXPECT_FALSE(b.PuckBlownUp && after > before) << "a mine dropped during an explosion; seed " << seed;
        }
    };

    long ticks = 0, plays = 0, drops = 0, explosions = 0;
    int deepest = 0;
    while (ticks < Ticks) {
        // Some input between two ticks.
        if (chance(0.5)) host.apply(game, GameEvent::move(coordinate(b.BoardWidth()), coordinate(b.BoardHeight())));
        if (chance(0.02)) {
            const bool blownUp = b.PuckBlownUp;
            int before = 0;
            for (int i = 0; i < Board::MineSlots; ++i) before += b.Mines[i].Visible;
            host.apply(game, GameEvent::down(coordinate(b.BoardWidth()), coordinate(b.BoardHeight())));
            int after = 0;
            for (int i = 0; i < Board::MineSlots; ++i) after += b.Mines[i].Visible;
            ASSERT_FALSE(blownUp && after > before) << "a mine dropped while the puck was blown up; seed " << seed;
        }
        if (chance(0.002) && host.apply(game, GameEvent::play())) ++plays;
        if (chance(0.01) && host.apply(game, GameEvent::drop())) ++drops;
        if (chance(0.0002)) host.apply(game, GameEvent::newGame());
        if (chance(0.0005)) {
            const bool tiny = chance(0.3);
            host.apply(game, GameEvent::resize(tiny ? 2 : float(std::uniform_int_distribution<int>(2, 4000)(input)),
                                         tiny ? 2 : float(std::uniform_int_distribution<int>(2, 3000)(input))));
        }
        // The player's pause now and then: no tick runs while it lasts; moves
        // and clicks come as ever, and a click only takes the game up again.
        if (chance(0.001)) host.apply(game, GameEvent::pause(true));
        if (b.paused) {
            ASSERT_FALSE(host.apply(game, GameEvent::tick())) << "a tick ran while paused; seed " << seed;
            if (chance(0.2)) host.apply(game, GameEvent::pause(false));
            continue;
        }
        if (!b.Timer1.Enabled) host.apply(game, GameEvent::window(0));  // restored: the timer runs again

        ASSERT_TRUE(host.apply(game, GameEvent::tick()));
        ++ticks;
        explosions += b.PuckBlownUp;
        deepest = std::max<int>(deepest, b.Level);

        SCOPED_TRACE(::testing::Message() << "seed " << seed << ", tick " << ticks);
        ASSERT_TRUE(finite(b.shapePuck.Left) && finite(b.shapePuck.Top) && finite(b.XMove) && finite(b.YMove) &&
                    finite(b.Increment) && finite(b.CatfishX) && finite(b.EnergypodX) && finite(b.EnergypodY) &&
                    finite(module.Score) && recordsFinite(b));
        ASSERT_GE(b.Level, 0);
        ASSERT_LE(b.Level, 9);
        ASSERT_GE(b.KillCount, 0);
        ASSERT_LE(b.KillCount, 156);
        ASSERT_GE(b.Lives, -1);
        ASSERT_FALSE(b.Seeker[3].Visible);
        ASSERT_FALSE(b.shapePuck.Visible && b.shapePuck.Top == -10000) << "the parked puck is shown";
        ASSERT_FALSE(b.PuckBlownUp && b.shapePuck.Visible) << "the blown-up puck is shown";
        // A game never stands with pucks left and no way to go on: without a
        // puck in play there is a Drop button, or a Play button.
        if (!module.GameOver && b.Lives > 0) {
            ASSERT_TRUE(b.shapePuck.Visible || b.cmdDrop.Visible || b.cmdPlay.Visible)
                << "pucks left and no way to drop one";
        }
    }
    std::printf("monkey: %ld games, %ld drops, %ld pucks lost, %ld event passes inside explosions, deepest level %d\n",
                plays, drops, explosions, nested, deepest);
    EXPECT_EQ(ticks, Ticks);
    EXPECT_GT(plays, 0);  // the monkey did play

    // Every game it finished replays from its recording to where it ended.
    game.setRecorder(nullptr);
    ASSERT_FALSE(kept.recordings.empty());
    for (std::size_t i = 0; i < kept.recordings.size(); ++i)
        ASSERT_EQ(replayed(kept.recordings[i]), kept.ends[i]) << "game " << i << " of seed " << seed;
    std::printf("monkey: %zu recorded games replayed\n", kept.recordings.size());
}

}  // namespace
}  // namespace zonkball
