// SPDX-License-Identifier: GPL-3.0-or-later
// The Seekers' launches and their hunt.
#include <gtest/gtest.h>

#include "support/FakeHost.h"

namespace zonkball::testing {
namespace {

class SeekersTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.host.afterScript = RandomSource(9);
        f.play();
        f.clearArses();
        b.shapePuck.Visible = false;  // the puck is in play but kept out of the Seekers' way
        b.shapePuck.Top = -10000;
    }
    // Runs the Seeker step `n` times and lists the ticks (counted from 1) in
    // which a Seeker was launched.
    std::vector<int> launches(int n) {
        std::vector<int> ticks;
        for (int t = 1; t <= n; ++t) {
            f.host.cues.clear();
            runToEnd(b, b.seekerStep());
            if (!f.host.cues.empty() && f.host.cues.front() == "seeker3.wav") ticks.push_back(t);
        }
        return ticks;
    }
    BoardFixture f;
    Board& b = f.board;
};

TEST_F(SeekersTest, ThreeArriveInTicks201302And353AfterADrop) {
    EXPECT_EQ(launches(400), (std::vector<int>{201, 302, 353}));
    for (int i = 0; i <= 2; ++i) EXPECT_TRUE(b.Seeker[i].Visible);
    EXPECT_FALSE(b.Seeker[3].Visible);  // never launched
}

TEST_F(SeekersTest, ALaunchEntersAtTheLeftAtARandomHeight) {
    b.SeekerTimer = 200;
    b.shapePuck.Left = 10;
    b.shapePuck.Top = 100;
    f.host.afterScript.reset();
    f.host.script({0.25f});
    runToEnd(b, b.seekerStep());
    // Placed at (-15, 151), then its first homing move towards the puck.
    EXPECT_TRUE(b.Seeker[0].Visible);
    EXPECT_FLOAT_EQ(b.Seeker[0].X, float(-15 + (10 + 15) / 15.0));
    EXPECT_FLOAT_EQ(b.Seeker[0].Y, float(151 + (100 - 151) / 15.0));
    EXPECT_EQ(f.host.cues, std::vector<std::string>{"seeker3.wav"});
}

TEST_F(SeekersTest, NoLaunchOnceThePuckHasExploded) {
    b.PuckInPlay = false;
    EXPECT_TRUE(launches(700).empty());
}

TEST_F(SeekersTest, AKilledSeekerIsRelaunchedOnTheClock) {
    launches(353);
    b.Seeker[2].Visible = false;  // killed; its kill resets the clock
    b.SeekerTimer = 0;
    EXPECT_EQ(launches(60), (std::vector<int>{51}));
}

TEST_F(SeekersTest, ASeekerThatTakesThePuckAtTheLastArseStillOffersDrop) {
    b.KillCount = 154;  // only the last arse of level 9 is left
    b.Lives = 3;
    f.placePuck(300, 300);
    b.SetPuckEdges();
    SpriteRecord& s = b.Seeker[0];
    s.Visible = true;
    s.X = 296;
    s.Y = 296;
    runToEnd(b, b.seekerStep());
    EXPECT_FALSE(b.shapePuck.Visible);
    EXPECT_EQ(b.Lives, 2);
    EXPECT_TRUE(b.cmdDrop.Visible);
    EXPECT_EQ(b.KillCount, 154);
    EXPECT_FALSE(f.module.GameOver);
}

TEST_F(SeekersTest, TheLastArsesOwnKillOfThePuckLeadsToTheWinInstead) {
    b.KillCount = 154;
    b.Lives = 3;
    b.LevelKind = 3;
    b.Level = 9;
    b.SecondSwarmOut = true;
    f.clearArses();
    SpriteRecord& last = b.GrayArse[5];
    last.Visible = true;
    last.X = 296;
    last.Y = 296;
    b.FrameCounter = 0;
    b.Speed2 = b.Speed4 = 0;  // it stays where it is
    f.placePuck(300, 300);
    b.SetPuckEdges();
    runToEnd(b, b.arseStep());
    EXPECT_FALSE(b.cmdDrop.Visible);
    EXPECT_TRUE(b.cmdPlay.Visible);
    EXPECT_EQ(b.Label7.Caption, "You Win !!");
    EXPECT_EQ(b.KillCount, 156);
}

}  // namespace
}  // namespace zonkball::testing
