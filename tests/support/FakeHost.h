// SPDX-License-Identifier: GPL-3.0-or-later
// A host for the board's rules in tests: random draws come from a script,
// the clock is a number the test moves, and every paint, clear and cue is
// recorded in order.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/BoardHost.h"
#include "base/Module.h"
#include "base/RandomSource.h"
#include "board/Board.h"

namespace zonkball::testing {

struct Paint {
    PictureId picture;
    float x, y;
    friend bool operator==(const Paint&, const Paint&) = default;
};

class FakeHost : public BoardHost {
public:
    void PaintPicture(PictureRef picture, float x, float y) override;
    void Cls() override;
    void SetBackColor(Colour colour) override;
    void PlaySound(const std::string& fileName) override;
    // The next scripted value; a draw past the end of the script fails the test.
    float Rnd() override;
    void Randomize() override { ++randomizes; }
    double Timer() override { return clock; }
    std::string GetSetting(const char* section, const char* key, const std::string& defaultValue) override;
    void SaveSetting(const char* section, const char* key, const std::string& value) override;
    // Records the caption as the main window would show it.
    void ShowHighScoreCaption() override;
    // Records the finished game's score and level.
    void gameFinished(double score, std::int16_t level) override { finishedGames.push_back({score, level}); }

    // Appends values for the coming draws.
    void script(std::initializer_list<float> values) { rnd.insert(rnd.end(), values); }
    void clearRecords() {
        paints.clear();
        cues.clear();
        clears = 0;
        backColors.clear();
        log.clear();
    }

    std::deque<float> rnd;
    // Once set, draws past the script come from this source instead of failing.
    std::optional<RandomSource> afterScript;
    int draws = 0;
    double clock = 0;
    // What runToEnd does in each of the explosion's pauses: counts it, keeps
    // its end, moves the clock on, runs onPause.
    double clockStepPerPause = 0.001;
    std::vector<double> pauseEnds;  // the `until` of every pause
    std::function<void()> onPause;

    std::vector<Paint> paints;  // empty picture slots are never recorded
    std::vector<PictureRef> emptyPaints;
    std::vector<std::string> cues;
    std::vector<Colour> backColors;
    int clears = 0;
    std::map<std::string, std::string> settings;  // "Section/Key" -> text
    ModuleState* module = nullptr;                 // for the captions
    std::vector<std::string> captions;
    std::vector<std::string> questions;
    // A question: recorded (and logged), onQuestion runs while it is open,
    // then `answer` is given.
    bool answer = true;
    std::function<void()> onQuestion;
    // The high-score entry: counted (and logged), onHighscoreDialog runs as
    // the entry, if set.
    int highscoreDialogs = 0;
    std::vector<std::pair<double, std::int16_t>> finishedGames;
    std::function<void()> onHighscoreDialog;
    // Paints, clears and cues in the order they happened: "paint imgClub",
    // "cls", "cue drop.wav".
    std::vector<std::string> log;
    int randomizes = 0;
    int pauses = 0;
};

// Runs a procedure of the rules to its end, answering each of its waits as
// the board's FakeHost says, as the program's windows would answer them
// (with another host: the pauses end on its clock, a question is answered
// Yes, the entry takes no name).
void runToEnd(Board& board, Procedure procedure);

// The next tick loses the puck to a lone arse right on it.
void loseThePuckAtTheNextTick(Board& board);

// A board with its host, module state and panel, created as the window
// creates it (Form_Load), with the random draws it needs scripted.
struct BoardFixture {
    FakeHost host;
    ModuleState module;
    ScorePanel panel;
    Board board{host, module, panel};

    BoardFixture();
    // Clicks Play, with the draws of the six speeds, the drop and the level set-up given.
    void play();
    // Starts a game and drops a puck at once, with all of its draws given.
    void startAndDrop();
    // Puts the puck at rest at (left, top), 8 x 8, visible, with zero speed.
    void placePuck(float left, float top, double xMove = 0, double yMove = 0);
    // Puts jester mine `slot` right on the record, live.
    void mineOn(const SpriteRecord& rec, int slot = 0);
    // Every arse of both tables, the Queen and the Knight dead and far from (x, y).
    void clearArses();
    // Moves the paddle as a mouse move to (x, y) would.
    void movePaddle(float x, float y) { board.Form_MouseMove(0, 0, x, y); }
    // One tick, run to its end.
    void tick() { runToEnd(board, board.Timer1_Timer()); }
};

// A game just started with Play, every arse cleared away and the random draws
// taken from a seeded source: where most tests of the rules start.
class GameInPlay : public ::testing::Test {
protected:
    void SetUp() override {
        f.host.afterScript = RandomSource(7);
        f.play();
        f.clearArses();
    }
    BoardFixture f;
    Board& b = f.board;
};

}  // namespace zonkball::testing
