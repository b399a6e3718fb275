// SPDX-License-Identifier: GPL-3.0-or-later
// The puck: bounces off the walls, the top, the bottom and both faces of
// the paddle, then gravity, friction and the move. The walls are tested
// before the move, on where the previous tick left the puck, and every test
// sees the corrections made by the tests before it.

#include "base/Maths.h"
#include "base/Numbers.h"
#include "board/Board.h"

namespace zonkball {

namespace {

constexpr double Gravity = 0.5;          // px per tick, added to YMove every tick
constexpr double DeflectionSpan = 30.0;  // px per tick across one paddle width
constexpr float WallMargin = 3;          // a side bounce puts the puck this far inside

}  // namespace

void Board::puckStep() {
    ShapeControl& puck = shapePuck;

    // Right wall.
    if (Sng(double(puck.Width) + puck.Left) > BoardWidth()) {
        XMove = -XMove;
        Increment = maths::pow(Increment, WallDecay);
        puck.Left = Sng(double(BoardWidth()) - puck.Width - WallMargin);
        playCue(Cue::SideBounce);
    }
    // Left wall.
    if (puck.Left < BoardLeft()) {
        XMove = -XMove;
        Increment = maths::pow(Increment, WallDecay);
        puck.Left = Sng(double(BoardLeft()) + WallMargin);
        playCue(Cue::SideBounce);
    }
    // Top.
    if (puck.Top < BoardTop()) {
        YMove = -YMove;
        Increment = maths::pow(Increment, WallDecay);
        puck.Top = BoardTop();
        playCue(Cue::SideBounce);
    }
    // Bottom: a wall like the others, the puck is never lost here.
    if (Sng(double(BoardHeight()) - BoardTop()) < Sng(double(puck.Height) + puck.Top)) {
        YMove = -YMove;
        puck.Top = Sng(double(BoardHeight()) - puck.Height);
        playCue(Cue::BottomBounce);
    }

    // Over the paddle: the centre right of the paddle's left end, and the
    // left edge less half a width left of its right end (so the zone reaches
    // one puck width past the right end).
    const auto centreX = [&] { return double(puck.Left) + double(puck.Width) / 2; };
    const auto overPaddle = [&] {
        return Sng(centreX()) > PaddleLeft && Sng(double(puck.Left) - double(puck.Width) / 2) < PaddleRight;
    };
    // Where along the paddle it was met, in paddle widths: 0 at the centre,
    // -15 and +15 at the tips.
    const auto deflect = [&] {
        PaddleDeflection = (centreX() - (double(PaddleRight) + PaddleLeft) / 2) * (DeflectionSpan / PaddleWidth);
        XMove = XMove + PaddleDeflection;
        YMove = -YMove;
    };

    // Paddle, from above: the puck is put back on top of the line, however
    // far past it it went.
    if (!PuckBelowPaddle && Sng(double(puck.Height) + puck.Top) > PaddleTop && overPaddle()) {
        deflect();
        puck.Top = Sng(double(PaddleTop) - puck.Height);
        playCue(Cue::PaddleBounce);
    }
    // Paddle, from below: the puck hangs just under the line.
    if (PuckBelowPaddle && puck.Top < PaddleTop && overPaddle()) {
        deflect();
        puck.Top = PaddleTop;
        playCue(Cue::PaddleBounce);
    }

    // Which side of the paddle line the puck's bottom is on; exactly on the
    // line keeps the old side.
    const float bottom = Sng(double(puck.Height) + puck.Top);
    if (bottom > PaddleTop) PuckBelowPaddle = true;
    if (bottom < PaddleTop) PuckBelowPaddle = false;

    YMove = (YMove + Gravity) * Friction;
    XMove = XMove * Friction;

    MoveShape(Increment);
}

void Board::MoveShape(double& increment) {
    shapePuck.Left = Sng(XMove * increment + shapePuck.Left);
    shapePuck.Top = Sng(YMove * increment + shapePuck.Top);
    SetPuckEdges();
}

void Board::SetPuckEdges() {
    PuckTop = shapePuck.Top;
    PuckBottom = double(shapePuck.Top) + shapePuck.Height;
    PuckLeft = shapePuck.Left;
    PuckRight = double(shapePuck.Left) + shapePuck.Width;
}

}  // namespace zonkball
