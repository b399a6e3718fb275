// SPDX-License-Identifier: GPL-3.0-or-later
// The arses: courses, wraps, kills by mines and by the puck, the counting of
// kills, the levels and the Queen levels' swarms, and the homing mode.
#include <gtest/gtest.h>

#include "support/FakeHost.h"

namespace zonkball::testing {
namespace {

using Strings = std::vector<std::string>;

class ArseTest : public GameInPlay {
protected:
    void SetUp() override {
        GameInPlay::SetUp();
        b.FrameCounter = 0;  // no jitter unless a test wants it
        b.shapePuck.Visible = false;
    }
    // One call of the arse routine on a scratch record, straight course.
    void move(SpriteRecord& rec, double xf = 0, double yf = 0) { runToEnd(b, b.MoveArse(rec, xf, yf, b.Speed1, b.Speed2, 0)); }
    SpriteRecord record(float x, float y, bool visible = true) {
        SpriteRecord rec = b.Arse[0];
        rec.X = x;
        rec.Y = y;
        rec.Visible = visible;
        return rec;
    }
};

TEST_F(ArseTest, AStraightCourseWithItsJitter) {
    b.FrameCounter = 3;
    f.host.afterScript.reset();
    f.host.script({0.5f, 0.25f});
    SpriteRecord rec = record(100, 100);
    runToEnd(b, b.MoveArse(rec, -1.2, 1.2, b.Speed5, b.Speed6, 0));  // speeds 5 and 6
    EXPECT_FLOAT_EQ(rec.X, float(100 - 1.2 * 5 + 0.5 * 3));
    EXPECT_FLOAT_EQ(rec.Y, float(100 + 1.2 * 6 + 0.25 * 3));
    EXPECT_EQ(f.host.log, (Strings{"paint imgArsemask", "paint imgClub"}));
}

TEST_F(ArseTest, EachArseOfAWaveKeepsItsOwnCourse) {
    // The fixture's six speeds differ (1 to 6), so a course that takes the
    // wrong speed, or a wrong factor, ends somewhere else.
    ASSERT_EQ((std::vector<double>{b.Speed1, b.Speed2, b.Speed3, b.Speed4, b.Speed5, b.Speed6}),
              (std::vector<double>{1, 2, 3, 4, 5, 6}));
    const struct {
        double xFactor, yFactor;
        double Board::*xSpeed;
        double Board::*ySpeed;
    } courses[8] = {
        {0.7, 0.7, &Board::Speed1, &Board::Speed2},   {1, -1, &Board::Speed3, &Board::Speed4},
        {-1.2, 1.2, &Board::Speed5, &Board::Speed6},  {-1.5, -1.5, &Board::Speed1, &Board::Speed3},
        {0.4, 0.4, &Board::Speed2, &Board::Speed4},   {0.8, -0.8, &Board::Speed3, &Board::Speed5},
        {-1.1, 1.1, &Board::Speed4, &Board::Speed6},  {-1.4, -1.4, &Board::Speed5, &Board::Speed1},
    };
    for (std::int16_t kind : {1, 2}) {
        b.LevelKind = kind;
        std::array<SpriteRecord, 9>& wave = kind == 1 ? b.Arse : b.GrayArse;
        for (int s = 0; s < 8; ++s) {
            wave[s].X = 300;
            wave[s].Y = 250;
            wave[s].Visible = true;
        }
        runToEnd(b, b.arseStep());
        for (int s = 0; s < 8; ++s) {
            EXPECT_FLOAT_EQ(wave[s].X, float(300 + courses[s].xFactor * (b.*courses[s].xSpeed))) << kind << ":" << s;
            EXPECT_FLOAT_EQ(wave[s].Y, float(250 + courses[s].yFactor * (b.*courses[s].ySpeed))) << kind << ":" << s;
        }
    }
}

TEST_F(ArseTest, RecordsWrapAroundTheBoard) {
    b.extents.ScaleHeight = 300;
    struct Case {
        float x, y;
        float wrappedX, wrappedY;
    };
    const Case cases[] = {
        {100, 301, 100, -22},  // below the bottom: back just above the top
        {100, -23, 100, 300},  // above the top: back at the bottom
        {100, 300, 100, 300},  // exactly on the bottom edge stays
        {796, 100, -24, 100},  // past the right wall: back just left of the board
        {-25, 100, 795, 100},  // past the left edge: back at the right wall
        {-24, 100, -24, 100},
    };
    for (const Case& c : cases) {
        SpriteRecord rec = record(c.x, c.y, false);  // a dead record only moves and wraps
        move(rec);
        EXPECT_FLOAT_EQ(rec.X, c.wrappedX) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(rec.Y, c.wrappedY) << c.x << "," << c.y;
    }
    EXPECT_TRUE(f.host.paints.empty());  // dead records are neither erased nor drawn
    EXPECT_EQ(b.KillCount, 0);
}

TEST_F(ArseTest, AMineKillsALiveArseAndIsUsedUp) {
    SpriteRecord rec = record(200, 200);
    f.mineOn(rec, 1);
    f.mineOn(rec, 2);
    move(rec);
    EXPECT_FALSE(rec.Visible);
    EXPECT_FALSE(b.Mines[1].Visible);
    EXPECT_TRUE(b.Mines[2].Visible);  // one death uses up one mine
    EXPECT_EQ(f.host.cues, Strings{"arsedeath.wav"});
    EXPECT_EQ(f.module.Score, 1000);
    EXPECT_EQ(b.KillCount, 2);
    EXPECT_EQ(f.host.log, (Strings{"paint imgArsemask", "cue arsedeath.wav", "paint imgMinemask"}));

    // Touching edges do not count; a mine does nothing once the puck has exploded.
    SpriteRecord touching = record(224, 200);
    SpriteRecord later = record(400, 400);
    f.mineOn(later, 0);
    b.Mines[2].X = 200;
    b.PuckBlownUp = true;
    move(later);
    b.PuckBlownUp = false;
    move(touching);
    EXPECT_TRUE(later.Visible);
    EXPECT_TRUE(touching.Visible);
    EXPECT_TRUE(b.Mines[0].Visible);
    EXPECT_TRUE(b.Mines[2].Visible);
}

TEST_F(ArseTest, AMineInEverySlotKillsAndTheSpareRecordsNever) {
    for (int slot = 0; slot < Board::MineSlots; ++slot) {
        SpriteRecord rec = record(200, 200);
        f.mineOn(rec, slot);
        move(rec);
        EXPECT_FALSE(rec.Visible) << "slot " << slot;
        EXPECT_FALSE(b.Mines[slot].Visible) << "slot " << slot;
    }
    SpriteRecord rec = record(200, 200);
    f.mineOn(rec, Board::MineSlots);  // past the mine slots: never dropped, never a mine
    move(rec);
    EXPECT_TRUE(rec.Visible);
}

TEST_F(ArseTest, AnEnergizedPuckKillsEveryArseItMeetsAndFliesOn) {
    b.shapePuck.Visible = true;
    b.Energized = true;
    f.placePuck(300, 300);
    b.SetPuckEdges();
    std::vector<SpriteRecord> arses{record(290, 295), record(295, 290), record(302, 302)};
    for (SpriteRecord& rec : arses) move(rec);
    for (const SpriteRecord& rec : arses) EXPECT_FALSE(rec.Visible);
    EXPECT_TRUE(b.shapePuck.Visible);
    EXPECT_EQ(b.Lives, 3);
    EXPECT_EQ(f.module.Score, 3000);
    EXPECT_EQ(b.KillCount, 6);
    EXPECT_EQ(f.host.cues, (Strings(3, "arsedeath.wav")));
}

TEST_F(ArseTest, AnUnenergizedPuckKillsTheArseAndIsLost) {
    b.shapePuck.Visible = true;
    f.placePuck(300, 300);
    b.SetPuckEdges();
    SpriteRecord rec = record(290, 295);
    move(rec);
    EXPECT_FALSE(rec.Visible);
    EXPECT_EQ(b.Lives, 2);
    EXPECT_FALSE(b.shapePuck.Visible);
    EXPECT_TRUE(b.PuckBlownUp);
    EXPECT_TRUE(b.cmdDrop.Visible);
    EXPECT_EQ(f.module.Score, 1000);  // the kill still scores and counts
    EXPECT_EQ(b.KillCount, 2);
    EXPECT_EQ(f.host.cues, (Strings{"arsedeath.wav", "blowup.wav"}));
    // A puck whose right edge meets the arse's left edge does not touch it.
    f.placePuck(282, 300);
    b.SetPuckEdges();
    b.PuckBlownUp = false;
    SpriteRecord beside = record(290, 295);
    move(beside);
    EXPECT_TRUE(beside.Visible);
}

TEST_F(ArseTest, EachCountedKillMovesTheCounterByTwoAndLevelsChangeOnTime) {
    // The kill number at which each level starts, and what it brings.
    struct Change {
        int kill;
        std::int16_t level, kind, duration;
    };
    const Change changes[] = {{8, 2, 2, 120},  {16, 3, 3, 100}, {26, 4, 1, 80},  {34, 5, 2, 70},
                              {42, 6, 3, 60},  {52, 7, 1, 40},  {60, 8, 2, 25},  {68, 9, 3, 10}};
    std::int16_t level = 1;
    for (int k = 1; k <= 77; ++k) {
        f.host.clearRecords();
        SpriteRecord rec = record(100, 100);
        f.mineOn(rec);
        move(rec);
        ASSERT_EQ(b.KillCount, 2 * k);
        for (const Change& c : changes)
            if (c.kill == k) {
                level = c.level;
                EXPECT_EQ(b.LevelKind, c.kind) << k;
                EXPECT_EQ(b.EnergizedDuration, c.duration) << k;
                EXPECT_EQ(f.host.backColors, std::vector<Colour>{c.level == 9 ? White : Black}) << k;
            }
        ASSERT_EQ(b.Level, level) << "after kill " << k;
    }
    EXPECT_EQ(b.Lives, 3 + 8);  // a bonus puck for every level reached
    EXPECT_FALSE(f.module.GameOver);
}

TEST_F(ArseTest, NoLevelChangeWhenTheKillAlsoCostTheLastPuck) {
    b.KillCount = 14;  // seven kills made: the next one ends level 1
    b.Lives = 1;
    b.shapePuck.Visible = true;
    f.placePuck(300, 300);
    b.SetPuckEdges();
    SpriteRecord rec = record(290, 295);
    move(rec);
    EXPECT_EQ(b.Lives, 0);
    EXPECT_EQ(b.Level, 1);
    EXPECT_EQ(b.KillCount, 16);  // the counter moved past the level's value
    EXPECT_FALSE(b.cmdDrop.Visible);
}

TEST_F(ArseTest, ALevelChangeInTheArseStepMovesAndDrawsTheNewWaveInTheSameTick) {
    b.KillCount = 14;
    b.Arse[3].Visible = true;
    b.Arse[3].X = 100;
    b.Arse[3].Y = 100;
    f.mineOn(b.Arse[3]);
    const float centreX = b.GrayArse[0].X, centreY = b.GrayArse[0].Y;
    f.host.clearRecords();
    runToEnd(b, b.arseStep());
    EXPECT_EQ(b.Level, 2);
    EXPECT_EQ(std::count(f.host.log.begin(), f.host.log.end(), "paint imgDiamond"), 8);
    EXPECT_FLOAT_EQ(b.GrayArse[0].X, float(centreX + 0.7 * b.Speed1));
    EXPECT_FLOAT_EQ(b.GrayArse[0].Y, float(centreY + 0.7 * b.Speed2));
}

TEST_F(ArseTest, TheQueensDeathLetsOutTheKnightAndHisSwarmWhereHeWaited) {
    b.LevelKind = 3;
    b.ReviveQueen();
    b.centerSprite(b.KnightArse);
    b.QueenArse.X = 100;
    b.QueenArse.Y = 100;
    const float knightX = b.KnightArse.X, knightY = b.KnightArse.Y;
    f.mineOn(b.QueenArse);
    runToEnd(b, b.arseStep());
    EXPECT_FALSE(b.QueenArse.Visible);
    const float queenX = b.QueenArse.X, queenY = b.QueenArse.Y;  // where she died
    EXPECT_TRUE(b.KnightArse.Visible);
    // Let out at the Knight's place and moved once in the same tick.
    struct Swarm {
        const SpriteRecord* rec;
        double xf, yf, xs, ys;
    };
    const double s1 = b.Speed1, s2 = b.Speed2, s3 = b.Speed3, s4 = b.Speed4;  // 1, 2, 3, 4
    EXPECT_FLOAT_EQ(queenX, float(100 + 1.7 * s1));  // she moved before the mine took her
    EXPECT_FLOAT_EQ(queenY, float(100 + 1.7 * s2));
    for (Swarm w : {Swarm{&b.Arse[0], 0.7, 0.7, s1, s2}, Swarm{&b.Arse[4], -0.4, 0.4, s2, s4},
                    Swarm{&b.GrayArse[0], 0.7, -0.7, s1, s2}, Swarm{&b.GrayArse[4], -0.4, -0.4, s2, s4}}) {
        EXPECT_TRUE(w.rec->Visible);
        EXPECT_FLOAT_EQ(w.rec->X, float(knightX + w.xf * w.xs));
        EXPECT_FLOAT_EQ(w.rec->Y, float(knightY + w.yf * w.ys));
    }
    EXPECT_FLOAT_EQ(b.KnightArse.X, float(knightX + 2 * s3));
    EXPECT_FLOAT_EQ(b.KnightArse.Y, float(knightY - 2 * s4));
    EXPECT_FALSE(b.SecondSwarmOut);

    // The Knight's death lets out the second swarm where the Queen died.
    b.KnightArse.X = 600;
    b.KnightArse.Y = 450;
    f.mineOn(b.KnightArse);
    b.Mines[0].X += float(2 * s3);  // where he will be after his move
    b.Mines[0].Y -= float(2 * s4);
    runToEnd(b, b.arseStep());
    EXPECT_FALSE(b.KnightArse.Visible);
    EXPECT_TRUE(b.SecondSwarmOut);
    for (const SpriteRecord* rec : {&b.Arse[1], &b.Arse[5], &b.GrayArse[1], &b.GrayArse[5]}) EXPECT_TRUE(rec->Visible);
    EXPECT_FLOAT_EQ(b.Arse[1].X, float(queenX + 0.7 * s1));
    EXPECT_FLOAT_EQ(b.Arse[1].Y, float(queenY + 0.7 * s2));
    EXPECT_FLOAT_EQ(b.GrayArse[5].X, float(queenX - 0.4 * s2));
    EXPECT_FLOAT_EQ(b.GrayArse[5].Y, float(queenY - 0.4 * s4));
}

TEST_F(ArseTest, TheLevelNineBoardIsWhite) {
    b.KillCount = 134;
    SpriteRecord rec = record(100, 100);
    f.mineOn(rec);
    move(rec);
    EXPECT_EQ(b.Level, 9);
    EXPECT_EQ(f.host.backColors, std::vector<Colour>{White});
    EXPECT_TRUE(b.QueenArse.Visible);
}

TEST_F(ArseTest, SetupLevelLeavesEveryArseDeadAtTheCentreAndTheFriendsAtTheLeft) {
    f.host.afterScript.reset();
    for (int i = 0; i <= 7; ++i) b.Arse[i].Visible = b.GrayArse[i].Visible = true;
    b.QueenArse.Visible = b.KnightArse.Visible = true;
    f.host.script({0.0f, 0.5f});
    b.SetupLevel();
    for (int i = 0; i <= 7; ++i) {
        EXPECT_FALSE(b.Arse[i].Visible);
        EXPECT_FALSE(b.GrayArse[i].Visible);
        EXPECT_FLOAT_EQ(b.Arse[i].X, 385.5f);
        EXPECT_FLOAT_EQ(b.Arse[i].Y, 291);
    }
    EXPECT_FALSE(b.QueenArse.Visible);
    EXPECT_FALSE(b.KnightArse.Visible);
    EXPECT_FLOAT_EQ(b.EnergypodX, -48);
    EXPECT_FLOAT_EQ(b.EnergypodY, 302);
    EXPECT_FLOAT_EQ(b.Pointspod.X, -40);
    EXPECT_FLOAT_EQ(b.Pointspod.Y, 1);
    EXPECT_FLOAT_EQ(b.Sidestopper.X, -10);
    EXPECT_FLOAT_EQ(b.Sidestopper.Y, 303);
    EXPECT_TRUE(b.Sidestopper.Visible);
}

// ---- Homing: the Seekers' mode --------------------------------------------------

TEST_F(ArseTest, HomingClosesAFifteenthOfTheDistanceToThePuck) {
    f.host.afterScript.reset();  // homing draws nothing
    b.shapePuck.Left = 150;
    b.shapePuck.Top = 40;
    SpriteRecord seeker = b.Seeker[0];
    seeker.X = 0;
    seeker.Y = 100;
    seeker.Visible = true;
    const int draws = f.host.draws;
    runToEnd(b, b.MoveArse(seeker, 0, 0, b.Speed1, b.Speed1, 1));
    EXPECT_FLOAT_EQ(seeker.X, 10);
    EXPECT_FLOAT_EQ(seeker.Y, 96);
    EXPECT_EQ(f.host.draws, draws);
}

TEST_F(ArseTest, ASeekerKillScoresTwentyFiveHundredAndIsNotCounted) {
    SpriteRecord seeker = b.Seeker[0];
    seeker.X = 200;
    seeker.Y = 200;
    seeker.Visible = true;
    b.KillCount = 14;
    b.SeekerTimer = 77;
    b.shapePuck.Left = 200;
    b.shapePuck.Top = 200;
    f.mineOn(seeker);
    runToEnd(b, b.MoveArse(seeker, 0, 0, b.Speed1, b.Speed1, 1));
    EXPECT_FALSE(seeker.Visible);
    EXPECT_EQ(f.module.Score, 2500);
    EXPECT_EQ(b.KillCount, 14);
    EXPECT_EQ(b.Level, 1);
    EXPECT_EQ(b.SeekerTimer, 0);
}

}  // namespace
}  // namespace zonkball::testing
