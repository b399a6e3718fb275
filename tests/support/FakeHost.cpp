// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakeHost.h"

#include <gtest/gtest.h>

namespace zonkball::testing {

// An empty picture goes into its own list and returns before infoOf is asked for a name, so paints
// and the log hold only pictures that have an id.
void FakeHost::PaintPicture(PictureRef picture, float x, float y) {
    if (!picture) {
        emptyPaints.push_back(picture);
        return;
    }
    paints.push_back(Paint{picture.id, x, y});
    log.push_back(std::string("paint ") + infoOf(picture.id).name);
}

void FakeHost::Cls() {
    ++clears;
    log.push_back("cls");
}

// A new back colour also counts as a clear and logs the same "cls" as Cls, so only backColors
// tells the two apart.
void FakeHost::SetBackColor(Colour colour) {
    backColors.push_back(colour);
    ++clears;
    log.push_back("cls");
}

void FakeHost::PlaySound(const std::string& fileName) {
    cues.push_back(fileName);
    log.push_back("cue " + fileName);
}

// Scripted values go first, front to back; afterScript takes over only once they run out. With
// neither, the test fails but the caller still gets 0 and runs on. The count includes every draw,
// whatever its source.
float FakeHost::Rnd() {
    ++draws;
    if (rnd.empty() && afterScript) return afterScript->next();
    if (rnd.empty()) {
        ADD_FAILURE() << "unscripted random draw #" << draws;
        return 0;
    }
    const float value = rnd.front();
    rnd.pop_front();
    return value;
}

// Section and key are joined as "section/key", the same form SaveSetting writes; the two must stay
// alike or saved values are not found.
std::string FakeHost::GetSetting(const char* section, const char* key, const std::string& defaultValue) {
    auto it = settings.find(std::string(section) + "/" + key);
    return it == settings.end() ? defaultValue : it->second;
}

void FakeHost::SaveSetting(const char* section, const char* key, const std::string& value) {
    settings[std::string(section) + "/" + key] = value;
}

// Each call adds one entry, an empty one when no module is set, so the list's size counts the
// calls.
void FakeHost::ShowHighScoreCaption() {
    captions.push_back(module ? highScoreCaption(*module) : std::string());
}

// Runs a procedure to its end by answering its waits at once. Only waits above the count taken at
// the start are resumed: with one already open, the loop stops when one is left, and the caller's
// own wait stays.
void runToEnd(Board& board, Procedure procedure) {
    Waits& waits = board.waits;
    const std::size_t below = waits.open();
    constexpr int Ours = -1;
    if (waits.begin(std::move(procedure), Ours)) return;
    auto* fake = dynamic_cast<FakeHost*>(&board.host);
    if (!fake) {
        // Another host: the pauses end on its own clock, questions are
        // answered Yes and the entry takes no name.
        while (waits.open() > below) waits.resume(true);
        return;
    }
    FakeHost& host = *fake;
    while (waits.open() > below) {
        const Wait& wait = waits.current();
        switch (wait.kind) {
        case WaitKind::Events:
            ++host.pauses;
            host.pauseEnds.push_back(wait.until);
            // The clock moves before the hook runs, so onPause sees the time after the pause while
            // the procedure is still waiting.
            host.clock += host.clockStepPerPause;
            if (host.onPause) host.onPause();
            waits.resume();
            break;
        case WaitKind::Answer:
            host.questions.push_back(wait.question);
            host.log.push_back(std::string("ask ") + wait.question);
            if (host.onQuestion) host.onQuestion();
            // The answer is read after onQuestion, so the hook can still choose the reply to this
            // very question.
            waits.resume(host.answer);
            break;
        case WaitKind::Name:
            ++host.highscoreDialogs;
            host.log.push_back("highscore dialog");
            if (host.onHighscoreDialog) host.onHighscoreDialog();
            waits.resume();
            break;
        }
    }
}

// Leaves Arse[0] as the one visible entry of its table and rests the puck 8 right of and 6 below
// its position; with both moves zero the puck has no speed to carry it off.
void loseThePuckAtTheNextTick(Board& b) {
    for (SpriteRecord& arse : b.Arse) arse.Visible = false;
    b.Arse[0].Visible = true;
    b.Arse[0].X = 200;
    b.Arse[0].Y = 150;
    b.shapePuck.Left = 208;
    b.shapePuck.Top = 156;
    b.XMove = b.YMove = 0;
    b.FrameCounter = 0;
}

// Int(Rnd * 6 + 1) of these is 1, 2, 3, 4, 5, 6: every speed differs from
// the others, so a course that takes the wrong one moves the wrong way.
constexpr std::initializer_list<float> SpeedDraws{0.0f, 0.2f, 0.35f, 0.5f, 0.7f, 0.9f};

// The module and the two draws must be in place before Form_Load; what loading recorded is then
// dropped, so tests start with empty records.
BoardFixture::BoardFixture() {
    host.module = &module;
    host.script({0.5f, 0.5f});  // the start-up level set-up places the two pods
    board.Form_Load();
    host.clearRecords();
    host.captions.clear();
}

// Eleven draws are queued in the order the click uses them, since Rnd hands them out by position
// alone.
void BoardFixture::play() {
    host.script(SpeedDraws);  // the six speeds: 1 to 6, each its own
    host.script({0.5f, 0.25f, 0.5f});                    // the drop's left edge and its two angles
    host.script({0.5f, 0.5f});                           // the level set-up's pods
    board.cmdPlay_Click();
    host.clearRecords();
}

void BoardFixture::startAndDrop() {
    host.script(SpeedDraws);  // the six speeds: 1 to 6, each its own
    board.setvars();
    host.script({0.5f, 0.25f, 0.5f});  // the drop's left edge and its two angles
    board.setdropvars();
    board.shapePuck.Visible = true;
    host.clearRecords();
}

void BoardFixture::placePuck(float left, float top, double xMove, double yMove) {
    ShapeControl& puck = board.shapePuck;
    puck.Left = left;
    puck.Top = top;
    puck.Width = 8;
    puck.Height = 8;
    puck.Visible = true;
    board.XMove = xMove;
    board.YMove = yMove;
}

// The position is copied once; the mine does not follow if the record moves later.
void BoardFixture::mineOn(const SpriteRecord& rec, int slot) {
    SpriteRecord& m = board.Mines[slot];
    m.X = rec.X;
    m.Y = rec.Y;
    m.Visible = true;
}

void BoardFixture::clearArses() {
    // Raw pointers let one loop serve both tables, unchecked, so each must have at least nine
    // entries.
    for (SpriteRecord* table : {board.Arse.data(), board.GrayArse.data()})
        for (int i = 0; i <= 8; ++i) table[i].Visible = false;
    board.QueenArse.Visible = false;
    board.KnightArse.Visible = false;
}

}  // namespace zonkball::testing
