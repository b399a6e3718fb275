// SPDX-License-Identifier: GPL-3.0-or-later
// Dropping and moving the jester mines.
#include <gtest/gtest.h>

#include "support/FakeHost.h"

namespace zonkball::testing {
namespace {

// Starts each test with a game in play. The random source is set before play() so that it is there
// for whatever is drawn from then on; tests that script exact numbers reset it first. b refers
// into f, so f must be declared before it.
class MinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.host.afterScript = RandomSource(6);
        f.play();
    }
    void click(float x, float y) { f.board.Form_MouseDown(1, 0, x, y); }
    BoardFixture f;
    Board& b = f.board;
};

TEST_F(MinesTest, AClickDropsAMineScatteredAroundIt) {
    // Without the fallback source, the four scripted numbers are all there is: two for each click.
    f.host.afterScript.reset();
    f.host.script({0.3f, 0.3f, 0.99f, 0.0f});
    click(200, 100);
    EXPECT_TRUE(b.Mines[0].Visible);
    // A mine is 24 wide and 22 high, so centring it on (200, 100) puts its corner at 200 - 12 =
    // 188 and 100 - 11 = 89.
    EXPECT_FLOAT_EQ(b.Mines[0].X, 188);  // r1 = r2: centred on the click
    EXPECT_FLOAT_EQ(b.Mines[0].Y, 89);
    click(200, 100);
    // The scatter is 170 x (r1 - r2), here 170 x 0.99, or about 168 px to the right. The product
    // is taken in double and rounded to float once, as the expected value does.
    EXPECT_FLOAT_EQ(b.Mines[1].X, float(188 + 170 * double(0.99f)));
    EXPECT_TRUE(f.host.paints.empty());  // first drawn by the next tick
    EXPECT_TRUE(f.host.cues.empty());
}

TEST_F(MinesTest, AtMostThreeAndAFreedSlotIsFilledFirst) {
    // The fourth click finds three mines showing and is ignored, so slot 3 stays hidden.
    for (int i = 0; i < 4; ++i) click(100.0f * (i + 1), 100);
    EXPECT_TRUE(b.Mines[0].Visible && b.Mines[1].Visible && b.Mines[2].Visible);
    EXPECT_FALSE(b.Mines[3].Visible);
    const float third = b.Mines[2].Y;
    b.Mines[0].Visible = false;
    // A click at another height tells the refilled slot from the old mines: 400 - 11 = 389,
    // against 89 for those dropped at 100.
    click(50, 400);
    EXPECT_TRUE(b.Mines[0].Visible);
    EXPECT_FLOAT_EQ(b.Mines[0].Y, 389);
    EXPECT_FLOAT_EQ(b.Mines[2].Y, third);
}

TEST_F(MinesTest, NoMineWithoutAPuckInPlay) {
    struct Case {
        const char* what;
        bool puckShown, blownUp;
    };
    // The second case leaves the puck visible, which shows that PuckBlownUp refuses the click by
    // itself. A refused click must also draw no random number, or the sequence for the rest of the
    // game would shift.
    for (Case c : {Case{"puck hidden", false, false}, Case{"puck blown up", true, true}}) {
        b.shapePuck.Visible = c.puckShown;
        b.PuckBlownUp = c.blownUp;
        const int draws = f.host.draws;
        click(100, 100);
        EXPECT_FALSE(b.Mines[0].Visible) << c.what;
        EXPECT_EQ(f.host.draws, draws) << c.what;
    }
}

TEST_F(MinesTest, AMineFallsDriftsAndLeavesAtTheBottom) {
    f.host.afterScript.reset();
    SpriteRecord& m = b.Mines[0];
    m.Visible = true;
    m.X = 100;
    m.Y = 596;
    f.host.script({0.5f, 0.2f});
    b.MoveMine(m);
    EXPECT_FLOAT_EQ(m.Y, 600);
    EXPECT_FLOAT_EQ(m.X, 102);  // 8 x 0.5 - 10 x 0.2
    // Two pairs, one for each of the next two calls. Each drifts 8 x 0.5 - 10 x 0.4 = 0, so X
    // stays at 102 while the mine falls 4 a call, to 604 and then 608.
    f.host.script({0.5f, 0.4f, 0.5f, 0.4f});
    b.MoveMine(m);  // its top exactly on the bottom edge: still alive
    EXPECT_FLOAT_EQ(m.Y, 604);
    EXPECT_TRUE(m.Visible);
    f.host.clearRecords();
    b.MoveMine(m);
    EXPECT_FALSE(m.Visible);
    EXPECT_EQ(f.host.paints.back(), (Paint{PictureId::imgMinemask, 102, 608}));  // erased
}

TEST_F(MinesTest, EveryMineSlotFallsEachTickAndTheSpareRecordsStay) {
    f.host.afterScript.reset();
    // Runs one past the last slot on purpose: that record is made visible too, yet mineStep must
    // leave it at 100.
    for (int slot = 0; slot <= Board::MineSlots; ++slot) {
        b.Mines[slot].Visible = true;
        b.Mines[slot].X = 100;
        b.Mines[slot].Y = 100;
        if (slot < Board::MineSlots) f.host.script({0.5f, 0.2f});  // two draws a mine; one more fails
    }
    b.mineStep();
    for (int slot = 0; slot < Board::MineSlots; ++slot) {
        EXPECT_FLOAT_EQ(b.Mines[slot].Y, 104) << "slot " << slot;
        EXPECT_FLOAT_EQ(b.Mines[slot].X, 102) << "slot " << slot;
    }
    EXPECT_FLOAT_EQ(b.Mines[Board::MineSlots].Y, 100);
}

TEST_F(MinesTest, AMineWrapsAtBothSides) {
    f.host.afterScript.reset();
    SpriteRecord& m = b.Mines[0];
    struct Case {
        float x;
        float r1, r2;
        float wrapped;
    };
    // The board is 795 wide and a mine 24. 793 + 4 = 797 is past the right side and goes to -24;
    // -20 - 5 = -25 is past the left and goes to 795; -19 - 5 = -24 is exactly on the limit and
    // does not wrap.
    for (Case c : {Case{793, 0.5f, 0.0f, -24}, Case{-20, 0.0f, 0.5f, 795}, Case{-19, 0.0f, 0.5f, -24}}) {
        m.Visible = true;
        m.X = c.x;
        m.Y = 100;
        f.host.script({c.r1, c.r2});
        b.MoveMine(m);
        EXPECT_FLOAT_EQ(m.X, c.wrapped) << c.x;
    }
}

}  // namespace
}  // namespace zonkball::testing
