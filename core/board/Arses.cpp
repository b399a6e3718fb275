// SPDX-License-Identifier: GPL-3.0-or-later
// The enemies: their courses, their deaths on mines and on the puck, the
// scoring and counting of kills, the nine levels and the win. The same
// per-record routine, in homing mode, drives the Seekers.
#include <array>

#include "base/Numbers.h"
#include "board/Board.h"

namespace zonkball {

namespace {

// A straight course: per tick, XFactor x XSpeed across and YFactor x YSpeed
// down, with the speeds taken from the game's six random speeds.
struct Course {
    double XFactor, YFactor;
    double Board::*XSpeed;
    double Board::*YSpeed;
};

// The eight plain or gray arses of a wave, by slot.
constexpr std::array<Course, 8> WaveCourses{{
    {0.7, 0.7, &Board::Speed1, &Board::Speed2},
    {1, -1, &Board::Speed3, &Board::Speed4},
    {-1.2, 1.2, &Board::Speed5, &Board::Speed6},
    {-1.5, -1.5, &Board::Speed1, &Board::Speed3},
    {0.4, 0.4, &Board::Speed2, &Board::Speed4},
    {0.8, -0.8, &Board::Speed3, &Board::Speed5},
    {-1.1, 1.1, &Board::Speed4, &Board::Speed6},
    {-1.4, -1.4, &Board::Speed5, &Board::Speed1},
}};

// The Queen levels.
constexpr Course QueenCourse{1.7, 1.7, &Board::Speed1, &Board::Speed2};
constexpr Course KnightCourse{2, -2, &Board::Speed3, &Board::Speed4};
// A swarm: Arse(s), Arse(s + 4), GrayArse(s), GrayArse(s + 4), where s is 0
// for the swarm the Queen's death lets out and 1 for the Knight's.
constexpr Course SwarmArseCourse{0.7, 0.7, &Board::Speed1, &Board::Speed2};
constexpr Course SwarmArse4Course{-0.4, 0.4, &Board::Speed2, &Board::Speed4};
constexpr Course SwarmGrayCourse{0.7, -0.7, &Board::Speed1, &Board::Speed2};
constexpr Course SwarmGray4Course{-0.4, -0.4, &Board::Speed2, &Board::Speed4};

// The level changes, by the KillCount value the check sees at the kill
// that ends the level before.
struct LevelChange {
    std::int16_t killCount, level, kind, energizedDuration;
};
constexpr std::array<LevelChange, 8> LevelChanges{{
    {15, 2, 2, 120},
    {31, 3, 3, 100},
    {51, 4, 1, 80},
    {67, 5, 2, 70},
    {83, 6, 3, 60},
    {103, 7, 1, 40},
    {119, 8, 2, 25},
    {135, 9, 3, 10},
}};
constexpr std::int16_t WinningKillCount = 155;

// A plain, gray or swarm record one tick along its course.
Procedure moveAlong(Board& board, SpriteRecord& rec, const Course& c) {
    return board.MoveArse(rec, c.XFactor, c.YFactor, board.*c.XSpeed, board.*c.YSpeed, 0);
}

}  // namespace

// ---- The arse step of the tick ---------------------------------------------

Procedure Board::moveSwarm(int s) {
    co_await moveAlong(*this, Arse[s], SwarmArseCourse);
    co_await moveAlong(*this, Arse[s + 4], SwarmArse4Course);
    co_await moveAlong(*this, GrayArse[s], SwarmGrayCourse);
    co_await moveAlong(*this, GrayArse[s + 4], SwarmGray4Course);
}

Procedure Board::arseStep() {
    const auto uncloakSwarm = [&](int s, const SpriteRecord& from) {
        for (SpriteRecord* rec : {&Arse[s], &Arse[s + 4], &GrayArse[s], &GrayArse[s + 4]}) {
            CopyPosition(*rec, from);
            rec->Visible = true;
        }
    };

    // Each block tests the level's kind as it starts, so a level change in
    // one block lets the next block run in the same tick. Dead records are
    // moved too; that only moves and wraps them.
    if (LevelKind == 1)
        for (int i = 0; i <= 7; ++i) co_await moveAlong(*this, Arse[i], WaveCourses[i]);
    if (LevelKind == 2)
        for (int i = 0; i <= 7; ++i) co_await moveAlong(*this, GrayArse[i], WaveCourses[i]);
    if (LevelKind == 3) {
        if (QueenArse.Visible) {
            co_await moveAlong(*this, QueenArse, QueenCourse);
            if (!QueenArse.Visible) {
                // The Knight and the first swarm come out where the Knight waited.
                KnightArse.Visible = true;
                uncloakSwarm(0, KnightArse);
            }
        }
        if (!QueenArse.Visible) co_await moveSwarm(0);
        if (KnightArse.Visible) {
            co_await moveAlong(*this, KnightArse, KnightCourse);
            if (KnightArse.Visible) co_return;
            // The second swarm comes out where the Queen died.
            uncloakSwarm(1, QueenArse);
            SecondSwarmOut = true;
        }
        if (!KnightArse.Visible && SecondSwarmOut) co_await moveSwarm(1);
    }
}

// ---- One record for one tick -------------------------------------------------

bool Board::puckOverlaps(float x, float y, float width, float height) const {
    return Sng(PuckRight) > x && Sng(double(x) + width) > Sng(PuckLeft) && Sng(PuckBottom) > y &&
           Sng(double(y) + height) > Sng(PuckTop);
}

Procedure Board::MoveArse(SpriteRecord& rec, double XFactor, double YFactor, double& XSpeed, double& YSpeed,
                     std::uint8_t HomingMode) {
    if (rec.Visible) host.PaintPicture(rec.Mask, rec.X, rec.Y);

    if (HomingMode != 1) {
        // A straight course, with up to 3 px of jitter to the right and down.
        const double jitterX = double(host.Rnd()) * FrameCounter;
        rec.X = Sng(double(rec.X) + XFactor * XSpeed + jitterX);
        const double jitterY = double(host.Rnd()) * FrameCounter;
        rec.Y = Sng(double(rec.Y) + YFactor * YSpeed + jitterY);
    } else {
        // Close a fifteenth of the distance to the puck's top-left corner.
        rec.X = Sng(double(rec.X) + (double(shapePuck.Left) - rec.X) / 15);
        rec.Y = Sng(double(rec.Y) + (double(shapePuck.Top) - rec.Y) / 15);
    }

    // Out at one edge, back just outside the opposite one.
    if (Sng(double(BoardTop()) - rec.Height) > rec.Y) rec.Y = Sng(double(BoardHeight()) - BoardTop());
    if (Sng(double(BoardHeight()) - BoardTop()) < rec.Y) rec.Y = Sng(double(BoardTop()) - rec.Height);
    if (rec.X > BoardWidth()) rec.X = Sng(double(BoardLeft()) - rec.Width);
    if (Sng(double(BoardLeft()) - rec.Width) > rec.X) rec.X = BoardWidth();

    ArseKilled = false;

    // The jester mines: one death uses up one mine.
    for (int slot = 0; slot < MineSlots; ++slot) {
        SpriteRecord& m = Mines[slot];
        const bool apart = Sng(double(m.X) + m.Width) <= rec.X || PuckBlownUp || Sng(double(rec.X) + rec.Width) <= m.X ||
                           Sng(double(m.Y) + m.Height) <= rec.Y || Sng(double(rec.Y) + rec.Height) <= m.Y;
        if (!apart && rec.Visible && m.Visible) {
            ArseKilled = true;
            rec.Visible = false;
            playCue(Cue::ArseDeath);
            host.PaintPicture(m.Mask, m.X, m.Y);
            m.Visible = false;
        }
    }

    // The puck: it kills the record, and is lost unless it is energized.
    if (!PuckBlownUp && rec.Visible && shapePuck.Visible && puckOverlaps(rec.X, rec.Y, rec.Width, rec.Height)) {
        rec.Visible = false;
        ArseKilled = true;
        playCue(Cue::ArseDeath);
        if (!Energized) {
            Lives = std::int16_t(Lives - 1);
            co_await BlowUp(HomingMode == 0 && KillCount + 1 == WinningKillCount);
        }
    }

    if (rec.Visible) host.PaintPicture(rec.Picture, rec.X, rec.Y);

    if (ArseKilled) co_await scoreKill(HomingMode);
}

// ---- Kills, levels and the win -----------------------------------------------

Procedure Board::scoreKill(std::uint8_t HomingMode) {
    // Once the game is over its score is final: what dies in the attract
    // screen dies for nothing (no points, no count, no level, no win).
    if (module.GameOver && rules.finalScoreStays()) co_return;
    module.Score += 1000;
    if (HomingMode == 1) module.Score += 1500;  // a Seeker is worth 2500
    // A counted kill moves the counter by two, one on each side of the
    // check: after the k-th counted kill the check saw 2k - 1.
    if (HomingMode == 0) ++KillCount;
    for (const LevelChange& change : LevelChanges) {
        if (KillCount != change.killCount) continue;
        // No new level when this kill also cost the last puck.
        if (Lives > 0) changeLevel(change.level, change.kind, change.energizedDuration);
        break;
    }
    if (KillCount == WinningKillCount) co_await win();
    if (HomingMode == 0) ++KillCount;
    if (HomingMode == 1) SeekerTimer = 0;
}

void Board::changeLevel(std::int16_t level, std::int16_t kind, std::int16_t energizedDuration) {
    Lives = std::int16_t(Lives + 1);  // a bonus puck for each level reached
    LevelKind = kind;
    Level = level;
    host.SetBackColor(level == 9 ? White : Black);
    switch (kind) {
    case 1:
        SetupLevel();
        ReviveArses();
        break;
    case 2:
        ReviveGrayArses();
        break;
    default:
        ReviveQueen();
        break;
    }
    EnergizedDuration = energizedDuration;
}

Procedure Board::win() {
    showEndMessage(YouWinText);
    PuckInPlay = false;
    module.GameOver = true;
    ParkPuck();
    playCue(Cue::GoodJob);
    co_await offerHighScore();
}

// ---- Level set-up ------------------------------------------------------------

void Board::centerSprite(SpriteRecord& rec) {
    rec.X = Sng((double(BoardWidth()) - BoardLeft() - rec.Width) / 2);
    rec.Y = Sng((double(BoardHeight()) - BoardTop() - rec.Height) / 2);
}

void Board::SetupLevel() {
    // Every arse of both tables dead at the centre; the caller revives the
    // ones the level needs.
    for (int i = 0; i <= 7; ++i) {
        centerSprite(Arse[i]);
        Arse[i].Visible = false;
        centerSprite(GrayArse[i]);
        GrayArse[i].Visible = false;
    }
    centerSprite(QueenArse);
    centerSprite(KnightArse);
    QueenArse.Visible = false;
    KnightArse.Visible = false;

    // The friendly sprites start again just outside the left edge.
    host.PaintPicture(EnergypodMasks[FrameCounter], EnergypodX, EnergypodY);
    EnergypodX = Sng(double(BoardLeft()) - EnergypodWidth);
    EnergypodY = Sng(double(BoardHeight()) / 2);
    for (SpriteRecord* pod : {&Pointspod, &Sidestopper}) {
        host.PaintPicture(pod->Mask, pod->X, pod->Y);
        pod->X = Sng(double(BoardLeft()) - pod->Width);
        pod->Y = Sng(Int((double(BoardHeight()) - BoardTop()) * host.Rnd() + 1));
    }
    Sidestopper.Visible = true;
}

void Board::ReviveArses() {
    for (int i = 0; i <= 7; ++i) Arse[i].Visible = true;
}

void Board::ReviveGrayArses() {
    for (int i = 0; i <= 7; ++i) GrayArse[i].Visible = true;
}

void Board::ReviveQueen() {
    QueenArse.Visible = true;
    KnightArse.Visible = false;
}

void Board::CopyPosition(SpriteRecord& dst, const SpriteRecord& src) {
    dst.Y = src.Y;
    dst.X = src.X;
}

}  // namespace zonkball
