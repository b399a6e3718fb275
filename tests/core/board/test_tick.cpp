// SPDX-License-Identifier: GPL-3.0-or-later
// The tick's fixed order and its clocks.
#include <gtest/gtest.h>

#include "support/FakeHost.h"

namespace zonkball::testing {
namespace {

// Every tick draws random numbers (the Energypod wanders): they come from a
// seeded source here.
class Tick : public ::testing::Test {
protected:
    Tick() { f.host.afterScript = RandomSource(1); }
    BoardFixture f;
};

TEST_F(Tick, FrameCounterRunsZeroToThree) {
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) {
        runToEnd(f.board, f.board.Timer1_Timer());
        seen.push_back(f.board.FrameCounter);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0, 1, 2}));
}

TEST_F(Tick, EnergizedClockCountsTwoHundredThenZero) {
    f.board.EnergizedTicks = 199;
    runToEnd(f.board, f.board.Timer1_Timer());
    EXPECT_EQ(f.board.EnergizedTicks, 200);
    runToEnd(f.board, f.board.Timer1_Timer());
    EXPECT_EQ(f.board.EnergizedTicks, 0);
    // A full period is 201 ticks.
    for (int i = 0; i < 201; ++i) runToEnd(f.board, f.board.Timer1_Timer());
    EXPECT_EQ(f.board.EnergizedTicks, 0);
}

TEST_F(Tick, FirstStepWritesThePanelAndClearsTheBlownUpFlag) {
    f.board.PuckBlownUp = true;
    runToEnd(f.board, f.board.Timer1_Timer());
    EXPECT_FALSE(f.board.PuckBlownUp);
    // Before the first game everything shows 0.
    EXPECT_EQ(f.panel.lblScore, "0");
    EXPECT_EQ(f.panel.lblLevel, "0");
    EXPECT_EQ(f.panel.lblLives, "0");

    struct Case {
        double score;
        std::int16_t level, lives;
        const char *scoreText, *levelText, *livesText;
    };
    const Case cases[] = {
        {0, 1, 3, "0", "1", "2"},            // a fresh game: two pucks in reserve
        {1234567, 9, 1, "1234567", "9", "0"},  // the last puck in play
        {1e15, 2, -1, "1E+15", "2", "0"},      // after the game over
        {2500, 3, 0, "2500", "3", "0"},
    };
    for (const Case& c : cases) {
        f.module.Score = c.score;
        f.board.Level = c.level;
        f.board.Lives = c.lives;
        runToEnd(f.board, f.board.Timer1_Timer());
        EXPECT_EQ(f.panel.lblScore, c.scoreText);
        EXPECT_EQ(f.panel.lblLevel, c.levelText);
        EXPECT_EQ(f.panel.lblLives, c.livesText);
    }
}

TEST_F(Tick, HiddenPuckStaysWhereItIs) {
    const ShapeControl before = f.board.shapePuck;
    runToEnd(f.board, f.board.Timer1_Timer());
    EXPECT_FALSE(f.board.shapePuck.Visible);
    EXPECT_EQ(f.board.shapePuck.Left, before.Left);
    EXPECT_EQ(f.board.shapePuck.Top, before.Top);
    EXPECT_TRUE(f.host.cues.empty());
}

TEST_F(Tick, TheStepsRunInTheirFixedOrder) {
    f.startAndDrop();
    Board& b = f.board;
    f.clearArses();
    b.Arse[0].Visible = true;
    b.Arse[0].X = b.Arse[0].Y = 100;
    b.Mines[0].Visible = true;
    b.Mines[0].X = 600;
    b.Mines[0].Y = 100;
    b.Pointspod.Visible = true;
    b.Pointspod.X = 400;
    b.Pointspod.Y = 50;
    b.Seeker[0].Visible = true;
    b.Seeker[0].X = 700;
    b.Seeker[0].Y = 400;
    f.movePaddle(400, 300);
    f.placePuck(396, 291, 0, 3);  // lands on the paddle in this tick
    f.host.clearRecords();
    runToEnd(b, b.Timer1_Timer());
    EXPECT_EQ(f.host.log, (std::vector<std::string>{
                              "cue paddlebounce.wav",                            // 2. the puck
                              "paint img75x75mask", "paint imgCatfish",          // 3. the Catfish
                              "paint imgEnergypodmask3", "paint imgEnergypod0",  // 4. the Energypod
                              "paint imgMinemask", "paint imgMine0",             // 6. the mines
                              "paint imgArsemask", "paint imgClub",              // 7. the arses
                              "paint img40x40mask", "paint imgPointspod",        // 8. the pods
                              "paint img10x75mask", "paint imgSidestopper",      //
                              "paint imgPaddlemask0", "paint imgPaddle0",        // 9. the paddle
                              "paint imgSeekermask", "paint imgSeeker",          // 11. the Seekers
                          }));
}

TEST_F(Tick, AResizeBetweenTicksMovesTheWallsForTheNextTick) {
    f.startAndDrop();
    f.movePaddle(-500, -500);
    f.placePuck(395, 100, 1, 0);
    f.board.extents.ScaleWidth = 400;  // the board narrowed: the puck now sticks out
    f.host.clearRecords();
    runToEnd(f.board, f.board.Timer1_Timer());
    EXPECT_EQ(f.host.cues, std::vector<std::string>{"sidebounce.wav"});
    EXPECT_LT(f.board.shapePuck.Left, 400 - 8);
}

}  // namespace
}  // namespace zonkball::testing
