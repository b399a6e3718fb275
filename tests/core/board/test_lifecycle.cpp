// SPDX-License-Identifier: GPL-3.0-or-later
// Creating the board and setting up a game and a puck.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "play/BoardState.h"
#include "support/FakeHost.h"

namespace zonkball::testing {
namespace {

TEST(Lifecycle, CreationLoadsSpritesResetsAndThenSeeds) {
    FakeHost host;
    ModuleState module;
    ScorePanel panel;
    Board board(host, module, panel);
    host.module = &module;
    host.script({0.25f, 0.75f});  // the level set-up puts the two pods at random heights
    board.Form_Load();
    EXPECT_TRUE(module.BoardLoaded);
    EXPECT_TRUE(module.GameOver);
    EXPECT_EQ(module.Score, 0);
    EXPECT_EQ(panel.lblScore, "0");
    EXPECT_EQ(host.backColors, std::vector<Colour>{Black});
    EXPECT_EQ(host.cues, std::vector<std::string>{"begin.wav"});
    EXPECT_EQ(board.Arse[0].Picture.id, PictureId::imgClub);  // sprites bound
    EXPECT_FALSE(board.shapePuck.Visible);
    EXPECT_FLOAT_EQ(board.PaddleWidth, 32);
    EXPECT_EQ(board.PaddleWidthNormal, 32);
    EXPECT_EQ(board.PaddleWidthEnergized, 64);
    // Settings missing: the defaults.
    EXPECT_EQ(module.Highscore, 0);
    EXPECT_EQ(module.Highscorer, "Tumblewick");
    EXPECT_EQ(board.placement.Top, 400);
    EXPECT_EQ(board.placement.Left, 100);
    EXPECT_EQ(board.placement.Height, 4000);
    EXPECT_EQ(board.placement.Width, 4000);
    EXPECT_EQ(host.captions, std::vector<std::string>{"Zonkball High Score by Tumblewick - 0"});
    // The level set-up's two draws come before the source is seeded.
    EXPECT_EQ(host.draws, 2);
    EXPECT_EQ(host.randomizes, 1);
    EXPECT_FLOAT_EQ(board.Pointspod.Y, std::floor(604 * 0.25 + 1));
    EXPECT_FLOAT_EQ(board.Sidestopper.Y, std::floor(604 * 0.75 + 1));
    // The timer was created running at 600 ms.
    EXPECT_TRUE(board.Timer1.Enabled);
    EXPECT_EQ(board.Timer1.Interval, 600);
}

TEST(Lifecycle, SetvarsDrawsSixWholeSpeedsInOrder) {
    BoardFixture f;
    f.host.script({0.0f, 0.16666667f, 0.5f, 0.8333333f, 0.99999994f, 0.3f});
    f.board.setvars();
    Board& b = f.board;
    EXPECT_EQ((std::vector<double>{b.Speed1, b.Speed2, b.Speed3, b.Speed4, b.Speed5, b.Speed6}),
              (std::vector<double>{1, 2, 4, 5, 6, 2}));
    EXPECT_EQ(f.host.clears, 1);
}

TEST(Lifecycle, ANewGameStartsAsTheFirstDidWhateverTheLastOneLeft) {
    BoardFixture first;
    first.play();
    BoardFixture again;
    again.play();
    Board& b = again.board;
    // What a long game leaves behind.
    again.module.Score = 98765;
    b.Level = 9;
    b.LevelKind = 3;
    b.KillCount = 150;
    b.Lives = -1;
    again.module.GameOver = true;
    b.FrameCounter = 2;
    b.EnergizedDuration = 10;
    b.EnergypodJitter = 0;
    b.Friction = 0.5;
    b.Pi = 3;
    b.SecondSwarmOut = true;
    b.CatfishY = 17;
    again.play();
    EXPECT_EQ(stateText(b, again.module, again.panel), stateText(first.board, first.module, first.panel));
}

// A new game as the player meets it: score 0, level 1, three pucks, a wave
// of plain arses, a puck energized for 160 ticks.
TEST(Lifecycle, ANewGameHasThreePucksOnTheFirstLevelAtNoScore) {
    BoardFixture f;
    f.host.afterScript = RandomSource(11);
    f.play();
    Board& b = f.board;
    runToEnd(b, b.Timer1_Timer());
    EXPECT_EQ(f.panel.lblScore, "0");
    EXPECT_EQ(f.panel.lblLevel, "1");
    EXPECT_EQ(f.panel.lblLives, "2");  // the pucks after the one in play
    EXPECT_EQ(std::count(f.host.log.begin(), f.host.log.end(), "paint imgClub"), 8);
    EXPECT_EQ(std::count(f.host.log.begin(), f.host.log.end(), "paint imgDiamond"), 0);

    // Each lost puck but the last offers the next; the third ends the game.
    for (int lost = 1; lost <= 3; ++lost) {
        SCOPED_TRACE(lost);
        f.clearArses();  // the puck meets a lone arse and is lost
        b.Arse[0].Visible = true;
        b.Arse[0].X = 300;
        b.Arse[0].Y = 200;
        f.placePuck(308, 208);
        b.FrameCounter = 0;
        runToEnd(b, b.Timer1_Timer());
        runToEnd(b, b.Timer1_Timer());  // the game over, if it is over, is announced here
        EXPECT_EQ(b.cmdDrop.Visible, lost < 3);
        EXPECT_EQ(f.module.GameOver, lost == 3);
        if (lost < 3) {
            f.host.script({0.5f, 0.25f, 0.5f});
            b.cmdDrop_Click();
        }
    }
}

TEST(Lifecycle, TheFirstLevelsEnergizedPuckLastsAHundredAndSixtyTicks) {
    BoardFixture f;
    f.play();
    Board& b = f.board;
    b.Energized = true;
    b.EnergizedStart = 0;
    int endedAt = -1;
    for (int tick = 1; tick <= 200 && endedAt < 0; ++tick) {
        b.EnergizedTicks = std::uint8_t(tick);
        b.energizedClockStep();
        if (!b.Energized) endedAt = tick;
    }
    EXPECT_EQ(endedAt, 160);
}

TEST(Lifecycle, SetdropvarsStartsThePuckAtTheTopMovingDown) {
    BoardFixture f;
    f.startAndDrop();
    struct Case {
        float left, xAngle, yAngle;
        float expectedLeft;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 0.0f, 1},
        {0.99999994f, 0.5f, 0.5f, 795},  // may start partly past the right wall
        {0.5f, 0.25f, 0.75f, 398},
    };
    for (const Case& c : cases) {
        f.host.script({c.left, c.xAngle, c.yAngle});
        f.board.setdropvars();
        const Board& b = f.board;
        EXPECT_FLOAT_EQ(b.shapePuck.Left, c.expectedLeft);
        EXPECT_EQ(b.shapePuck.Top, 0);
        EXPECT_EQ(b.shapePuck.Width, 8);
        EXPECT_EQ(b.shapePuck.Height, 8);
        EXPECT_EQ(b.shapePuck.Shape, ShapeCode::Circle);
        EXPECT_EQ(b.shapePuck.FillStyle, FillStyleCode::Solid);
        EXPECT_EQ(b.shapePuck.FillColor, White);
        // Angles in degrees, converted with the game's own value of pi.
        const double pi = 3.1415926;
        EXPECT_DOUBLE_EQ(b.XMove, std::cos(2 * double(float(c.xAngle * 180.0)) * pi / 360));
        EXPECT_DOUBLE_EQ(b.YMove, std::sin(2 * double(float(c.yAngle * 180.0)) * pi / 360));
        EXPECT_GE(b.YMove, 0);
        EXPECT_DOUBLE_EQ(b.Increment, 1.2);
        EXPECT_EQ(b.Timer1.Interval, 1);
        EXPECT_TRUE(b.PuckInPlay);
        EXPECT_FALSE(b.PuckBelowPaddle);
        EXPECT_FALSE(b.Energized);
    }
    // With pi = 3.1415926 a right angle's cosine is not quite 0.
    f.host.script({0.5f, 0.5f, 0.0f});
    f.board.setdropvars();
    EXPECT_DOUBLE_EQ(f.board.XMove, std::cos(3.1415926 / 2));
    EXPECT_GT(f.board.XMove, 2.6e-8);
}

TEST(Lifecycle, EnergypodReachIsTakenFromThePuckBeforeItIsReset) {
    struct Case {
        float width;
        std::int16_t reach;
    };
    for (Case c : {Case{9, 28}, Case{8, 28}, Case{12, 30}}) {  // 28.5 rounds to even
        SCOPED_TRACE(c.width);
        BoardFixture f;
        f.board.shapePuck.Width = c.width;
        f.host.script({0.5f, 0.5f, 0.5f});
        f.board.setdropvars();
        EXPECT_EQ(f.board.EnergypodReach, c.reach);
    }
}

TEST(Lifecycle, DropHidesEverySeekerAndRestartsTheirClock) {
    BoardFixture f;
    for (SpriteRecord& s : f.board.Seeker) s.Visible = true;
    f.board.SeekerTimer = 150;
    f.board.EnergizedTicks = 77;
    f.host.script({0.5f, 0.5f, 0.5f});
    f.board.setdropvars();
    for (const SpriteRecord& s : f.board.Seeker) EXPECT_FALSE(s.Visible);
    EXPECT_EQ(f.board.SeekerTimer, 0);
    EXPECT_EQ(f.board.EnergizedTicks, 0);
}

}  // namespace
}  // namespace zonkball::testing
