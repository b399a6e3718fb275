// SPDX-License-Identifier: GPL-3.0-or-later
// The player's pause: only a game in progress stands still, the timer's own
// switch is left to its owners, and the click that takes the game up again
// drops nothing.
#include <gtest/gtest.h>

#include "app/MdiForm.h"
#include "play/BoardState.h"
#include "play/Game.h"
#include "play/HeadlessHost.h"
#include "support/FakeHost.h"

namespace zonkball::testing {
namespace {

class PauseTest : public GameInPlay {};

TEST_F(PauseTest, OnlyAGameInProgressPauses) {
    struct Case {
        const char* state;
        std::function<void(BoardFixture&)> reach;
        bool pauses;
    };
    const Case cases[] = {
        {"attract", [](BoardFixture&) {}, false},
        {"in play", [](BoardFixture& g) { g.play(); }, true},
        {"awaiting drop",
         [](BoardFixture& g) {
             g.play();
             runToEnd(g.board, g.board.BlowUp(false));
         },
         true},
        {"game over",
         [](BoardFixture& g) {
             g.play();
             g.board.Lives = 0;
             runToEnd(g.board, g.board.Timer1_Timer());
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        BoardFixture g;
        g.host.afterScript = RandomSource(11);
        c.reach(g);
        g.board.pause();
        EXPECT_EQ(g.board.paused, c.pauses);
        EXPECT_EQ(g.board.lblPaused.Visible, c.pauses);
        EXPECT_EQ(g.board.timerRuns(), !c.pauses);
        g.board.resume();
        EXPECT_FALSE(g.board.paused);
        EXPECT_TRUE(g.board.timerRuns());
    }
}

// The timer runs only while Timer1.Enabled is set and paused is clear. Minimising and restoring
// change the first and the pause the second, so neither can undo the other.
TEST_F(PauseTest, PausedTheTimerHoldsOffThroughMinimiseAndRestore) {
    MdiForm mdi(b, f.host, f.module);
    mdi.placement = WindowPlacement{0, 0, 7000, 6000, 0};
    b.pause();
    EXPECT_TRUE(b.Timer1.Enabled);  // the timer's own switch is not the pause's
    EXPECT_FALSE(b.timerRuns());
    mdi.placement.WindowState = 1;
    mdi.MDIForm_Resize();
    EXPECT_FALSE(b.Timer1.Enabled);  // minimised, as ever
    mdi.placement.WindowState = 0;
    mdi.MDIForm_Resize();
    EXPECT_TRUE(b.Timer1.Enabled);
    EXPECT_TRUE(b.paused);  // still paused after the restore
    EXPECT_FALSE(b.timerRuns());
    b.resume();
    EXPECT_TRUE(b.timerRuns());
}

// Both clicks have the same arguments, so only the pause can make them differ. The first must
// return before it reaches the mine code; the unchanged draws count shows that nothing was drawn
// from the host on the way.
TEST_F(PauseTest, TheClickThatResumesDropsNoMineAndTheNextOneDoes) {
    b.pause();
    const int draws = f.host.draws;
    b.Form_MouseDown(1, 0, 200, 100);
    EXPECT_FALSE(b.paused);
    EXPECT_FALSE(b.lblPaused.Visible);
    for (const SpriteRecord& mine : b.Mines) EXPECT_FALSE(mine.Visible);
    EXPECT_EQ(f.host.draws, draws);
    b.Form_MouseDown(1, 0, 200, 100);
    EXPECT_TRUE(b.Mines[0].Visible);
}

TEST_F(PauseTest, PausedThePaddleStaysWhereItIs) {
    f.movePaddle(100, 300);
    b.pause();
    f.host.clearRecords();
    // A move during the pause is dropped whole: nothing is painted, and the stored pointer stays
    // at 100 rather than being saved for later. The paddle's top stays at 300 - 2 = 298 until a
    // move after the resume takes it to 200 - 2 = 198.
    f.movePaddle(400, 200);
    EXPECT_TRUE(f.host.paints.empty());
    EXPECT_EQ(b.MouseX, 100);
    EXPECT_EQ(b.PaddleDrawnY, 298);
    b.resume();
    f.movePaddle(400, 200);
    EXPECT_EQ(b.PaddleDrawnY, 198);
}

TEST(PausedGame, TicksWaitAndTheDropButtonTakesItUpAgain) {
    ModuleState module;
    ScorePanel panel;
    HeadlessHost host(module, 3);
    Game game(host, module, panel);
    Board& b = game.board;
    b.Form_Load();
    ASSERT_TRUE(game.apply(GameEvent::play()));
    runToEnd(b, b.BlowUp(false));  // the puck lost: Drop waits
    ASSERT_TRUE(b.cmdDrop.Visible);
    ASSERT_TRUE(game.apply(GameEvent::pause(true)));
    const std::uint8_t frame = b.FrameCounter;
    EXPECT_FALSE(game.apply(GameEvent::tick()));
    EXPECT_EQ(b.FrameCounter, frame);
    ASSERT_TRUE(game.apply(GameEvent::drop()));
    EXPECT_FALSE(b.paused);
    EXPECT_TRUE(b.shapePuck.Visible);
    EXPECT_TRUE(game.apply(GameEvent::tick()));
}

TEST(StillBoard, AResizeWhileTheTicksAreHeldShowsEverySpriteWhereItStands) {
    // Full screen and back while paused: the resize clears the surface and
    // no tick comes to paint the sprites again, so the resize paints them
    // where the models hold them, moving nothing and drawing nothing.
    BoardFixture f;
    f.host.afterScript = RandomSource(9);
    Game game(f.host, f.module, f.panel);
    Board& b = game.board;
    b.Form_Load();
    game.apply(GameEvent::resize(795, 604));  // as the window first shows it
    ASSERT_TRUE(game.apply(GameEvent::play()));
    game.apply(GameEvent::move(200, 250));
    for (int i = 0; i < 40; ++i) game.apply(GameEvent::tick());
    b.Mines[1].Visible = true;
    b.Mines[1].X = 120;
    b.Mines[1].Y = 60;
    b.Seeker[2].Visible = true;
    b.Seeker[2].X = 30;
    b.Seeker[2].Y = 40;
    ASSERT_TRUE(game.apply(GameEvent::pause(true)));
    const std::string before = stateText(b, f.module, f.panel);
    const int draws = f.host.draws;
    f.host.clearRecords();

    ASSERT_TRUE(game.apply(GameEvent::resize(795, 604)));
    ASSERT_FALSE(f.host.log.empty());
    EXPECT_EQ(f.host.log.front(), "cls");
    std::vector<Paint> wanted{{b.CatfishPicture.id, b.CatfishX, b.CatfishY},
                              {b.EnergypodPictures[(b.FrameCounter + 3) % 4].id, b.EnergypodX, b.EnergypodY},
                              {b.Mines[1].Picture.id, 120, 60}};
    for (const SpriteRecord& arse : b.Arse)
        if (arse.Visible) wanted.push_back({arse.Picture.id, arse.X, arse.Y});
    if (b.Pointspod.Visible) wanted.push_back({b.Pointspod.Picture.id, b.Pointspod.X, b.Pointspod.Y});
    wanted.push_back({b.Sidestopper.Picture.id, b.Sidestopper.X, b.Sidestopper.Y});
    wanted.push_back({b.PaddlePictures[b.PaddleDrawnImage].id, b.PaddleDrawnX, b.PaddleDrawnY});
    wanted.push_back({b.Seeker[2].Picture.id, 30, 40});
    EXPECT_EQ(f.host.paints, wanted);
    // A resize to the size it had moves nothing at all.
    EXPECT_EQ(f.host.draws, draws);
    EXPECT_TRUE(stateText(b, f.module, f.panel) == before);
}

// Ending the pause does not start the timer: ResetGame clears paused but leaves Timer1 disabled,
// so a check of paused alone would not show whether ticks run.
TEST_F(PauseTest, NewGameEndsThePause) {
    b.pause();
    b.ResetGame();
    EXPECT_FALSE(b.paused);
    EXPECT_FALSE(b.lblPaused.Visible);
    EXPECT_FALSE(b.Timer1.Enabled);  // New Game's own stop stands
}

TEST_F(PauseTest, PausedShowsAboveTheButtonsAndLeavesTheGameOverMessageAlone) {
    // A copy taken before the pause, to show at the end that the pause uses its own label and
    // leaves Label7 as it was.
    const ControlBox label7 = b.Label7;
    b.pause();
    // Centred, 10 px above the Play button, where the game over's message would stand.
    EXPECT_FLOAT_EQ(b.lblPaused.Left, (795 - b.lblPaused.Width) / 2);
    EXPECT_FLOAT_EQ(b.lblPaused.Top, b.cmdPlay.Top - b.lblPaused.Height - 10);
    EXPECT_EQ(b.lblPaused.Caption, "Paused");
    // A resize while paused keeps it centred.
    b.extents = BoardExtents{0, 0, 400, 300};
    b.Form_Resize();
    EXPECT_FLOAT_EQ(b.lblPaused.Left, (400 - b.lblPaused.Width) / 2);
    // Measured from the button's place after the resize, so the label has to be laid out again
    // whenever the button moves.
    EXPECT_FLOAT_EQ(b.lblPaused.Top, b.cmdPlay.Top - b.lblPaused.Height - 10);
    EXPECT_EQ(b.Label7.Caption, label7.Caption);
    EXPECT_EQ(b.Label7.Visible, label7.Visible);
    EXPECT_EQ(b.Label7.Width, label7.Width);
}

}  // namespace
}  // namespace zonkball::testing
