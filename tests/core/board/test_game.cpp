// SPDX-License-Identifier: GPL-3.0-or-later
// A game's life: Play, Drop, the game over, New Game, closing; and the
// board's layout as its size changes.
#include <gtest/gtest.h>

#include "base/NumberText.h"
#include "support/FakeHost.h"

namespace zonkball::testing {
namespace {

using Strings = std::vector<std::string>;

// Counts exact matches of the whole string. The cast brings the iterator difference type down to
// int, so that the result compares directly with the int counts expected below.
int count(const Strings& list, const std::string& item) { return int(std::count(list.begin(), list.end(), item)); }

// Each test gets a new fixture with its own board, module, panel and recording host, so nothing
// carries over between tests. The tests call the handlers themselves; no real timer runs.
class GameTest : public ::testing::Test {
protected:
    // The fixed seed supplies the random draws that no test scripts, so each run takes the same
    // course.
    void SetUp() override { f.host.afterScript = RandomSource(5); }
    // Makes the puck meet a lone live arse in the next tick.
    void puckMeetsArse() {
        // The other arses must go first: the test relies on exactly one meeting, which scores one
        // kill and costs one puck. At (308, 208) the puck lies 8 px right of and below the arse's
        // corner at (300, 200). Call this after play(), which would set the wave up again.
        f.clearArses();
        SpriteRecord& arse = f.board.Arse[0];
        arse.Visible = true;
        arse.X = 300;
        arse.Y = 200;
        f.placePuck(308, 208);
        f.board.FrameCounter = 0;  // no jitter
    }

    BoardFixture f;
    // Bound to the fixture's board, so f has to stay declared before b: members are initialised in
    // that order.
    Board& b = f.board;
};

TEST_F(GameTest, PlayStartsAFreshGame) {
    b.Caption = "Zonkball";
    b.Mines[1].Visible = b.Mines[4].Visible = true;
    b.Timer1.Enabled = false;
    b.cmdPlay_Click();
    EXPECT_EQ(f.host.cues, Strings{"drop.wav"});
    ASSERT_FALSE(f.host.backColors.empty());
    EXPECT_EQ(f.host.backColors.front(), Black);
    EXPECT_EQ(b.Caption, "");
    EXPECT_FALSE(f.module.GameOver);
    EXPECT_TRUE(b.shapePuck.Visible);
    EXPECT_FALSE(b.cmdPlay.Visible);
    EXPECT_FALSE(b.Label7.Visible);
    EXPECT_TRUE(b.Pointspod.Visible);
    EXPECT_FALSE(b.Mines[1].Visible);
    EXPECT_TRUE(b.Mines[4].Visible);  // only the three slots in use are cleared
    for (int i = 0; i <= 7; ++i) EXPECT_TRUE(b.Arse[i].Visible) << i;
    EXPECT_TRUE(b.Timer1.Enabled);
    EXPECT_EQ(b.Timer1.Interval, 1);
    runToEnd(b, b.Timer1_Timer());
    EXPECT_EQ(f.panel.lblLives, "2");
    EXPECT_EQ(f.panel.lblLevel, "1");
    EXPECT_EQ(f.panel.lblScore, "0");
}

TEST_F(GameTest, LosingTheLastPuckAnnouncesTheGameOverOnceInTheNextTick) {
    struct Case {
        double score, highscore;
        int dialogs;
    };
    // The first rules marked the announcement with Lives -1; since the mend
    // the lives never go below 0.
    for (const auto& [version, announcedLives] : {std::pair{Rules::Oldest, -1}, std::pair{Rules::Newest, 0}})
    for (Case c : {Case{5000, 4000, 1}, Case{4000, 4000, 0}, Case{1000, 4000, 0}}) {
        SCOPED_TRACE(c.score);
        SCOPED_TRACE(version);
        BoardFixture g;
        g.board.rules.version = version;
        g.host.afterScript = RandomSource(5);
        g.play();
        g.board.Lives = 1;
        g.module.Highscore = c.highscore;
        g.clearArses();
        g.board.Arse[0].Visible = true;
        g.board.Arse[0].X = 300;
        g.board.Arse[0].Y = 200;
        g.placePuck(308, 208);
        g.board.FrameCounter = 0;
        g.module.Score = c.score - 1000;  // the kill itself scores 1000

        runToEnd(g.board, g.board.Timer1_Timer());  // the puck is lost
        EXPECT_EQ(g.board.Lives, 0);
        EXPECT_FALSE(g.board.cmdDrop.Visible);
        EXPECT_FALSE(g.module.GameOver);
        EXPECT_EQ(count(g.host.cues, "gameover.wav"), 0);
        EXPECT_EQ(g.panel.lblLives, "0");

        g.host.captions.clear();
        runToEnd(g.board, g.board.Timer1_Timer());  // announced
        EXPECT_EQ(g.module.Score, c.score);
        EXPECT_EQ(g.board.Lives, announcedLives);
        EXPECT_TRUE(g.module.GameOver);
        EXPECT_TRUE(g.board.Label7.Visible);
        EXPECT_EQ(g.board.Label7.Caption, "Insert Coin");
        EXPECT_TRUE(g.board.cmdPlay.Visible);
        EXPECT_FLOAT_EQ(g.board.Label7.Top, 238.5f);
        EXPECT_EQ(count(g.host.cues, "gameover.wav"), 1);
        EXPECT_EQ(g.host.highscoreDialogs, c.dialogs);
        EXPECT_EQ(g.host.captions.size(), 1u);

        for (int i = 0; i < 3; ++i) runToEnd(g.board, g.board.Timer1_Timer());  // never again
        EXPECT_EQ(count(g.host.cues, "gameover.wav"), 1);
        EXPECT_EQ(g.host.highscoreDialogs, c.dialogs);
        EXPECT_EQ(g.panel.lblLives, "0");
    }
}

TEST(FinalScore, WhatDiesOnceTheGameIsOverScoresNothing) {
    // A mine still falling kills an arse after the game has ended: in the
    // tick that announces the game over, or later in the tick of the win.
    // Since the mend the score that Congrats, the best ten and the panel
    // show stays final; the first rules scored it.
    enum class End { Lost, Won };
    for (const int version : {Rules::Oldest, Rules::Newest})
    for (const End end : {End::Lost, End::Won}) {
        SCOPED_TRACE(version);
        SCOPED_TRACE(end == End::Lost ? "lost" : "won");
        BoardFixture g;
        g.board.rules.version = version;
        g.host.afterScript = RandomSource(5);
        g.play();
        g.clearArses();
        g.board.FrameCounter = 0;
        SpriteRecord& late = g.board.Arse[1];
        late.Visible = true;
        late.X = 500;
        late.Y = 400;
        g.mineOn(late);
        if (end == End::Lost) {
            g.board.Lives = 0;  // the last puck went in the tick before
            g.board.shapePuck.Visible = false;
        } else {
            // The winning kill, by the energized puck, just before the mine's.
            g.board.KillCount = 154;
            g.board.Energized = true;
            g.board.Arse[0].Visible = true;
            g.board.Arse[0].X = 300;
            g.board.Arse[0].Y = 200;
            g.placePuck(308, 208);
        }
        const double before = g.module.Score;
        const std::int16_t lives = g.board.Lives;
        runToEnd(g.board, g.board.Timer1_Timer());

        ASSERT_TRUE(g.module.GameOver);
        EXPECT_FALSE(late.Visible);  // it still dies
        ASSERT_EQ(g.host.finishedGames.size(), 1u);
        const double final = g.host.finishedGames[0].first;
        EXPECT_EQ(final, end == End::Won ? before + 1000 : before);
        if (version == Rules::Newest) {
            EXPECT_EQ(g.module.Score, final);
            EXPECT_EQ(g.board.Lives, lives);
            EXPECT_EQ(g.board.KillCount, end == End::Won ? 156 : 0);
        } else {
            EXPECT_EQ(g.module.Score, final + 1000);
        }
        runToEnd(g.board, g.board.Timer1_Timer());  // the attract ticks after it: the panel shows the final score
        if (version == Rules::Newest) EXPECT_EQ(g.panel.lblScore, integerText(int(final)));
    }
}

TEST_F(GameTest, ANameGivenForAHighScoreIsStoredAtOnceAndShownInTheCaption) {
    // The game over offers the entry; the entry shows the new best and its
    // store step takes the name, as the dialog does.
    f.play();
    f.module.Score = 12345;
    f.module.Highscore = 12000;
    b.Lives = 0;  // the last puck is gone: the next tick ends the game
    double shown = 0;
    f.host.onHighscoreDialog = [&] {
        enterNewHighScore(f.module);
        shown = f.module.Highscore;
        acceptHighScore(f.module, f.host, "Ada Lovelace");
    };
    runToEnd(b, b.Timer1_Timer());
    EXPECT_EQ(f.host.highscoreDialogs, 1);
    EXPECT_EQ(shown, 12345);
    EXPECT_EQ(f.module.Highscore, 12345);
    EXPECT_EQ(f.module.Highscorer, "Ada Lovelace");
    EXPECT_EQ(f.host.settings["Pingolo/Highscore"], "12345");
    EXPECT_EQ(f.host.settings["Pingolo/Highscorer"], "Ada Lovelace");
    EXPECT_EQ(f.host.captions.back(), "Zonkball High Score by Ada Lovelace - 12345");
}

TEST_F(GameTest, SavingTheHighScoreNeverReplacesABetterStoredOne) {
    // The store as another copy of the game may have left it since this
    // one read it, and this run's best: the pair stored and the pair this
    // run holds afterwards, when a name is given and when the board closes.
    struct Case {
        const char* what;
        const char* storedScore;  // nullptr: nothing stored
        const char* storedHolder;
        double score;
        const char* holder;
        const char* savedScore;
        const char* savedHolder;
    };
    // The stored pair gives way only to a strictly higher score. A score stored without a holder
    // counts as Tumblewick's, and one that is not a number counts as nothing stored, so even 10
    // replaces "lots".
    const Case cases[] = {
        {"nothing stored", nullptr, nullptr, 4500, "Ann", "4500", "Ann"},
        {"a worse best stored", "1000", "Bob", 5000, "Ann", "5000", "Ann"},
        {"a better best stored", "44650", "Winner", 0, "Tumblewick", "44650", "Winner"},
        {"a better best stored, ours not bad", "44650", "Winner", 44000, "Ann", "44650", "Winner"},
        {"an equal best stored: the first holder keeps it", "5000", "Bob", 5000, "Ann", "5000", "Bob"},
        {"a better score stored without a holder", "44650", nullptr, 100, "Ann", "44650", "Tumblewick"},
        {"a stored score that is no number", "lots", "Bob", 10, "Ann", "10", "Ann"},
    };
    // Both ways of saving must follow the same rule. They start from different fields: accepting a
    // name takes the game's Score, closing takes the Highscore already held.
    for (const bool closing : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (closing ? ", closing" : ", name given"));
            auto& s = f.host.settings;
            // Emptied for each case, so that a null entry in the table really means a missing key.
            s.clear();
            if (c.storedScore) s["Pingolo/Highscore"] = c.storedScore;
            if (c.storedHolder) s["Pingolo/Highscorer"] = c.storedHolder;
            f.host.captions.clear();
            if (closing) {
                f.module.Highscore = c.score;
                f.module.Highscorer = c.holder;
                b.Form_QueryUnload();
            } else {
                // Highscore is deliberately not reset here. In the last case it still holds 44650
                // from the case before, yet the result must be 10: it has to come from Score and
                // the store alone.
                f.module.Score = c.score;
                acceptHighScore(f.module, f.host, c.holder);
                // The caption shows the best that is stored.
                ASSERT_FALSE(f.host.captions.empty());
                EXPECT_EQ(f.host.captions.back(),
                          std::string("Zonkball High Score by ") + c.savedHolder + " - " + c.savedScore);
            }
            EXPECT_EQ(s["Pingolo/Highscore"], c.savedScore);
            // The holder's key may be missing when only a score was stored, so its absence is read
            // as the default name.
            EXPECT_EQ(s.count("Pingolo/Highscorer") ? s["Pingolo/Highscorer"] : "Tumblewick", c.savedHolder);
            // What the run holds must follow the store too: after Ann's 100 meets a stored 44650,
            // memory also says 44650.
            EXPECT_EQ(doubleText(f.module.Highscore), c.savedScore);
            EXPECT_EQ(f.module.Highscorer, c.savedHolder);
        }
    }
}

TEST_F(GameTest, DropBringsTheNextPuck) {
    f.play();
    puckMeetsArse();
    runToEnd(b, b.Timer1_Timer());
    ASSERT_TRUE(b.cmdDrop.Visible);
    EXPECT_EQ(b.Lives, 2);
    f.host.clearRecords();
    b.cmdDrop_Click();
    EXPECT_TRUE(b.shapePuck.Visible);
    EXPECT_FALSE(b.cmdDrop.Visible);
    EXPECT_TRUE(b.PuckInPlay);
    EXPECT_EQ(b.shapePuck.Top, 0);
    EXPECT_EQ(f.host.cues, Strings{"drop.wav"});
}

TEST_F(GameTest, NewGameLeavesTheAttractStateWithTheTimerOff) {
    f.play();
    f.module.Score = 7000;
    b.Level = 4;
    f.host.clearRecords();
    b.ResetGame();
    EXPECT_FALSE(b.Timer1.Enabled);
    EXPECT_TRUE(f.module.GameOver);
    EXPECT_TRUE(b.cmdPlay.Visible);
    EXPECT_FALSE(b.shapePuck.Visible);
    EXPECT_EQ(f.host.cues, Strings{"begin.wav"});
    runToEnd(b, b.Timer1_Timer());  // the next tick, once the timer runs again
    EXPECT_EQ(f.panel.lblScore, "0");
    EXPECT_EQ(f.panel.lblLevel, "1");
    EXPECT_EQ(f.panel.lblLives, "2");
}

TEST_F(GameTest, StoredSettingsAreReadAtCreationAndBadOnesGiveTheDefault) {
    BoardFixture g;  // a second board, over a store with values in it
    FakeHost& host = g.host;
    // The store must be filled before Form_Load, which reads it. Each key falls back by itself:
    // "oops" gives Left its default of 100 while its neighbours keep their stored values.
    host.settings = {{"Pingolo/Top", "450"},        {"Pingolo/Left", "oops"},  {"Pingolo/Height", "5000"},
                     {"Pingolo/Width", "6000.5"},   {"Pingolo/Windowstate", "2"}, {"Pingolo/Highscore", "98765"},
                     {"Pingolo/Highscorer", " Zoë  "}};
    // Two draws, one for the height of each pod in the level set-up.
    host.script({0.5f, 0.5f});
    g.board.Form_Load();
    EXPECT_EQ(g.board.placement.Top, 450);
    EXPECT_EQ(g.board.placement.Left, 100);
    EXPECT_EQ(g.board.placement.Height, 5000);
    EXPECT_EQ(g.board.placement.Width, 6000.5f);
    EXPECT_EQ(g.board.placement.WindowState, 2);
    EXPECT_EQ(g.module.Highscore, 98765);
    // The name is kept exactly as stored, with its outer spaces and its non-ASCII letter.
    EXPECT_EQ(g.module.Highscorer, " Zoë  ");
    EXPECT_EQ(host.captions.back(), "Zonkball High Score by  Zoë   - 98765");
}

TEST_F(GameTest, ClosingStoresTheNormalPlacementAndTheHighScore) {
    struct Case {
        std::int16_t state;
        const char* top;
    };
    // In state 0 the current placement is stored, in state 2 the last normal one: Top is 450 in
    // the first case and 300 in the second. The state stored is the current one in both.
    for (Case c : {Case{0, "450"}, Case{2, "300"}}) {
        SCOPED_TRACE(c.state);
        b.placement = WindowPlacement{120, 300, 11925, 9060, 0};
        b.Form_Resize();  // records the normal placement
        // No resize follows, so the normal record still holds the first placement and the two
        // sources can be told apart.
        b.placement = WindowPlacement{0, 450, 20000, 15000, c.state};
        f.module.Highscore = 4500;
        f.module.Highscorer = "Tumblewick";
        b.Form_QueryUnload();
        EXPECT_FALSE(f.module.BoardLoaded);
        auto& s = f.host.settings;
        EXPECT_EQ(s["Pingolo/Top"], c.top);
        EXPECT_EQ(s["Pingolo/Left"], c.state == 0 ? "0" : "120");
        EXPECT_EQ(s["Pingolo/Width"], c.state == 0 ? "20000" : "11925");
        EXPECT_EQ(s["Pingolo/Height"], c.state == 0 ? "15000" : "9060");
        EXPECT_EQ(s["Pingolo/Windowstate"], c.state == 0 ? "0" : "2");
        EXPECT_EQ(s["Pingolo/Highscore"], "4500");
        EXPECT_EQ(s["Pingolo/Highscorer"], "Tumblewick");
    }
}

TEST_F(GameTest, ClosingWithoutEverBeingNormalStoresZeros) {
    // Only the state changes, so this resize records nothing and the normal placement keeps its
    // initial zeros.
    b.placement.WindowState = 2;
    b.Form_Resize();
    b.Form_QueryUnload();
    for (const char* key : {"Pingolo/Top", "Pingolo/Left", "Pingolo/Height", "Pingolo/Width"})
        EXPECT_EQ(f.host.settings[key], "0") << key;
}

// ---- Layout ------------------------------------------------------------------

TEST(Layout, TheDesignedBoardPlacesButtonsAndLabelAtTheCentre) {
    BoardFixture f;
    Board& b = f.board;
    b.Form_Resize();
    EXPECT_FLOAT_EQ(b.cmdPlay.Left, 325);
    EXPECT_FLOAT_EQ(b.cmdPlay.Top, 281.5f);
    EXPECT_FLOAT_EQ(b.cmdDrop.Left, 325);
    EXPECT_FLOAT_EQ(b.cmdDrop.Top, 281.5f);
    EXPECT_FLOAT_EQ(b.Label7.Left, 313);
    EXPECT_FLOAT_EQ(b.Label7.Top, 238.5f);
    // The board's height less 12.5: 604 - 12.5 = 591.5.
    EXPECT_FLOAT_EQ(b.CatfishY, 591.5f);
    EXPECT_EQ(f.host.clears, 1);
}

TEST(Layout, ANarrowBoardPutsTheButtonPartlyOutside) {
    BoardFixture f;
    f.board.extents.ScaleWidth = 100;
    f.board.extents.ScaleHeight = 300;
    f.board.Form_Resize();
    // Half the width less half the button, 50 - 72.5 = -22.5. The result is not held at 0.
    EXPECT_FLOAT_EQ(f.board.cmdPlay.Left, -22.5f);
    EXPECT_FLOAT_EQ(f.board.CatfishY, 287.5f);
}

TEST(Layout, OnlyANormalResizeRecordsThePlacement) {
    BoardFixture f;
    Board& b = f.board;
    b.placement = WindowPlacement{100, 400, 12000, 9000, 0};
    b.Form_Resize();
    // This has to come second: a resize in state 2 that did record would overwrite the values
    // checked below.
    b.placement = WindowPlacement{0, 0, 20000, 16000, 2};
    b.Form_Resize();
    EXPECT_EQ(b.NormalLeft, 100);
    EXPECT_EQ(b.NormalTop, 400);
    EXPECT_EQ(b.NormalWidth, 12000);
    EXPECT_EQ(b.NormalHeight, 9000);
}

}  // namespace
}  // namespace zonkball::testing
