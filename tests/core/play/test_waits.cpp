// SPDX-License-Identifier: GPL-3.0-or-later
// The rules' waits as the game's events: a tick stands still in its
// explosion's pauses while other events come, a question asked inside a
// pause is answered first, the high-score entry ends with a name, and all
// of it is recorded in the order it happened.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "base/Waits.h"
#include "play/Game.h"
#include "play/HeadlessHost.h"
#include "play/Recorder.h"
#include "support/FakeHost.h"

namespace zonkball::testing {
namespace {

struct Lines : RecordingSink {
    std::string text;
    void beginGame() override {}
    void write(const char* data, std::size_t size) override { text.append(data, size); }
    void endGame(const GameSummary&) override {}
    // The "ev" of every line after the header, the clock's left out.
    std::vector<std::string> events() const {
        std::vector<std::string> names;
        std::istringstream in(text);
        std::string line;
        std::getline(in, line);  // the header
        while (std::getline(in, line)) {
            const std::size_t at = line.find("\"ev\":\"");
            if (at == std::string::npos) continue;
            const std::string name = line.substr(at + 6, line.find('"', at + 6) - at - 6);
            if (name != "clock") names.push_back(name);
        }
        return names;
    }
};

class GameWaits : public ::testing::Test {
protected:
    void SetUp() override {
        game.board.Form_Load();
        game.board.extents.ScaleWidth = 795;
        game.board.extents.ScaleHeight = 604;
        game.board.Form_Resize();
        game.setRecorder(&recorder);
        host.setRecorder(&recorder);
        game.onTickEnded = [this] { ++ticksEnded; };
        ASSERT_TRUE(game.apply(GameEvent::play()));
    }

    ModuleState module;
    ScorePanel panel;
    HeadlessHost host{module, 5};
    Game game{host, module, panel};
    Lines lines;
    Recorder recorder{lines};
    int ticksEnded = 0;
};

TEST_F(GameWaits, AnExplosionStandsStillWhileEventsComeAndAQuestionInsideItIsAnsweredFirst) {
    loseThePuckAtTheNextTick(game.board);
    ASSERT_TRUE(game.apply(GameEvent::tick()));
    ASSERT_TRUE(game.waiting());
    EXPECT_EQ(game.wait().kind, WaitKind::Events);
    EXPECT_TRUE(game.inTick());
    EXPECT_EQ(ticksEnded, 0);
    EXPECT_TRUE(game.board.PuckBlownUp);

    // Inside the pause: another tick is refused, the pointer moves the paddle.
    EXPECT_FALSE(game.apply(GameEvent::tick()));
    ASSERT_TRUE(game.apply(GameEvent::move(300, 400)));
    EXPECT_FLOAT_EQ(game.board.MouseX, 300);

    // New Game's question comes in front of the pause: only its answer ends it.
    ASSERT_TRUE(game.apply(GameEvent::newGame()));
    ASSERT_EQ(game.wait().kind, WaitKind::Answer);
    EXPECT_FALSE(game.apply(GameEvent::enteredName("nobody")));
    const std::uint64_t question = game.wait().serial;
    ASSERT_TRUE(game.apply(GameEvent::answer(false)));
    ASSERT_TRUE(game.waiting());
    EXPECT_EQ(game.wait().kind, WaitKind::Events);  // the pause again, the game as it stood
    EXPECT_NE(game.wait().serial, question);
    EXPECT_FALSE(module.GameOver);

    // The pauses end on the clock (the headless one moves at every reading).
    int resumes = 0;
    while (game.waiting() && resumes < 1000) resumes += game.resume();
    EXPECT_FALSE(game.waiting());
    EXPECT_FALSE(game.inTick());
    EXPECT_EQ(ticksEnded, 1);
    EXPECT_TRUE(game.board.cmdDrop.Visible);  // the next puck is offered
    EXPECT_FALSE(game.resume());              // nothing waits

    recorder.flush();
    EXPECT_EQ(lines.events(), (std::vector<std::string>{"play", "tick", "move", "newgame", "answer"}));
}

TEST_F(GameWaits, TheHighScoreEntryEndsWithTheNameAndIsRecordedAsItLeftTheBest) {
    module.Highscore = 100;
    module.Score = 5000;
    game.board.Lives = 0;  // the last puck is gone: the next tick ends the game
    ASSERT_TRUE(game.apply(GameEvent::tick()));
    ASSERT_TRUE(game.waiting());
    ASSERT_EQ(game.wait().kind, WaitKind::Name);
    EXPECT_TRUE(module.GameOver);
    EXPECT_FALSE(game.apply(GameEvent::answer(true)));
    ASSERT_TRUE(game.apply(GameEvent::enteredName("Ada")));
    EXPECT_FALSE(game.waiting());
    EXPECT_EQ(ticksEnded, 1);
    EXPECT_EQ(module.Highscorer, "Ada");
    EXPECT_EQ(module.Highscore, 5000);
    EXPECT_NE(lines.text.find("{\"ev\":\"name\",\"name\":\"Ada\",\"best\":5000}\n"), std::string::npos) << lines.text;
}

TEST(Frames, AFrameHandedBackOutOfTurnIsGivenUpWithTheOnesAboveIt) {
    void* a = frames::allocate(100);
    void* b = frames::allocate(200);
    void* c = frames::allocate(50);
    frames::release(b);  // out of turn: kept until c goes
    void* d = frames::allocate(10);
    EXPECT_GT(d, c);
    frames::release(d);
    frames::release(c);  // c, and b below it
    void* e = frames::allocate(300);
    EXPECT_EQ(e, b);
    void* huge = frames::allocate(std::size_t(1) << 20);  // more than the block: the heap's
    static_cast<char*>(huge)[(std::size_t(1) << 20) - 1] = 1;
    frames::release(huge);
    frames::release(e);
    frames::release(a);
    EXPECT_EQ(frames::allocate(8), a);  // all handed back: the block is empty again
    frames::release(a);
}

}  // namespace
}  // namespace zonkball::testing
