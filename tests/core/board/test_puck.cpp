// SPDX-License-Identifier: GPL-3.0-or-later
// The puck's bounces, gravity, friction and move.
#include <gtest/gtest.h>

#include <cmath>

#include "support/FakeHost.h"

namespace zonkball::testing {
namespace {

using Cues = std::vector<std::string>;

// Drives puckStep alone, without the rest of the tick, so that no other step can touch the
// velocity or add cues. f must stay declared before b and puck, which are references into it and
// are bound in declaration order.
class PuckTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.startAndDrop();
        f.movePaddle(-500, -500);  // well out of the way unless a test puts it somewhere
        f.host.clearRecords();
        // Increment turns velocity into pixels: a step moves the puck by velocity x Increment. A
        // known start value makes the decay at a bounce checkable.
        f.board.Increment = 1.2;
        f.board.PuckBelowPaddle = true;  // the puck is below the parked paddle's line
    }
    void step() { f.board.puckStep(); }

    BoardFixture f;
    Board& b = f.board;
    ShapeControl& puck = f.board.shapePuck;
};

constexpr double Friction = 0.998;

TEST_F(PuckTest, RightEdgeExactlyOnTheWallDoesNotBounce) {
    f.placePuck(787, 100, 0.5, 0);  // right edge at 795 = BoardWidth
    step();
    EXPECT_TRUE(f.host.cues.empty());
    EXPECT_GT(b.XMove, 0);
    EXPECT_FLOAT_EQ(puck.Left, float(787 + 0.5 * Friction * 1.2));
}

TEST_F(PuckTest, RightEdgeAFractionPastTheWallBouncesAndEndsThreeInside) {
    f.placePuck(787.001f, 100, 2, 0);
    step();
    EXPECT_EQ(f.host.cues, Cues{"sidebounce.wav"});
    EXPECT_DOUBLE_EQ(b.XMove, -2 * Friction);
    // A side bounce raises Increment to the power 0.6, here from 1.2 to about 1.116, which brings
    // it closer to 1. The decay comes before the move, so this step already uses the smaller
    // value.
    EXPECT_DOUBLE_EQ(b.Increment, std::pow(1.2, 0.6));
    // Put back at 795 - 8 - 3 = 784, then moved by this tick's velocity.
    EXPECT_FLOAT_EQ(puck.Left, float(784 + b.XMove * b.Increment));
}

// The walls are checked independently, so a corner hit counts as two bounces: the right edge is at
// 798 and the top at -1. Increment falls from 1.2 to about 1.116 and then to about 1.068.
TEST_F(PuckTest, RightWallAndTopInOneTickDecayTwiceWithTwoCues) {
    f.placePuck(790, -1, 1, -1);
    step();
    EXPECT_EQ(f.host.cues, (Cues{"sidebounce.wav", "sidebounce.wav"}));
    EXPECT_DOUBLE_EQ(b.Increment, std::pow(std::pow(1.2, 0.6), 0.6));
    EXPECT_LT(b.XMove, 0);
    EXPECT_GT(b.YMove, 0);
    EXPECT_FLOAT_EQ(puck.Top, float(0 + b.YMove * b.Increment));
}

TEST_F(PuckTest, LeftWallAndTopPutThePuckBackInside) {
    f.placePuck(-0.5f, 100, -1, 0);
    step();
    EXPECT_EQ(f.host.cues, Cues{"sidebounce.wav"});
    EXPECT_DOUBLE_EQ(b.XMove, 1 * Friction);
    EXPECT_FLOAT_EQ(puck.Left, float(3 + b.XMove * b.Increment));  // BoardLeft + 3

    f.host.clearRecords();
    // The first bounce has decayed it.
    b.Increment = 1.2;
    f.placePuck(100, -2, 0, -1);
    step();
    EXPECT_EQ(f.host.cues, Cues{"sidebounce.wav"});
    // Gravity is added after the reversal: -1 becomes 1, then 1.5, then 1.497 with friction. Added
    // before it, the result would be 0.5 x 0.998.
    EXPECT_DOUBLE_EQ(b.YMove, (1 + 0.5) * Friction);
    EXPECT_FLOAT_EQ(puck.Top, float(0 + b.YMove * b.Increment));  // BoardTop, no margin
}

TEST_F(PuckTest, BottomBouncesWithoutDecayAtBoardHeightLessThePuckSize) {
    struct Case {
        float size;
        float restingTop;
    };
    // The resting place depends on the puck's current size: 604 - 8 = 596 and 604 - 12 = 592. A
    // fixed 8 would leave the larger puck sticking out by 4 px.
    for (Case c : {Case{8, 596}, Case{12, 592}}) {  // the energized puck is 12 px
        SCOPED_TRACE(c.size);
        f.host.clearRecords();
        b.Increment = 1.2;
        f.placePuck(100, 600, 0, 3);
        puck.Width = puck.Height = c.size;
        step();
        EXPECT_EQ(f.host.cues, Cues{"bottombounce.wav"});
        EXPECT_DOUBLE_EQ(b.Increment, 1.2);
        EXPECT_DOUBLE_EQ(b.YMove, (-3 + 0.5) * Friction);
        EXPECT_FLOAT_EQ(puck.Top, float(c.restingTop + b.YMove * 1.2));
    }
}

// As at the side walls, touching is not crossing: 596 + 8 = 604 is still inside.
TEST_F(PuckTest, BottomEdgeExactlyOnTheBottomDoesNotBounce) {
    f.placePuck(100, 596, 0, 0);
    step();
    EXPECT_TRUE(f.host.cues.empty());
}

TEST_F(PuckTest, APuckAtRestStartsToFall) {
    f.placePuck(100, 100, 0, 0);
    step();
    EXPECT_DOUBLE_EQ(b.YMove, 0.499);
    EXPECT_FLOAT_EQ(puck.Top, float(100 + 0.499 * 1.2));
    EXPECT_DOUBLE_EQ(b.XMove, 0);
}

// The edges are taken from the shape after the move, so whatever reads them later in the tick sees
// the new place.
TEST_F(PuckTest, MoveRefreshesTheEdgesFromTheShape) {
    f.placePuck(100.25f, 50.5f, 1, 1);
    step();
    EXPECT_DOUBLE_EQ(b.PuckLeft, puck.Left);
    EXPECT_DOUBLE_EQ(b.PuckTop, puck.Top);
    EXPECT_DOUBLE_EQ(b.PuckRight, double(puck.Left) + 8);
    EXPECT_DOUBLE_EQ(b.PuckBottom, double(puck.Top) + 8);
}

// ---- The paddle's two faces -------------------------------------------------

class PaddleFaceTest : public PuckTest {
protected:
    void SetUp() override {
        // The base set-up must come first: it drops the puck and parks the paddle far away, which
        // would undo the move below.
        PuckTest::SetUp();
        f.movePaddle(400, 300);  // line from 384 to 416 at y = 298
        f.host.clearRecords();
    }
    // Puts the puck's centre at x, its bottom `below` px under the line.
    void placeCentre(float centreX, float below, bool belowFlag, double xMove, double yMove) {
        f.placePuck(centreX - 4, 298 + below - 8, xMove, yMove);
        // The flag holds the side the puck was on before this step, and it decides which face of
        // the paddle is hit. It is set by hand because placing the puck does not tell where it
        // came from.
        b.PuckBelowPaddle = belowFlag;
    }
};

TEST_F(PaddleFaceTest, FallingOntoTheCentreKeepsXMoveAndReversesYMove) {
    placeCentre(400, 1, false, 0.75, 3);
    step();
    EXPECT_EQ(f.host.cues, Cues{"paddlebounce.wav"});
    EXPECT_DOUBLE_EQ(b.PaddleDeflection, 0);
    EXPECT_DOUBLE_EQ(b.XMove, 0.75 * Friction);
    EXPECT_DOUBLE_EQ(b.YMove, (-3 + 0.5) * Friction);
    EXPECT_FLOAT_EQ(puck.Top, float(290 + b.YMove * 1.2));  // rested on the line first
    EXPECT_FALSE(b.PuckBelowPaddle);
}

// The deflection is the centre's distance from the paddle's middle x 30 / width, added to XMove.
// At 423 it is 23 x 30 / 32 = 21.5625, so it is not capped at the 15 of the paddle's end. The
// catch zone is open at both ends: it runs from the left end to 8 px past the right one, so 384
// and 424 miss.
TEST_F(PaddleFaceTest, WhereThePuckMeetsThePaddleDecidesTheDeflection) {
    struct Case {
        const char* what;
        float centreX;
        float paddleWidth;
        bool bounces;
        double deflection;
    };
    const Case cases[] = {
        {"centre exactly at the left end", 384, 32, false, 0},
        {"just right of the left end", 384.5f, 32, true, (384.5 - 400) * 30.0 / 32},
        {"7 px past the right end", 423, 32, true, 15 + 7 * 30.0 / 32},
        {"a puck width past the right end", 424, 32, false, 0},
        {"7 px past the long paddle's end", 439, 64, true, 15 + 7 * 30.0 / 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.host.clearRecords();
        b.PaddleWidth = c.paddleWidth;
        // The ends are worked out when the paddle moves, so a new width needs a new move.
        f.movePaddle(400, 300);
        f.host.clearRecords();
        b.PaddleDeflection = 0;
        placeCentre(c.centreX, 1, false, 0, 3);
        step();
        EXPECT_EQ(f.host.cues.size(), c.bounces ? 1u : 0u);
        EXPECT_DOUBLE_EQ(b.PaddleDeflection, c.deflection);
        EXPECT_DOUBLE_EQ(b.XMove, c.deflection * Friction);
        EXPECT_EQ(b.PuckBelowPaddle, !c.bounces);  // a missed puck has passed the line
    }
}

TEST_F(PaddleFaceTest, APuckFarPastTheLineFromAboveIsPutBackOnTop) {
    // The bottom is at 328 and the top at 320, so the whole puck is already under the line. Only
    // the flag shows that it came from above; without it a fast puck would pass through.
    placeCentre(400, 30, false, 0, 40);
    step();
    EXPECT_EQ(f.host.cues, Cues{"paddlebounce.wav"});
    EXPECT_FLOAT_EQ(puck.Top, float(290 + b.YMove * 1.2));
}

TEST_F(PaddleFaceTest, RisingThroughTheLineFromBelowBouncesDownUnderIt) {
    placeCentre(410, 7, true, 0, -3);  // top at 297, above the line at 298
    step();
    EXPECT_EQ(f.host.cues, Cues{"paddlebounce.wav"});
    EXPECT_DOUBLE_EQ(b.PaddleDeflection, 10 * 30.0 / 32);
    // Gravity adds to the downward bounce: -3 becomes 3, then 3.5 x 0.998 = 3.493, which moves the
    // puck about 4.19 px down from the line.
    EXPECT_DOUBLE_EQ(b.YMove, (3 + 0.5) * Friction);
    EXPECT_FLOAT_EQ(puck.Top, float(298 + b.YMove * 1.2));  // hung just under the line
    EXPECT_TRUE(b.PuckBelowPaddle);
}

TEST_F(PaddleFaceTest, BesideThePaddleTheFlagFollowsTheBottomEdgeAndKeepsItOnTheLine) {
    struct Case {
        float below;  // bottom edge relative to the line
        bool before;
        bool after;
    };
    // The flag is set before the move. At -0.5 gravity then carries the bottom edge 0.5988 px
    // down, just past the line, yet the flag is false; the next step would be the one to set it.
    for (Case c : {Case{0, true, true}, Case{0, false, false}, Case{0.5f, false, true}, Case{-0.5f, true, false}}) {
        SCOPED_TRACE(::testing::Message() << "below " << c.below << " flag " << c.before);
        f.host.clearRecords();
        placeCentre(300, c.below, c.before, 0, 0);  // well left of the paddle
        step();
        EXPECT_TRUE(f.host.cues.empty());
        EXPECT_EQ(b.PuckBelowPaddle, c.after);
    }
}

}  // namespace
}  // namespace zonkball::testing
