// SPDX-License-Identifier: GPL-3.0-or-later
// The Pointspod and the Sidestopper.
#include <gtest/gtest.h>

#include "support/FakeHost.h"

namespace zonkball::testing {
namespace {

using Strings = std::vector<std::string>;

using PodsTest = GameInPlay;

TEST_F(PodsTest, ThePointspodDriftsRightAndDownAndWraps) {
    b.Pointspod.X = 100;
    b.Pointspod.Y = 100;
    b.pointspodStep();
    EXPECT_FLOAT_EQ(b.Pointspod.X, 101.5);  // 1.5 x Speed1 (1)
    EXPECT_FLOAT_EQ(b.Pointspod.Y, 103);    // 1.5 x Speed2 (2)
    b.Pointspod.X = 794;  // past the right wall and the bottom after the move
    b.Pointspod.Y = 603;
    b.pointspodStep();
    EXPECT_FLOAT_EQ(b.Pointspod.X, -40);
    EXPECT_FLOAT_EQ(b.Pointspod.Y, -40);
}

TEST_F(PodsTest, HittingThePointspodSendsThePuckOffDiagonallyEnergizedAndCloaksIt) {
    b.Pointspod.X = 298.5;
    b.Pointspod.Y = 297;  // 300, 300 after its move
    f.placePuck(310, 310, 3, 5);
    b.SetPuckEdges();
    b.Increment = 1.1;
    f.host.clearRecords();
    b.pointspodStep();
    EXPECT_EQ(b.XMove, -5);
    EXPECT_EQ(b.YMove, -5);
    EXPECT_FALSE(b.Pointspod.Visible);
    EXPECT_EQ(f.module.Score, 1500);
    EXPECT_EQ(f.host.cues, Strings{"pointspod.wav"});
    EXPECT_TRUE(b.Energized);
    EXPECT_EQ(b.shapePuck.Width, 12);
    EXPECT_EQ(b.shapePuck.FillStyle, FillStyleCode::DiagonalCross);
    EXPECT_DOUBLE_EQ(b.Increment, 1.1);                 // unchanged
    EXPECT_DOUBLE_EQ(b.PuckRight, 318);                 // the edges are not refreshed
    EXPECT_FLOAT_EQ(b.PaddleWidth, 64);
    EXPECT_EQ(f.host.paints.back(), (Paint{PictureId::img40x40mask, 300, 300}));

    // Cloaked: neither moved, drawn nor hit; the Energypod brings it back where it was.
    f.host.clearRecords();
    b.EnergizedTicks = 50;
    b.pointspodStep();
    EXPECT_TRUE(f.host.paints.empty());
    EXPECT_FLOAT_EQ(b.Pointspod.X, 300);
    EXPECT_EQ(f.module.Score, 1500);
}

TEST_F(PodsTest, APointspodHitWhileEnergizedRestartsTheEnergizedTime) {
    b.Energized = true;
    b.EnergizedTicks = 120;
    b.Pointspod.X = 294;
    b.Pointspod.Y = 294;
    f.placePuck(310, 310, 0, 2);
    b.SetPuckEdges();
    b.pointspodStep();
    EXPECT_EQ(b.EnergizedTicks, 0);
    EXPECT_EQ(b.EnergizedStart, 0);
}

TEST_F(PodsTest, TheSidestopperDriftsLeftAndDownAndWraps) {
    b.extents.ScaleHeight = 300;
    struct Case {
        float x, y, wrappedX, wrappedY;
    };
    // Speed2 (2) to the left, Speed3 (3) down.
    for (Case c : {Case{-10, 100, 795, 103}, Case{400, 298, 398, -75}, Case{-8, 100, -10, 103}}) {
        b.Sidestopper.X = c.x;
        b.Sidestopper.Y = c.y;
        f.host.clearRecords();
        b.sidestopperStep();
        EXPECT_FLOAT_EQ(b.Sidestopper.X, c.wrappedX) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(b.Sidestopper.Y, c.wrappedY) << c.x << "," << c.y;
        ASSERT_EQ(f.host.paints.size(), 2u);  // drawn at the new place before the wrap
        EXPECT_FLOAT_EQ(f.host.paints[1].x, c.x - 2);
    }
}

TEST_F(PodsTest, TheSidestopperStopsThePuckEveryTickOfContact) {
    b.Speed2 = 0;
    b.Speed3 = 0;
    b.Sidestopper.X = 300;
    b.Sidestopper.Y = 200;
    f.placePuck(296, 250, 4, 2);
    b.SetPuckEdges();
    b.sidestopperStep();
    EXPECT_EQ(b.XMove, 0);
    EXPECT_EQ(b.YMove, 0);
    EXPECT_EQ(f.module.Score, 50);
    b.YMove = 0.5;
    b.sidestopperStep();
    EXPECT_EQ(f.module.Score, 100);
    EXPECT_EQ(f.host.cues, (Strings{"sidestopper.wav", "sidestopper.wav"}));

    // A puck whose right edge equals the rod's left does not touch it.
    f.placePuck(292, 250, 4, 2);
    b.SetPuckEdges();
    b.sidestopperStep();
    EXPECT_EQ(b.XMove, 4);
}

}  // namespace
}  // namespace zonkball::testing
