// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game, played through the real rules from Play to the win: every
// arse of the nine levels is killed by a jester mine laid in its path, one
// kill at a time, while the puck waits for its drop.
#include <gtest/gtest.h>

#include "support/FakeHost.h"

namespace zonkball::testing {
namespace {

// The first live enemy of the current level, or none.
SpriteRecord* firstLiveEnemy(Board& b) {
    std::vector<SpriteRecord*> candidates;
    if (b.LevelKind == 1)
        for (int i = 0; i <= 7; ++i) candidates.push_back(&b.Arse[i]);
    if (b.LevelKind == 2)
        for (int i = 0; i <= 7; ++i) candidates.push_back(&b.GrayArse[i]);
    if (b.LevelKind == 3)
        candidates = {&b.QueenArse, &b.KnightArse,   &b.Arse[0],     &b.Arse[4],     &b.GrayArse[0],
                      &b.GrayArse[4], &b.Arse[1],    &b.Arse[5],     &b.GrayArse[1], &b.GrayArse[5]};
    for (SpriteRecord* rec : candidates)
        if (rec->Visible) return rec;
    return nullptr;
}

TEST(FullGame, NineLevelsToTheWin) {
    BoardFixture f;
    Board& b = f.board;
    f.host.afterScript = RandomSource(2024);
    f.host.onHighscoreDialog = [&] { acceptHighScore(f.module, f.host, "Winner"); };
    f.play();
    b.shapePuck.Visible = false;  // the puck is kept out of the way, as while a drop is awaited

    std::vector<int> levels{b.Level};
    std::vector<Colour> backgrounds;
    int ticks = 0;
    while (!f.module.GameOver && ticks < 20000) {
        SpriteRecord* target = firstLiveEnemy(b);
        if (target && !b.Mines[0].Visible) f.mineOn(*target);
        const std::size_t colours = f.host.backColors.size();
        runToEnd(b, b.Timer1_Timer());
        ++ticks;
        if (b.Level != levels.back()) levels.push_back(b.Level);
        backgrounds.insert(backgrounds.end(), f.host.backColors.begin() + colours, f.host.backColors.end());
    }

    ASSERT_TRUE(f.module.GameOver) << "no win after " << ticks << " ticks";
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(backgrounds, (std::vector<Colour>{Black, Black, Black, Black, Black, Black, Black, White}));
    EXPECT_EQ(b.KillCount, 156);
    EXPECT_EQ(f.module.Score, 78 * 1000);
    EXPECT_EQ(b.Lives, 3 + 8);
    EXPECT_EQ(b.Label7.Caption, "You Win !!");
    EXPECT_TRUE(b.Label7.Visible);
    EXPECT_TRUE(b.cmdPlay.Visible);
    EXPECT_FALSE(b.PuckInPlay);
    EXPECT_EQ(b.shapePuck.Top, -10000);
    EXPECT_EQ(f.host.highscoreDialogs, 1);
    EXPECT_EQ(f.module.Highscorer, "Winner");
    EXPECT_EQ(f.host.captions.back(), "Zonkball High Score by Winner - 78000");
    const auto& cues = f.host.cues;
    EXPECT_EQ(std::count(cues.begin(), cues.end(), "arsedeath.wav"), 78);
    EXPECT_EQ(std::count(cues.begin(), cues.end(), "goodjob.wav"), 1);
    EXPECT_EQ(cues.back(), "goodjob.wav");

    // The game is over: the board ticks on in the attract state, and nothing changes level.
    for (int i = 0; i < 50; ++i) runToEnd(b, b.Timer1_Timer());
    EXPECT_EQ(b.Level, 9);
    EXPECT_EQ(b.KillCount, 156);
}

}  // namespace
}  // namespace zonkball::testing
