// SPDX-License-Identifier: GPL-3.0-or-later
// The Catfish, which shoots the puck straight up; the Energypod, which
// energizes it; and the energized puck's clock.
#include <cmath>

#include "base/Numbers.h"
#include "board/Board.h"

namespace zonkball {

namespace {

constexpr Colour EnergizedFill{0, 192, 192};
constexpr Colour WarningFill{144, 192, 0};
constexpr std::int16_t WarningTicks = 30;  // the warning look shows this long before the end

}  // namespace

void Board::catfishStep() {
    // It swims left along the bottom with only its back showing; its eraser
    // is fetched from the picture store at each use.
    host.PaintPicture(pictureOf(PictureId::img75x75mask), CatfishX, CatfishY);
    CatfishX = Sng(double(CatfishX) - Speed3);
    host.PaintPicture(CatfishPicture, CatfishX, CatfishY);
    if (Sng(double(BoardLeft()) - CatfishWidth) > CatfishX) CatfishX = Sng(double(BoardWidth()) - BoardLeft());

    // A puck coming down onto its back, whichever way it moves, is shot up.
    if (Sng(PuckRight) > CatfishX && Sng(double(CatfishWidth) + CatfishX) > Sng(PuckLeft) && Sng(PuckBottom) > CatfishY &&
        shapePuck.Visible && !PuckBlownUp) {
        SetPuckEdges();
        shapePuck.Top = Sng(double(CatfishY) - shapePuck.Height);
        XMove = 0;
        YMove = -25;
        playCue(Cue::Catfish);
        module.Score += 200;
    }
}

void Board::energypodStep() {
    // Erased with the eraser of the frame drawn in the previous tick.
    host.PaintPicture(EnergypodMasks[FrameCounter == 0 ? 3 : FrameCounter - 1], EnergypodX, EnergypodY);

    // A jittery wander: -2 to +2 px each way, plus a steady 5 px to the right.
    const double j = EnergypodJitter;
    const float r1 = host.Rnd(), r2 = host.Rnd();
    EnergypodX = Sng(double(Sng(Int(j * r1 + 1) + double(EnergypodX))) - Int(j * r2 + 1) + 5);
    const float r3 = host.Rnd(), r4 = host.Rnd();
    EnergypodY = Sng(double(Sng(Int(j * r3 + 1) + double(EnergypodY))) - Int(j * r4 + 1));
    host.PaintPicture(EnergypodPictures[FrameCounter], EnergypodX, EnergypodY);

    // Past the right wall it comes back at the left, 150 px lower; past the
    // bottom, back near the top. There is no wrap at the top.
    if (EnergypodX > BoardWidth()) {
        EnergypodX = Sng(double(BoardLeft()) - EnergypodWidth);
        EnergypodY = Sng(double(EnergypodY) + 150);
    }
    if (EnergypodY > BoardHeight()) EnergypodY = 10;

    Distance = Checkdistance1();
    // Every tick within reach energizes again, with its sound and points.
    if (Distance < EnergypodReach && shapePuck.Visible) {
        Increment = EnergizedIncrement;
        Energized = true;
        energizedLook();
        EnergizedTicks = 0;
        EnergizedStart = 0;
        PaddleWidth = PaddleWidthEnergized;
        PaddleImage = 1;
        XMove = -XMove;  // back the way it came
        YMove = -YMove;
        Pointspod.Visible = true;  // uncloaked where it was last hit
        playCue(Cue::Energypod);
        module.Score += 500;
        SetPuckEdges();
    }
}

double Board::Checkdistance1() {
    const double puckX = double(shapePuck.Left) + double(shapePuck.Width) / 2;
    const double puckY = double(shapePuck.Top) + double(shapePuck.Height) / 2;
    EnergypodCenterX = double(EnergypodX) + double(EnergypodWidth) / 2;
    EnergypodCenterY = double(EnergypodY) + double(EnergypodHeight) / 2;
    const double dx = puckX - EnergypodCenterX, dy = puckY - EnergypodCenterY;
    return std::sqrt(dx * dx + dy * dy);
}

void Board::energizedLook() {
    // The size changes towards the right and the bottom: Left and Top stay.
    shapePuck.Shape = ShapeCode::Square;
    shapePuck.Width = shapePuck.Height = Sng(double(PuckSize) + 4);
    shapePuck.FillStyle = FillStyleCode::DiagonalCross;
    shapePuck.FillColor = EnergizedFill;
}

void Board::energizedClockStep() {
    const std::int16_t end = std::int16_t(EnergizedDuration + EnergizedStart);
    // The warning look (square kept) for the last 30 ticks.
    if (EnergizedTicks == end - WarningTicks && Energized) {
        shapePuck.Width = shapePuck.Height = PuckSize;
        shapePuck.FillStyle = FillStyleCode::Solid;
        shapePuck.FillColor = WarningFill;
        SetPuckEdges();
    }
    // The end runs whenever the free-running clock reaches the level's
    // duration, energized or not: it also restores a decayed Increment and
    // the normal paddle after a drop made while energized.
    if (EnergizedTicks == end) {
        shapePuck.Width = shapePuck.Height = PuckSize;
        Energized = false;
        Increment = DropIncrement;
        shapePuck.Shape = ShapeCode::Circle;
        shapePuck.FillColor = White;
        shapePuck.FillStyle = FillStyleCode::Solid;
        PaddleWidth = PaddleWidthNormal;
        PaddleImage = 0;
        SetPuckEdges();
    }
}

}  // namespace zonkball
