// SPDX-License-Identifier: GPL-3.0-or-later
// The Catfish, the Energypod and the energized puck's clock.
#include <gtest/gtest.h>

#include "support/FakeHost.h"

namespace zonkball::testing {
namespace {

using Strings = std::vector<std::string>;

using FriendsTest = GameInPlay;

TEST_F(FriendsTest, TheCatfishSwimsLeftAndWrapsToTheRightWall) {
    b.Speed3 = 6;
    b.CatfishX = -70;
    f.host.clearRecords();
    b.catfishStep();
    // The erasing mask goes to the old place and the picture to the new one before the wrap, so
    // -76 is painted although CatfishX ends at 795.
    EXPECT_EQ(f.host.paints, (std::vector<Paint>{{PictureId::img75x75mask, -70, 591.5f},
                                                 {PictureId::imgCatfish, -76, 591.5f}}));
    EXPECT_FLOAT_EQ(b.CatfishX, 795);
    // Just outside the left edge is not past the wrap line.
    b.CatfishX = -69;
    // Speed3 is still 6, so this ends at -75 and stays, while the -76 above wrapped.
    b.catfishStep();
    EXPECT_FLOAT_EQ(b.CatfishX, -75);
}

TEST_F(FriendsTest, ThePuckComingDownOnItsBackIsShotStraightUp) {
    b.CatfishX = 300;
    b.Speed3 = 0;
    // The puck is 8 px high, so its top at 584.5 puts its bottom at 592.5, against the Catfish's
    // top at 591.5.
    f.placePuck(320, 591.5f + 1 - 8, 3, 6);  // bottom edge 1 px below the Catfish's top
    b.SetPuckEdges();
    f.host.clearRecords();
    b.catfishStep();
    EXPECT_EQ(b.XMove, 0);
    EXPECT_EQ(b.YMove, -25);
    // Lifted by the 1 px of overlap, so that its bottom rests exactly on the Catfish's top.
    EXPECT_FLOAT_EQ(b.shapePuck.Top, 591.5f - 8);
    EXPECT_EQ(f.module.Score, 200);
    EXPECT_EQ(f.host.cues, Strings{"catfish.wav"});
    EXPECT_DOUBLE_EQ(b.Increment, 1.2);

    struct Miss {
        const char* what;
        float left;
        bool blownUp;
    };
    // In the first miss the right edge is 292 + 8 = 300, equal to CatfishX, and mere contact does
    // not count. In the second the puck overlaps as in the hit, and only PuckBlownUp prevents the
    // shot.
    for (Miss m : {Miss{"right edge on its left edge", 292, false}, Miss{"just blown up", 320, true}}) {
        SCOPED_TRACE(m.what);
        f.host.clearRecords();
        // Sets the downward speed back to 6, since the hit left it at -25; finding 6 afterwards
        // proves that nothing was shot.
        f.placePuck(m.left, 591.5f + 1 - 8, 3, 6);
        b.SetPuckEdges();
        b.PuckBlownUp = m.blownUp;
        b.catfishStep();
        EXPECT_TRUE(f.host.cues.empty());
        EXPECT_EQ(b.YMove, 6);
    }
}

TEST_F(FriendsTest, TheEnergypodWandersAndWraps) {
    f.host.afterScript.reset();
    b.FrameCounter = 2;
    b.EnergypodX = 100;
    b.EnergypodY = 100;
    b.shapePuck.Visible = false;
    f.host.script({0.99f, 0.0f, 0.0f, 0.5f});  // +3 -1 +5 across; +1 -2 down
    f.host.clearRecords();
    b.energypodStep();
    EXPECT_FLOAT_EQ(b.EnergypodX, 107);
    EXPECT_FLOAT_EQ(b.EnergypodY, 99);
    EXPECT_EQ(f.host.paints, (std::vector<Paint>{{PictureId::imgEnergypodmask1, 100, 100},
                                                 {PictureId::imgEnergypod2, 107, 99}}));

    struct Case {
        float x, y, wrappedX, wrappedY;
    };
    // The step to the right takes 791 to 796, past the wall. That wrap also lowers the pod by 150,
    // so 100 becomes 250. From 500 it would reach 650, below the bottom, so the vertical wrap
    // applies in the same step and gives 10.
    for (Case c : {Case{791, 100, -48, 250}, Case{100, 605, 105, 10}, Case{791, 500, -48, 10}}) {
        f.host.script({0.5f, 0.5f, 0.5f, 0.5f});  // no jitter: 5 px to the right
        b.EnergypodX = c.x;
        b.EnergypodY = c.y;
        b.energypodStep();
        EXPECT_FLOAT_EQ(b.EnergypodX, c.wrappedX) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(b.EnergypodY, c.wrappedY) << c.x << "," << c.y;
    }
}

TEST_F(FriendsTest, TouchingTheEnergypodEnergizesThePuck) {
    struct Case {
        double distance;
        bool energized;
    };
    // Distances are between the two centres, and the limit itself is outside: 27.9 touches, 28
    // does not.
    for (Case c : {Case{27.9, true}, Case{28, false}}) {
        SCOPED_TRACE(c.distance);
        // A board of its own for each case, so the energized state of the first cannot leak into
        // the second.
        BoardFixture g;
        g.host.afterScript = RandomSource(8);
        g.play();
        Board& bb = g.board;
        bb.EnergypodJitter = 0;  // the pod moves exactly 5 px right
        bb.EnergypodX = 195;     // centre (224, 224) after the move
        bb.EnergypodY = 200;
        // The 4 is half the puck's width, which puts its centre at 224 + distance across and 224
        // down, level with the pod's.
        g.placePuck(float(224 + c.distance - 4), 220, 2, 3);
        // Hidden first, so that finding it visible later shows that the touch brought it back.
        bb.Pointspod.Visible = false;
        g.module.Score = 0;
        bb.energypodStep();
        EXPECT_EQ(bb.Energized, c.energized);
        if (!c.energized) continue;
        EXPECT_DOUBLE_EQ(bb.Increment, 4);
        EXPECT_EQ(bb.shapePuck.Shape, ShapeCode::Square);
        EXPECT_EQ(bb.shapePuck.Width, 12);
        EXPECT_EQ(bb.shapePuck.Height, 12);
        EXPECT_EQ(bb.shapePuck.FillStyle, FillStyleCode::DiagonalCross);
        EXPECT_EQ(bb.shapePuck.FillColor, (Colour{0, 192, 192}));
        EXPECT_FLOAT_EQ(bb.PaddleWidth, 64);
        EXPECT_EQ(bb.PaddleImage, 1);
        // The touch turns the puck straight back: (2, 3) becomes (-2, -3).
        EXPECT_EQ(bb.XMove, -2);
        EXPECT_EQ(bb.YMove, -3);
        EXPECT_TRUE(bb.Pointspod.Visible);
        EXPECT_EQ(g.module.Score, 500);
        EXPECT_EQ(g.host.cues, Strings{"energypod.wav"});
        EXPECT_DOUBLE_EQ(bb.PuckRight, double(bb.shapePuck.Left) + 12);  // grown to the right
        // Still within reach next tick: energized again, turned back again.
        bb.EnergypodX -= 5;
        // The puck is now 12 px wide, so its centre is 228 + 6 = 234, while the pod's own step
        // brings its centre back to 224.
        bb.shapePuck.Left = 228;  // centre 10 px from the pod's
        bb.energypodStep();
        EXPECT_EQ(bb.XMove, 2);
        EXPECT_EQ(g.module.Score, 1000);
    }
}

TEST_F(FriendsTest, TheEnergizedStateShowsItsWarningThenEnds) {
    struct Case {
        std::int16_t duration;
        int warningAt;  // -1: none
    };
    // The warning comes 30 ticks before the end: 160 - 30 = 130 and 40 - 30 = 10. Durations of 25
    // and 10 are shorter than that, so no warning appears.
    for (Case c : {Case{160, 130}, Case{40, 10}, Case{25, -1}, Case{10, -1}}) {
        SCOPED_TRACE(c.duration);
        b.EnergizedDuration = c.duration;
        b.Energized = true;
        b.energizedLook();
        b.EnergizedTicks = 0;
        b.Increment = 4;
        int warnedAt = -1, endedAt = -1;
        // The bound lies above the longest duration, so a state that never ended would leave
        // endedAt at -1 and fail instead of looping forever.
        for (int k = 0; k <= 200 && endedAt < 0; ++k) {
            // Runs before the tick is added, so k equals EnergizedTicks here and the recorded
            // numbers are tick values.
            b.energizedClockStep();
            if (warnedAt < 0 && b.shapePuck.FillColor == Colour{144, 192, 0}) warnedAt = k;
            if (!b.Energized) endedAt = k;
            ++b.EnergizedTicks;  // the tick's clock step
        }
        EXPECT_EQ(warnedAt, c.warningAt);
        EXPECT_EQ(endedAt, c.duration);
        EXPECT_EQ(b.shapePuck.Shape, ShapeCode::Circle);
        EXPECT_EQ(b.shapePuck.Width, 8);
        EXPECT_EQ(b.shapePuck.FillColor, White);
        EXPECT_DOUBLE_EQ(b.Increment, 1.2);
        EXPECT_FLOAT_EQ(b.PaddleWidth, 32);
        EXPECT_EQ(b.PaddleImage, 0);
    }
}

TEST_F(FriendsTest, TheWarningLookKeepsTheSquare) {
    b.EnergizedDuration = 160;
    b.Energized = true;
    b.energizedLook();
    // Jumps straight to the warning tick, 160 - 30.
    b.EnergizedTicks = 130;
    b.energizedClockStep();
    EXPECT_EQ(b.shapePuck.Shape, ShapeCode::Square);
    EXPECT_EQ(b.shapePuck.Width, 8);
    EXPECT_EQ(b.shapePuck.FillStyle, FillStyleCode::Solid);
    // The height shrinks from 12 to 8, so the bottom edge has to be worked out again or later
    // touch tests would use the old size.
    EXPECT_DOUBLE_EQ(b.PuckBottom, double(b.shapePuck.Top) + 8);
}

TEST_F(FriendsTest, TheEndRuleRestoresIncrementAlsoWhenNotEnergized) {
    // The end rule goes by the tick count, so it still restores the increment and the paddle when
    // the puck is not energized.
    b.Energized = false;
    b.Increment = 1.04;  // decayed by wall bounces
    b.PaddleWidth = 64;  // a drop made while energized
    b.PaddleImage = 1;
    b.EnergizedTicks = 160;
    b.energizedClockStep();
    EXPECT_DOUBLE_EQ(b.Increment, 1.2);
    EXPECT_FLOAT_EQ(b.PaddleWidth, 32);
    EXPECT_EQ(b.PaddleImage, 0);
}

}  // namespace
}  // namespace zonkball::testing
