// SPDX-License-Identifier: GPL-3.0-or-later
// The board's life: creation, the attract reset, and the per-game and
// per-puck set-up.

#include "base/Maths.h"
#include "base/Numbers.h"
#include "base/SettingsKeys.h"
#include "board/Board.h"

namespace zonkball {

Board::Board(BoardHost& host_, ModuleState& module_, ScorePanel& panel_)
    : host(host_), module(module_), panel(panel_) {}

void Board::playCue(Cue cue) {
    module.SoundFile = cueFile(cue);
    PlaySoundFile(module, host);
}

void Board::Form_Load() {
    // The board's own placement, then the best score and its holder.
    readPlacement(host, Keys::PingoloPlacement, placement);
    placement.WindowState = readSetting(host, Keys::PingoloWindowState);
    module.Highscore = readSetting(host, Keys::Highscore);
    module.Highscorer = readSetting(host, Keys::Highscorer);
    // The window sets the cross-hair pointer and the icon before it calls in.
    module.BoardLoaded = true;
    LoadSprites();
    StartOver();
    host.ShowHighScoreCaption();
    host.Randomize();
}

void Board::StartOver() {
    module.GameOver = true;
    module.Score = 0;
    writeScore();
    host.SetBackColor(Black);
    playCue(Cue::Begin);
    SetupLevel();
    shapePuck.Visible = false;
    cmdPlay.Visible = true;
    cmdDrop.Visible = false;
    Label7.Visible = false;
    CenterControl(cmdPlay);
    PuckInPlay = false;
    PaddleWidthEnergized = 64;
    PaddleWidthNormal = 32;
    PaddleWidth = 32.0f;
    PaddleImage = 0;
}

void Board::cmdPlay_Click() {
    Caption.clear();
    module.GameOver = false;
    host.SetBackColor(Black);
    setvars();
    setdropvars();
    cmdPlay.Visible = false;
    shapePuck.Visible = true;
    Pointspod.Visible = true;  // each game starts with the Pointspod uncloaked
    Label7.Visible = false;
    for (int i = 0; i < MineSlots; ++i) Mines[i].Visible = false;
    SetupLevel();
    ReviveArses();
    Timer1.Enabled = true;
    playCue(Cue::Drop);
}

void Board::cmdDrop_Click() {
    setdropvars();
    shapePuck.Visible = true;
    cmdDrop.Visible = false;
    playCue(Cue::Drop);
}

void Board::ResetGame() {
    resume();  // a pause ends with its game
    Timer1.Enabled = false;
    StartOver();
    setvars();
    setdropvars();
}

bool Board::gameOverCheck() {
    if (Lives != 0 || module.GameOver) return false;
    // Announced once: GameOver holds it off from now on. The first rules
    // marked it with -1 as well.
    if (!rules.finalScoreStays()) Lives = -1;
    showEndMessage(InsertCoinText);
    shapePuck.Visible = false;
    module.GameOver = true;
    playCue(Cue::GameOver);
    return true;
}

void Board::showEndMessage(const char* caption) {
    PlaceButtons();
    PlaceInsertCoin();
    Label7.Caption = caption;
    Label7.Visible = true;
    cmdPlay.Visible = true;
}

Procedure Board::offerHighScore() {
    // Only a score strictly better than the best asks for a name: the game
    // waits while it is given (the host takes it in, acceptHighScore).
    if (module.Score > module.Highscore) co_await waits.name();
    host.ShowHighScoreCaption();
    host.gameFinished(module.Score, Level);
}

void Board::Form_QueryUnload() {
    SavePingoloSettings();
    module.BoardLoaded = false;
}

void Board::SavePingoloSettings() {
    // Closed minimised or maximised, the board keeps its last normal placement.
    const bool normal = placement.WindowState == WindowStates::Normal;
    savePlacement(host, Keys::PingoloPlacement,
                  normal ? placement : WindowPlacement{NormalLeft, NormalTop, NormalWidth, NormalHeight});
    saveSetting(host, Keys::PingoloWindowState, placement.WindowState);
    saveHighScore(module, host);
}

void Board::setvars() {
    host.Cls();
    FrameCounter = 0;
    KillCount = 0;
    LevelKind = 1;
    Level = 1;
    module.Score = 0;
    Pi = DesignedPi;
    Friction = 0.998;
    Lives = 3;
    EnergizedDuration = 160;
    EnergypodJitter = 3;
    for (double* speed : {&Speed1, &Speed2, &Speed3, &Speed4, &Speed5, &Speed6})
        *speed = Int(double(host.Rnd()) * 6 + 1);
    SecondSwarmOut = false;
    CatfishY = Sng(double(BoardHeight()) - double(CatfishHeight) * (1.0 / 6));
}

void Board::setdropvars() {
    PuckSize = 8.0f;
    Energized = false;
    PuckBelowPaddle = false;
    // The reach is taken from the puck as it is now, before it is reset.
    EnergypodReach = CInt((double(shapePuck.Width) + EnergypodWidth) / 2);
    Increment = DropIncrement;
    EnergizedTicks = 0;
    SeekerTimer = 0;
    Timer1.Interval = 1;

    shapePuck.Shape = ShapeCode::Circle;
    shapePuck.Width = PuckSize;
    shapePuck.Height = PuckSize;
    shapePuck.FillStyle = FillStyleCode::Solid;
    shapePuck.FillColor = White;
    shapePuck.Top = 0;
    shapePuck.Left = Sng(Int((double(BoardWidth()) - BoardLeft()) * host.Rnd() + 1));

    PuckInPlay = true;
    for (SpriteRecord& seeker : Seeker) seeker.Visible = false;

    // Two independent angles in [0, 180): the puck never starts upward.
    XMove = maths::cos(dropArgument(host.Rnd(), Pi));
    YMove = maths::sin(dropArgument(host.Rnd(), Pi));
}

}  // namespace zonkball
