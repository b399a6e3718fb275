// SPDX-License-Identifier: GPL-3.0-or-later
// The game board: the whole game state as plain fields, and every rule as a
// procedure over them. There are no game objects: the rules read and write
// the fields directly. The board reaches the world only through its host.
//
// The procedures are spread over one source file per rule family:
//   Lifecycle.cpp  creation, the attract reset, Play and Drop, per-game and
//                  per-puck set-up, the game over, New Game, closing
//   Layout.cpp     placing the buttons and the message label, resizing
//   Tick.cpp       Timer1_Timer and its steps in their fixed order
//   Puck.cpp       the puck's bounces and motion
//   Paddle.cpp     mouse moves and the paddle
//   Arses.cpp      the arses, kills, levels and the win
//   Explosion.cpp  the lost puck's explosion and the pause it waits in
//   Friends.cpp    the Catfish, the Energypod and the energized puck
//   Pods.cpp       the Pointspod and the Sidestopper
//   Mines.cpp      the jester mines
//   Seekers.cpp    the Seekers' launches and hunt
//   Pause.cpp      the player's pause
//   LoadSprites.cpp  binding the pictures to the records
//
// The procedures that can wait (an explosion's pauses, the high-score entry)
// are coroutines (Procedure, base/Waits.h): they stand still in `waits` and
// go on where they stopped when the host ends the wait. So do the ones that
// call them, up to the tick.
#pragma once

#include <array>
#include <cstdint>

#include "base/BoardHost.h"
#include "base/Controls.h"
#include "base/Cues.h"
#include "base/Module.h"
#include "base/Numbers.h"
#include "base/PlayerText.h"
#include "base/Waits.h"
#include "board/Rules.h"
#include "sprites/SpriteRecord.h"

namespace zonkball {

// The message label's two messages: the game over's and the win's.
inline constexpr const char* InsertCoinText = PLAYER_TEXT("Board", "Insert Coin");
inline constexpr const char* YouWinText = PLAYER_TEXT("Board", "You Win !!");

class Board {
public:
    Board(BoardHost& host, ModuleState& module, ScorePanel& panel);
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // ---- Events -----------------------------------------------------------
    void Form_Load();
    void Form_Resize();
    void Form_QueryUnload();
    // The tick: it may wait (an explosion, the high-score entry) before it ends.
    Procedure Timer1_Timer();
    void Form_MouseMove(std::int16_t button, std::int16_t shift, float x, float y);
    void Form_MouseDown(std::int16_t button, std::int16_t shift, float x, float y);
    void cmdPlay_Click();
    void cmdDrop_Click();

    // ---- Life cycle -------------------------------------------------------
    void StartOver();
    void setvars();
    void setdropvars();
    // "New Game": the attract state with the timer off, waiting for Play.
    void ResetGame();
    void SavePingoloSettings();

    // ---- Layout ------------------------------------------------------------
    void CenterControl(ControlBox& control);
    void PlaceButtons();
    void PlaceInsertCoin();
    // Centres a label 10 px above the Play button.
    void placeAbovePlay(ControlBox& label);

    // ---- Arses and levels ---------------------------------------------------
    Procedure arseStep();
    Procedure MoveArse(SpriteRecord& rec, double XFactor, double YFactor, double& XSpeed, double& YSpeed,
                       std::uint8_t HomingMode);
    void SetupLevel();
    void centerSprite(SpriteRecord& rec);
    void ReviveArses();
    void ReviveGrayArses();
    void ReviveQueen();
    static void CopyPosition(SpriteRecord& dst, const SpriteRecord& src);

    // ---- Catfish, Energypod and the energized puck -----------------------------
    void catfishStep();
    void energypodStep();
    double Checkdistance1();
    void energizedClockStep();
    // The energized look: a 12-px square with a diagonal-cross fill.
    void energizedLook();

    // ---- Pointspod and Sidestopper ---------------------------------------------
    void pointspodStep();
    void sidestopperStep();

    // ---- Jester mines -----------------------------------------------------------
    // At most three mines at once, in slots 0 to 2 (the other three are never used).
    static constexpr int MineSlots = 3;
    void mineStep();
    void MoveMine(SpriteRecord& mine);

    // ---- Seekers ------------------------------------------------------------------
    Procedure seekerStep();

    // ---- Explosion -----------------------------------------------------------
    // `winFollows`: the kill that cost the puck is the game's winning one, so
    // the win, not a Drop button, comes next.
    Procedure BlowUp(bool winFollows);
    Procedure Timester(double& pausetime);
    void ParkPuck();

    // ---- Puck ------------------------------------------------------------
    // The puck's speed multiplier at a drop (and when energizing ends),
    // while energized, and its decay at a side or top bounce (Increment ^ 0.6).
    static constexpr double DropIncrement = 1.2;
    static constexpr double EnergizedIncrement = 4.0;
    static constexpr double WallDecay = 0.6;
    // The value Pi is set to at each game's start.
    static constexpr double DesignedPi = 3.1415926;
    // A drop's angle from its draw, as the argument of its cos or sin: the
    // draw scaled to [0, 180) degrees, rounded to single, in radians by `pi`.
    static double dropArgument(float draw, double pi) { return 2 * double(Sng(double(draw) * 180)) * pi / 360; }
    void puckStep();
    void MoveShape(double& increment);
    void SetPuckEdges();

    // ---- Paddle ----------------------------------------------------------
    void DrawPaddle();

    // ---- The still board -------------------------------------------------------
    // Paints every sprite where the models hold it, in the tick's order,
    // moving nothing and drawing no random number: after a resize has
    // cleared the surface, so that a board whose ticks are held (paused,
    // minimised, waiting for a question) shows what it holds.
    void paintStill();

    // ---- Sprites ---------------------------------------------------------
    void LoadSprites();

    // ---- The player's pause ------------------------------------------------
    // Only a game in progress (in play or waiting for a drop) can be paused.
    bool canPause() const;
    // The game stands still: the timer holds off, the paddle stays where it
    // is, "Paused" shows over the board. Nothing happens outside a game.
    void pause();
    // The game goes on where it stopped.
    void resume();
    // Whether the timer delivers ticks: the timer's own switch, held off by a
    // pause and while New Game's question waits for its answer.
    bool timerRuns() const { return Timer1.Enabled && !paused && !questionOpen; }

    // ---- Board extents, read at every use ---------------------------------
    float BoardLeft() const { return extents.ScaleLeft; }
    float BoardTop() const { return extents.ScaleTop; }
    float BoardWidth() const { return extents.ScaleWidth; }
    float BoardHeight() const { return extents.ScaleHeight; }

    // ---- Controls ---------------------------------------------------------
    ShapeControl shapePuck = designedPuck();
    TimerControl Timer1;
    BoardExtents extents;
    ControlBox cmdDrop = designedControl(360, 1680, 2175, 615, false, PLAYER_TEXT("Board", "Drop"));
    ControlBox cmdPlay = designedControl(360, 960, 2175, 615, true, PLAYER_TEXT("Board", "Play"));
    ControlBox Label7 = designedControl(360, 3120, 2535, 495, false, InsertCoinText);
    // "Paused", in the message label's look and size, shown only while paused.
    ControlBox lblPaused = designedControl(360, 3120, 2535, 495, false, PLAYER_TEXT("Board", "Paused"));
    bool paused = false;
    bool questionOpen = false;  // New Game's question is waiting for its answer
    // The procedures standing in their waits (an explosion's pause, a
    // question, the high-score entry), the main window's rules' too: not
    // part of the game's state, which is only ever saved outside them.
    Waits waits;
    Rules rules;                // the version of the rules this board plays by
    std::string Caption;        // the board window's own caption
    WindowPlacement placement;  // the board window in the main window, twips

    // ---- Board state, in the order of the game's inventory ----------------
    double Distance = 0;
    double Increment = 0;
    bool PuckBelowPaddle = false;
    bool PuckBlownUp = false;
    bool Energized = false;
    bool SecondSwarmOut = false;
    std::int16_t EnergypodReach = 0;
    std::uint8_t EnergizedTicks = 0;
    std::int16_t Lives = 0;
    float PaddleWidth = 0;
    std::int16_t PaddleWidthEnergized = 0;
    std::int16_t PaddleWidthNormal = 0;
    std::int16_t EnergizedStart = 0;
    std::int16_t EnergizedDuration = 0;
    double PauseTime = 0;
    double Pi = 0;
    double XMove = 0;
    double YMove = 0;
    double PaddleDeflection = 0;
    std::int16_t EnergypodJitter = 0;
    std::int16_t LevelKind = 0;
    std::int16_t KillCount = 0;
    double EnergypodCenterX = 0, EnergypodCenterY = 0;
    double Friction = 0;
    double Speed1 = 0, Speed2 = 0, Speed3 = 0, Speed4 = 0, Speed5 = 0, Speed6 = 0;
    double PuckTop = 0, PuckBottom = 0, PuckLeft = 0, PuckRight = 0;
    float PuckSize = 0;
    float NormalTop = 0, NormalLeft = 0, NormalHeight = 0, NormalWidth = 0;
    std::int16_t Level = 0;
    bool ArseKilled = false;
    std::uint8_t FrameCounter = 0;
    float PaddleDrawnX = 0, PaddleDrawnY = 0;
    float MouseX = 0, MouseY = 0;
    std::uint8_t PaddleDrawnImage = 0;
    bool PuckInPlay = false;
    std::int16_t SeekerTimer = 0;
    std::array<SpriteRecord, 9> Arse{};
    std::array<SpriteRecord, 9> GrayArse{};
    SpriteRecord QueenArse;
    SpriteRecord KnightArse;
    float ExplosionY = 0, ExplosionX = 0, ExplosionHeight = 0, ExplosionWidth = 0;
    std::array<PictureRef, 13> ExplosionFrames{};
    std::array<PictureRef, 13> ExplosionMasks{};
    std::array<SpriteRecord, 6> Mines{};
    SpriteRecord Sidestopper;
    float EnergypodY = 0, EnergypodX = 0, EnergypodHeight = 0, EnergypodWidth = 0;
    bool EnergypodVisible = false;
    std::array<PictureRef, 4> EnergypodPictures{};
    std::array<PictureRef, 4> EnergypodMasks{};
    SpriteRecord Pointspod;
    float CatfishY = 0, CatfishX = 0, CatfishHeight = 0, CatfishWidth = 0;
    bool CatfishVisible = false;
    PictureRef CatfishPicture;
    float PaddleLeft = 0, PaddleTop = 0, PaddleRight = 0;
    bool PaddleVisible = false;
    std::array<PictureRef, 3> PaddlePictures{};
    std::array<PictureRef, 3> PaddleMasks{};
    std::uint8_t PaddleImage = 0;
    std::array<SpriteRecord, 4> Seeker{};

    BoardHost& host;
    ModuleState& module;
    ScorePanel& panel;

    // The board's state, every field by name (see base/Controls.h), the
    // panel's shown values too. Not state: the pictures (bound to the same
    // records in every run), New Game's open question, the rules' version
    // (the recording names it) and the host.
    template <typename Visit>
    friend void visitFields(Board& b, Visit&& visit) {
        visit("shownScore", b.shownScore_);
        visit("shownLevel", b.shownLevel_);
        visit("shownReserve", b.shownReserve_);
        visit("shapePuck", b.shapePuck);
        visit("Timer1", b.Timer1);
        visit("extents", b.extents);
        visit("cmdDrop", b.cmdDrop);
        visit("cmdPlay", b.cmdPlay);
        visit("Label7", b.Label7);
        visit("lblPaused", b.lblPaused);
        visit("paused", b.paused);
        visit("Caption", b.Caption);
        visit("placement", b.placement);

        visit("Distance", b.Distance);
        visit("Increment", b.Increment);
        visit("PuckBelowPaddle", b.PuckBelowPaddle);
        visit("PuckBlownUp", b.PuckBlownUp);
        visit("Energized", b.Energized);
        visit("SecondSwarmOut", b.SecondSwarmOut);
        visit("EnergypodReach", b.EnergypodReach);
        visit("EnergizedTicks", b.EnergizedTicks);
        visit("Lives", b.Lives);
        visit("PaddleWidth", b.PaddleWidth);
        visit("PaddleWidthEnergized", b.PaddleWidthEnergized);
        visit("PaddleWidthNormal", b.PaddleWidthNormal);
        visit("EnergizedStart", b.EnergizedStart);
        visit("EnergizedDuration", b.EnergizedDuration);
        visit("PauseTime", b.PauseTime);
        visit("Pi", b.Pi);
        visit("XMove", b.XMove);
        visit("YMove", b.YMove);
        visit("PaddleDeflection", b.PaddleDeflection);
        visit("EnergypodJitter", b.EnergypodJitter);
        visit("LevelKind", b.LevelKind);
        visit("KillCount", b.KillCount);
        visit("EnergypodCenterX", b.EnergypodCenterX);
        visit("EnergypodCenterY", b.EnergypodCenterY);
        visit("Friction", b.Friction);
        visit("Speed1", b.Speed1);
        visit("Speed2", b.Speed2);
        visit("Speed3", b.Speed3);
        visit("Speed4", b.Speed4);
        visit("Speed5", b.Speed5);
        visit("Speed6", b.Speed6);
        visit("PuckTop", b.PuckTop);
        visit("PuckBottom", b.PuckBottom);
        visit("PuckLeft", b.PuckLeft);
        visit("PuckRight", b.PuckRight);
        visit("PuckSize", b.PuckSize);
        visit("NormalTop", b.NormalTop);
        visit("NormalLeft", b.NormalLeft);
        visit("NormalHeight", b.NormalHeight);
        visit("NormalWidth", b.NormalWidth);
        visit("Level", b.Level);
        visit("ArseKilled", b.ArseKilled);
        visit("FrameCounter", b.FrameCounter);
        visit("PaddleDrawnX", b.PaddleDrawnX);
        visit("PaddleDrawnY", b.PaddleDrawnY);
        visit("MouseX", b.MouseX);
        visit("MouseY", b.MouseY);
        visit("PaddleDrawnImage", b.PaddleDrawnImage);
        visit("PuckInPlay", b.PuckInPlay);
        visit("SeekerTimer", b.SeekerTimer);
        visit("Arse", b.Arse);
        visit("GrayArse", b.GrayArse);
        visit("QueenArse", b.QueenArse);
        visit("KnightArse", b.KnightArse);
        visit("ExplosionY", b.ExplosionY);
        visit("ExplosionX", b.ExplosionX);
        visit("ExplosionHeight", b.ExplosionHeight);
        visit("ExplosionWidth", b.ExplosionWidth);
        visit("Mines", b.Mines);
        visit("Sidestopper", b.Sidestopper);
        visit("EnergypodY", b.EnergypodY);
        visit("EnergypodX", b.EnergypodX);
        visit("EnergypodHeight", b.EnergypodHeight);
        visit("EnergypodWidth", b.EnergypodWidth);
        visit("EnergypodVisible", b.EnergypodVisible);
        visit("Pointspod", b.Pointspod);
        visit("CatfishY", b.CatfishY);
        visit("CatfishX", b.CatfishX);
        visit("CatfishHeight", b.CatfishHeight);
        visit("CatfishWidth", b.CatfishWidth);
        visit("CatfishVisible", b.CatfishVisible);
        visit("PaddleLeft", b.PaddleLeft);
        visit("PaddleTop", b.PaddleTop);
        visit("PaddleRight", b.PaddleRight);
        visit("PaddleVisible", b.PaddleVisible);
        visit("PaddleImage", b.PaddleImage);
        visit("Seeker", b.Seeker);
    }

private:

    // Names the cue in SoundFile and plays it.
    void playCue(Cue cue);
    // The score panel's three value labels (first thing in every tick).
    void writeScorePanel();
    void writeScore();
    // What the panel's labels show now, so that their texts are made only on a change.
    double shownScore_ = -1;
    std::int16_t shownLevel_ = -32768;
    std::int16_t shownReserve_ = -32768;
    // Tick step 1: once the last puck is gone, the game over is announced
    // once (true then: the high-score entry follows).
    bool gameOverCheck();
    // What the game over and the win share: the message over the Play button...
    void showEndMessage(const char* caption);
    // ...and the high-score entry when the score beats the best, then the caption.
    Procedure offerHighScore();
    // Kill scoring, counting, the level change and the win, for a record that
    // died in MoveArse.
    Procedure scoreKill(std::uint8_t HomingMode);
    void changeLevel(std::int16_t level, std::int16_t kind, std::int16_t energizedDuration);
    Procedure win();
    // Both halves of a swarm along their courses.
    Procedure moveSwarm(int half);
    // The puck's stored edges overlap the box: every operand in single precision.
    bool puckOverlaps(float x, float y, float width, float height) const;
    void launchSeeker(SpriteRecord& seeker);
};

}  // namespace zonkball
