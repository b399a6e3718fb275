// SPDX-License-Identifier: GPL-3.0-or-later
// The lost puck's explosion and the pause it waits in.
#include <gtest/gtest.h>

#include "support/FakeHost.h"

namespace zonkball::testing {
namespace {

using P = PictureId;

class ExplosionTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.host.afterScript = RandomSource(3);
        f.play();
        f.placePuck(100, 50);
    }
    BoardFixture f;
    Board& b = f.board;
};

TEST_F(ExplosionTest, SixFramesThenSixErasersCentredOnThePuck) {
    runToEnd(b, b.BlowUp(false));
    std::vector<Paint> expected;
    for (int i = 0; i <= 5; ++i) expected.push_back({imgExplosion(i), 88, 38});
    for (int i = 0; i <= 5; ++i) expected.push_back({imgExplosionmask(i), 88, 38});
    EXPECT_EQ(f.host.paints, expected);
    EXPECT_EQ(f.host.cues, std::vector<std::string>{"blowup.wav"});
    EXPECT_EQ(f.host.log.front(), "cue blowup.wav");
    // Twelve pauses of two waits of 4 ms each, on the clock.
    EXPECT_GE(f.host.clock, 12 * 2 * 0.004 - 1e-9);
    EXPECT_DOUBLE_EQ(b.PauseTime, 0.004);
}

TEST_F(ExplosionTest, ThePuckIsParkedFarAboveTheBoard) {
    runToEnd(b, b.BlowUp(false));
    EXPECT_FALSE(b.shapePuck.Visible);
    EXPECT_EQ(b.shapePuck.Left, 10);
    EXPECT_EQ(b.shapePuck.Top, -10000);
    EXPECT_TRUE(b.PuckBlownUp);
    EXPECT_FALSE(b.PuckInPlay);
}

TEST_F(ExplosionTest, DropIsOfferedOnlyWhilePucksRemainAndNoWinFollows) {
    struct Case {
        const char* what;
        std::int16_t lives;
        bool playShown, winFollows, drop;
    };
    const Case cases[] = {
        {"pucks left", 2, false, false, true},
        {"the last puck gone", 0, false, false, false},
        {"the winning kill", 2, false, true, false},
        {"Play already shown", 2, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        b.cmdDrop.Visible = false;
        b.cmdDrop.Left = b.cmdDrop.Top = 0;
        b.cmdPlay.Visible = c.playShown;
        b.Lives = c.lives;
        f.placePuck(100, 50);
        runToEnd(b, b.BlowUp(c.winFollows));
        EXPECT_EQ(b.cmdDrop.Visible, c.drop);
        if (c.drop) {
            EXPECT_FLOAT_EQ(b.cmdDrop.Left, 325);
            EXPECT_FLOAT_EQ(b.cmdDrop.Top, 281.5f);
        }
    }
}

TEST_F(ExplosionTest, MouseMovesDuringThePauseRedrawThePaddle) {
    int moves = 0;
    f.host.onPause = [&] {
        if (moves < 3) f.movePaddle(200.0f + 10 * moves++, 300);
    };
    runToEnd(b, b.BlowUp(false));
    EXPECT_EQ(moves, 3);
    EXPECT_FLOAT_EQ(b.MouseX, 220);
    // The paddle's paints come between the explosion's frames.
    const auto& log = f.host.log;
    const auto firstPaddle = std::find(log.begin(), log.end(), "paint imgPaddle0");
    const auto lastFrame = std::find(log.begin(), log.end(), "paint imgExplosion5");
    EXPECT_LT(firstPaddle, lastFrame);
}

TEST_F(ExplosionTest, TimesterWaitsTwiceOnTheClockWhileHandlingEvents) {
    f.host.clock = 100;
    f.host.clockStepPerPause = 0.003;
    double pause = 0.004;
    runToEnd(b, b.Timester(pause));
    // Each wait lasts until 4 ms have passed: two steps of 3 ms. The host is
    // told when the wait under way ends, so that it may rest until then:
    // the first wait began at 100, the second at 100.006.
    EXPECT_EQ(f.host.pauses, 4);
    ASSERT_EQ(f.host.pauseEnds.size(), 4u);
    const double until[] = {100.004, 100.004, 100.010, 100.010};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(f.host.pauseEnds[i], until[i], 1e-9) << "call " << i;
    EXPECT_DOUBLE_EQ(pause, 0.004);
    f.host.pauses = 0;
    double none = 0;
    runToEnd(b, b.Timester(none));
    EXPECT_EQ(f.host.pauses, 0);
}

}  // namespace
}  // namespace zonkball::testing
