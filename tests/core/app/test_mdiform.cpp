// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's rules: placement, the minimum size, the children's
// layout, pausing while minimised, and "New Game".
#include <gtest/gtest.h>

#include "app/MdiForm.h"
#include "play/BoardState.h"
#include "play/Game.h"
#include "support/FakeHost.h"

namespace zonkball::testing {
namespace {

// The tests play the part of the real window: they write a placement, then call MDIForm_Resize as
// a window event would. The board fixture is declared before the form because the form is built
// from its board, host and module.
class MdiTest : public ::testing::Test {
protected:
    MdiTest() { f.host.afterScript = RandomSource(3); }
    // Loads the main window over the fake store, then lays it out.
    void load() {
        mdi.MDIForm_Load();
        mdi.MDIForm_Resize();
    }
    BoardFixture f;
    MdiForm mdi{f.board, f.host, f.module};
};

TEST_F(MdiTest, AFirstRunOpensAtTheDefaultPlacement) {
    load();
    EXPECT_EQ(mdi.placement.Left, 300);
    EXPECT_EQ(mdi.placement.Top, 300);
    EXPECT_EQ(mdi.placement.Width, 7000);
    EXPECT_EQ(mdi.placement.Height, 6000);
    EXPECT_EQ(mdi.placement.WindowState, 0);
}

TEST_F(MdiTest, TheStoredStateOpensNormalOrMaximised) {
    // Only a stored 2 is taken over. A stored 1, the minimised state, opens normal, and so do
    // numbers that are no window state and text that is no number.
    const std::pair<const char*, std::int16_t> cases[] = {{"0", 0}, {"1", 0}, {"2", 2}, {"7", 0}, {"300", 0}, {"x", 0}};
    for (auto [stored, opened] : cases) {
        f.host.settings["MDI/Windowstate"] = stored;
        mdi.MDIForm_Load();
        EXPECT_EQ(mdi.placement.WindowState, opened) << stored;
    }
}

TEST_F(MdiTest, StoredPlacementsReadBackAndBadOnesGiveTheDefaults) {
    // Each value is judged by itself, so a bad one does not spoil its neighbours. A negative
    // position is valid, 1e39 is more than a float can hold (about 3.4e38), and a decimal comma is
    // read like a point. 9000.5 has an exact float value, so it can be compared for equality.
    f.host.settings = {{"MDI/Top", "-450"}, {"MDI/Left", "twelve"}, {"MDI/Width", "1e39"}, {"MDI/Height", "9000,5"}};
    mdi.MDIForm_Load();
    EXPECT_EQ(mdi.placement.Top, -450);
    EXPECT_EQ(mdi.placement.Left, 300);
    EXPECT_EQ(mdi.placement.Width, 7000);   // beyond a single
    EXPECT_EQ(mdi.placement.Height, 9000.5f);  // written under a comma locale
}

TEST_F(MdiTest, ANormalWindowIsNeverSmallerThanTheMinimum) {
    // Both sides are too small and each is raised to its own minimum: 4000 to 6000 and 3000 to
    // 5000.
    mdi.placement = WindowPlacement{0, 0, 4000, 3000, 0};
    mdi.MDIForm_Resize();
    EXPECT_EQ(mdi.placement.Width, 6000);
    EXPECT_EQ(mdi.placement.Height, 5000);
    mdi.placement = WindowPlacement{0, 0, 4000, 3000, 2};  // not while maximised
    mdi.MDIForm_Resize();
    EXPECT_EQ(mdi.placement.Width, 4000);
}

TEST_F(MdiTest, TheChildrenFollowTheWindowsSize) {
    struct Case {
        float w, h;
        std::int16_t state;
        float score, boardW, boardH;
    };
    // The panel is 500 narrower than the window, the board 380 narrower and 1300 lower: 7000 by
    // 6000 gives 6500 for the panel and 6620 by 4700 for the board. In the last row the board
    // would come to -80 by -300 and is held at 2 by 2, while the panel's width is allowed to go
    // negative. That row is maximised, since the minimum size would otherwise enlarge the window
    // first.
    const Case cases[] = {
        {7000, 6000, 0, 6500, 6620, 4700},
        {12000, 9000, 2, 11500, 11620, 7700},
        {300, 1000, 2, -200, 2, 2},  // squeezed: the board keeps 2 twips
    };
    for (const Case& c : cases) {
        mdi.placement = WindowPlacement{10, 10, c.w, c.h, c.state};
        mdi.MDIForm_Resize();
        EXPECT_EQ(mdi.ScoreWidth, c.score);
        EXPECT_EQ(mdi.boardPlacement.Left, 100);
        EXPECT_EQ(mdi.boardPlacement.Top, 400);
        EXPECT_EQ(mdi.boardPlacement.Width, c.boardW);
        EXPECT_EQ(mdi.boardPlacement.Height, c.boardH);
    }
}

TEST_F(MdiTest, MinimisingStopsTheGameAndAnyOtherResizeStartsIt) {
    load();
    // Writing the state changes nothing by itself; the timer is switched in the resize call that
    // follows.
    mdi.placement.WindowState = 1;
    mdi.MDIForm_Resize();
    EXPECT_FALSE(f.board.Timer1.Enabled);
    mdi.placement.WindowState = 0;
    mdi.MDIForm_Resize();
    EXPECT_TRUE(f.board.Timer1.Enabled);  // also in the attract state
}

TEST_F(MdiTest, ClosingStoresTheLastNormalPlacementAndTheState) {
    struct Case {
        std::int16_t state;
        const char* stored;
    };
    for (Case c : {Case{2, "2"}, Case{1, "1"}, Case{0, "0"}}) {
        // This resize in the normal state is what makes the form remember 450, 300, 9000 and 7000
        // as the normal placement.
        mdi.placement = WindowPlacement{450, 300, 9000, 7000, 0};
        mdi.MDIForm_Resize();
        // No resize follows this change, so closing must look at the current placement itself. In
        // state 0 it stores these new numbers; in states 1 and 2 it stores the remembered ones,
        // because a maximised or minimised size is of no use as a normal one.
        mdi.placement = WindowPlacement{0, 0, 19200, 15360, c.state};
        mdi.MDIForm_QueryUnload();
        auto& s = f.host.settings;
        const bool normal = c.state == 0;
        EXPECT_EQ(s["MDI/Windowstate"], c.stored);
        EXPECT_EQ(s["MDI/Left"], normal ? "0" : "450");
        EXPECT_EQ(s["MDI/Top"], normal ? "0" : "300");
        EXPECT_EQ(s["MDI/Width"], normal ? "19200" : "9000");
        EXPECT_EQ(s["MDI/Height"], normal ? "15360" : "7000");
    }
    // The next start: a stored 2 opens maximised, a stored 1 normal.
    f.host.settings["MDI/Windowstate"] = "2";
    mdi.MDIForm_Load();
    EXPECT_EQ(mdi.placement.WindowState, 2);
    // The width stored by the loop's last case, which closed in the normal state.
    EXPECT_EQ(mdi.placement.Width, 19200);
}

TEST_F(MdiTest, NeverNormalInThisRunItKeepsThePlacementItHas) {
    f.host.settings["MDI/Windowstate"] = "2";
    mdi.MDIForm_Load();
    // Loading gave the default width of 7000, yet 19200 is what gets saved: loaded values do not
    // count as a normal placement seen in this run, and without one the current placement is
    // stored.
    mdi.placement = WindowPlacement{0, 0, 19200, 15360, 2};
    mdi.MDIForm_Resize();
    mdi.SaveMDISettings();
    EXPECT_EQ(f.host.settings["MDI/Width"], "19200");  // readable next time
}

TEST_F(MdiTest, FullScreenIsNeverStoredAsThePlacement) {
    // Entered from a normal window and from a maximised one; the window
    // reports full screen as a state other than normal (2).
    struct Case {
        std::int16_t before;
        const char* left;
        const char* width;
    };
    for (Case c : {Case{0, "450", "9000"}, Case{2, "450", "9000"}}) {
        SCOPED_TRACE(c.before);
        // A form of its own for each case, so that no placement remembered in the first can leak
        // into the second. The settings are shared, but each close writes them anew.
        MdiForm m(f.board, f.host, f.module);
        m.placement = WindowPlacement{450, 300, 9000, 7000, 0};
        m.MDIForm_Resize();
        if (c.before == 2) {
            m.placement = WindowPlacement{0, 0, 15360, 11000, 2};
            m.MDIForm_Resize();
        }
        // Called while the placement still describes the window as it was; the next line
        // overwrites it with the full-screen size.
        m.enterFullScreen();
        m.placement = WindowPlacement{0, 0, 15360, 11520, 2};
        m.MDIForm_Resize();
        EXPECT_EQ(m.boardPlacement.Width, 15360 - 380);  // laid out as for any size
        // Full screen arrives as state 2, so this resize must leave the remembered normal width
        // alone.
        EXPECT_EQ(m.NormalWidth, 9000);

        // Closed full screen: the state and placement from before.
        m.MDIForm_QueryUnload();
        auto& s = f.host.settings;
        EXPECT_EQ(s["MDI/Windowstate"], c.before == 2 ? "2" : "0");
        EXPECT_EQ(s["MDI/Left"], c.left);
        EXPECT_EQ(s["MDI/Width"], c.width);
        EXPECT_EQ(s["MDI/Height"], "7000");

        // Left again: back to what it was.
        m.placement = WindowPlacement{0, 0, 15360, 11520, 2};
        // Set by hand, so that leaving is tested from full screen whatever the close above did
        // with the flag.
        m.fullScreen = true;
        const WindowPlacement back = m.leaveFullScreen();
        EXPECT_FALSE(m.fullScreen);
        EXPECT_EQ(back.WindowState, c.before);
        EXPECT_EQ(back.Width, c.before == 2 ? 15360 : 9000);
    }
}

TEST_F(MdiTest, NewGameAsksOnlyWhileAGameIsInProgress) {
    f.play();
    f.module.Score = 4000;
    f.host.answer = false;
    runToEnd(f.board, mdi.mnuNewGame_Click());
    EXPECT_EQ(f.host.cues, std::vector<std::string>{"catfish.wav"});
    EXPECT_EQ(f.host.questions, std::vector<std::string>{"Chickening out of the current game?"});
    EXPECT_EQ(f.module.Score, 4000);  // No: untouched
    EXPECT_FALSE(f.module.GameOver);
    EXPECT_TRUE(f.board.Timer1.Enabled);

    f.host.answer = true;
    runToEnd(f.board, mdi.mnuNewGame_Click());
    EXPECT_TRUE(f.module.GameOver);
    EXPECT_EQ(f.module.Score, 0);
    EXPECT_FALSE(f.board.Timer1.Enabled);

    // In the attract state: no question, no catfish.
    f.host.clearRecords();
    f.host.questions.clear();
    runToEnd(f.board, mdi.mnuNewGame_Click());
    EXPECT_TRUE(f.host.questions.empty());
    EXPECT_EQ(f.host.cues, std::vector<std::string>{"begin.wav"});
}

TEST(NewGameQuestion, TheGameWaitsForTheAnswerAndANoGoesOnWhereItStood) {
    // The timer goes on falling due while the question is open. Since the
    // mend its ticks are refused, so the game stands as it stood; the first
    // rules ran them (and a recording of that time replays so).
    for (const int version : {Rules::Oldest, Rules::Newest}) {
        SCOPED_TRACE(version);
        BoardFixture f;
        f.host.afterScript = RandomSource(11);
        Game game(f.host, f.module, f.panel);
        game.board.rules.version = version;
        game.board.Form_Load();
        ASSERT_TRUE(game.apply(GameEvent::play()));
        for (int i = 0; i < 20; ++i) game.apply(GameEvent::tick());

        // The question is a wait of the game's: the answer is an event.
        ASSERT_TRUE(game.apply(GameEvent::newGame()));
        ASSERT_TRUE(game.waiting());
        ASSERT_EQ(game.wait().kind, WaitKind::Answer);
        EXPECT_STREQ(game.wait().question, "Chickening out of the current game?");
        EXPECT_FALSE(game.apply(GameEvent::enteredName("nobody asked")));  // nothing else ends it
        const std::string asked = stateText(game.board, game.module, game.panel);
        int ticksRun = 0;
        for (int i = 0; i < 30; ++i) {
            ticksRun += game.apply(GameEvent::tick());
            // A puck lost in one of them: its explosion's pauses end before the answer can come.
            while (game.wait().kind == WaitKind::Events) {
                f.host.clock += 0.001;
                game.resume();
            }
        }
        ASSERT_TRUE(game.apply(GameEvent::answer(false)));
        EXPECT_FALSE(game.waiting());
        EXPECT_FALSE(game.apply(GameEvent::answer(true)));  // answered once
        const std::string answered = stateText(game.board, game.module, game.panel);
        if (version == Rules::Oldest) {
            EXPECT_EQ(ticksRun, 30);
            EXPECT_NE(answered, asked);
        } else {
            EXPECT_EQ(ticksRun, 0);
            EXPECT_EQ(answered, asked);
        }
        EXPECT_FALSE(game.module.GameOver);
        EXPECT_TRUE(game.apply(GameEvent::tick()));  // and after the No it goes on
    }
}

TEST_F(MdiTest, TheCaptionShowsTheHighScoreAndItsHolder) {
    f.module.Highscore = 500;
    f.module.Highscorer = "Tumblewick";
    EXPECT_EQ(highScoreCaption(f.module), "Zonkball High Score by Tumblewick - 500");
    // Seven digits are still written plainly, with neither grouping nor an exponent.
    f.module.Highscore = 1234567;
    EXPECT_EQ(highScoreCaption(f.module), "Zonkball High Score by Tumblewick - 1234567");
}

}  // namespace
}  // namespace zonkball::testing
