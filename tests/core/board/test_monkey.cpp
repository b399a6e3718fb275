// SPDX-License-Identifier: GPL-3.0-or-later
// A long game of random input through the rules: mouse moves anywhere (on
// and off the board), clicks, Play and Drop at any time, New Game, resizes
// from 2 x 2 to 4000 x 3000 px, and ticks. After every tick, what must
// always hold is checked. Seeded: a failure prints its seed and tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <random>

#include "app/MdiForm.h"
#include "board/Board.h"
#include "board/RandomSource.h"
#include "support/QuietHost.h"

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

TEST(Monkey, TwoHundredThousandTicksOfRandomPlayKeepTheGameSound) {
    const std::uint32_t seed = [] {
        const char* given = std::getenv("ZONKBALL_MONKEY_SEED");
        return given ? std::uint32_t(std::strtoul(given, nullptr, 10)) : 20261218u;
    }();
    constexpr long Ticks = 200000;
    std::printf("monkey: seed %u, %ld ticks\n", seed, Ticks);

    QuietHost host(seed);
    ModuleState module;
    ScorePanel panel;
    host.module = &module;
    Board b(host, module, panel);
    MdiForm mdi(b, host, module);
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
    host.onDoEvents = [&] {
        ++nested;
        if (chance(0.001)) mdi.mnuNewGame_Click();  // a menu command in the middle of an explosion
        if (chance(0.3)) b.Form_MouseMove(0, 0, coordinate(b.BoardWidth()), coordinate(b.BoardHeight()));
        if (chance(0.1)) {
            int before = 0, after = 0;
            for (int i = 0; i <= 2; ++i) before += b.Mines[i].Visible;
            b.Form_MouseDown(1, 0, coordinate(b.BoardWidth()), coordinate(b.BoardHeight()));
            for (int i = 0; i <= 2; ++i) after += b.Mines[i].Visible;
            EXPECT_FALSE(b.PuckBlownUp && after > before) << "a mine dropped during an explosion; seed " << seed;
        }
    };

    long ticks = 0, plays = 0, drops = 0, explosions = 0;
    int deepest = 0;
    while (ticks < Ticks) {
        // Some input between two ticks.
        if (chance(0.5)) b.Form_MouseMove(0, 0, coordinate(b.BoardWidth()), coordinate(b.BoardHeight()));
        if (chance(0.02)) {
            const bool blownUp = b.PuckBlownUp;
            int before = 0;
            for (int i = 0; i <= 2; ++i) before += b.Mines[i].Visible;
            b.Form_MouseDown(1, 0, coordinate(b.BoardWidth()), coordinate(b.BoardHeight()));
            int after = 0;
            for (int i = 0; i <= 2; ++i) after += b.Mines[i].Visible;
            ASSERT_FALSE(blownUp && after > before) << "a mine dropped while the puck was blown up; seed " << seed;
        }
        if (chance(0.002) && b.cmdPlay.Visible) {
            b.cmdPlay_Click();
            ++plays;
        }
        if (chance(0.01) && b.cmdDrop.Visible) {
            b.cmdDrop_Click();
            ++drops;
        }
        if (chance(0.0002)) mdi.mnuNewGame_Click();
        if (chance(0.0005)) {
            const bool tiny = chance(0.3);
            b.extents.ScaleWidth = tiny ? 2 : float(std::uniform_int_distribution<int>(2, 4000)(input));
            b.extents.ScaleHeight = tiny ? 2 : float(std::uniform_int_distribution<int>(2, 3000)(input));
            b.Form_Resize();
        }
        if (!b.Timer1.Enabled) b.Timer1.Enabled = true;  // as the next Play or restore would

        b.Timer1_Timer();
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
    }
    std::printf("monkey: %ld games, %ld drops, %ld pucks lost, %ld event passes inside explosions, deepest level %d\n",
                plays, drops, explosions, nested, deepest);
    EXPECT_EQ(ticks, Ticks);
    EXPECT_GT(plays, 0);  // the monkey did play
}

}  // namespace
}  // namespace zonkball
