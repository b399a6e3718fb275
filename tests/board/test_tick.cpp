// The tick's fixed order and its clocks.
#include <gtest/gtest.h>

#include "support/FakeHost.h"

namespace zonkball::testing {
namespace {

// The counter is read after each tick, so the first value seen is 1. Six ticks are enough to pass
// the wrap from 3 to 0 and show that counting goes on.
TEST(Tick, FrameCounterRunsZeroToThree) {
    BoardFixture f;
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) {
        f.board.Timer1_Timer();
        seen.push_back(f.board.FrameCounter);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0, 1, 2}));
}

// The clock rests on 200 for one tick before it returns to 0. The values 0 to 200 are 201
// different ones, which is why 201 ticks lead from 0 back to 0.
TEST(Tick, EnergizedClockCountsTwoHundredThenZero) {
    BoardFixture f;
    f.board.EnergizedTicks = 199;
    f.board.Timer1_Timer();
    EXPECT_EQ(f.board.EnergizedTicks, 200);
    f.board.Timer1_Timer();
    EXPECT_EQ(f.board.EnergizedTicks, 0);
    // A full period is 201 ticks.
    for (int i = 0; i < 201; ++i) f.board.Timer1_Timer();
    EXPECT_EQ(f.board.EnergizedTicks, 0);
}

TEST(Tick, FirstStepWritesThePanelAndClearsTheBlownUpFlag) {
    BoardFixture f;
    // Set beforehand, so that the false below can only come from the tick.
    f.board.PuckBlownUp = true;
    f.board.Timer1_Timer();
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
    // Lives includes the puck in play and the panel shows one less, but never below 0: 3 gives
    // "2", 1 gives "0" and -1 gives "0" too. A score of seven digits is written out in full, while
    // 1e15 appears in exponent form.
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
        f.board.Timer1_Timer();
        EXPECT_EQ(f.panel.lblScore, c.scoreText);
        EXPECT_EQ(f.panel.lblLevel, c.levelText);
        EXPECT_EQ(f.panel.lblLives, c.livesText);
    }
}

TEST(Tick, HiddenPuckStaysWhereItIs) {
    BoardFixture f;
    const ShapeControl before = f.board.shapePuck;
    f.board.Timer1_Timer();
    EXPECT_FALSE(f.board.shapePuck.Visible);
    EXPECT_EQ(f.board.shapePuck.Left, before.Left);
    EXPECT_EQ(f.board.shapePuck.Top, before.Top);
    EXPECT_TRUE(f.host.cues.empty());
}

// Cues and paints go into the same log, so one comparison settles their order: the bounce is heard
// before the paddle is painted, and the mask is painted before the picture.
TEST(Tick, ThePuckStepComesBeforeThePaddleRedraw) {
    BoardFixture f;
    f.StartAndDrop();
    f.host.afterScript = RandomSource(1);  // the dead arses' jitter
    f.MovePaddle(400, 300);
    f.PlacePuck(396, 291, 0, 3);  // lands on the paddle in this tick
    f.host.ClearRecords();
    f.board.Timer1_Timer();
    EXPECT_EQ(f.host.log,
              (std::vector<std::string>{"cue paddlebounce.wav", "paint imgPaddlemask0", "paint imgPaddle0"}));
}

TEST(Tick, AResizeBetweenTicksMovesTheWallsForTheNextTick) {
    BoardFixture f;
    f.StartAndDrop();
    f.host.afterScript = RandomSource(1);
    // Far outside the board, so that the paddle cannot meet the puck and the wall's cue is the
    // only one.
    f.MovePaddle(-500, -500);
    f.PlacePuck(395, 100, 1, 0);
    // The puck is 8 wide and reaches from 395 to 403, past the new wall at 400. After the tick its
    // left edge must be below 392, which puts all of it inside again.
    f.board.extents.ScaleWidth = 400;  // the board narrowed: the puck now sticks out
    f.host.ClearRecords();
    f.board.Timer1_Timer();
    EXPECT_EQ(f.host.cues, std::vector<std::string>{"sidebounce.wav"});
    EXPECT_LT(f.board.shapePuck.Left, 400 - 8);
}

}  // namespace
}  // namespace zonkball::testing
