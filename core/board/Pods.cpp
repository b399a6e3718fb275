// SPDX-License-Identifier: GPL-3.0-or-later
// The Pointspod, a points getter that energizes the puck and cloaks itself,
// and the Sidestopper, an iron rod that stops the puck dead.
#include "base/Numbers.h"
#include "board/Board.h"

namespace zonkball {

void Board::pointspodStep() {
    SpriteRecord& pod = Pointspod;
    // Cloaked, it neither moves nor shows; it stays where it was hit.
    if (pod.Visible) {
        host.PaintPicture(pod.Mask, pod.X, pod.Y);
        pod.X = Sng(double(pod.X) + 1.5 * Speed1);
        pod.Y = Sng(double(pod.Y) + 1.5 * Speed2);
        host.PaintPicture(pod.Picture, pod.X, pod.Y);
    }
    if (pod.Y > BoardHeight()) pod.Y = Sng(double(BoardTop()) - pod.Height);
    if (pod.X > BoardWidth()) pod.X = Sng(double(BoardLeft()) - pod.Width);

    if (puckOverlaps(pod.X, pod.Y, pod.Width, pod.Height) && pod.Visible && shapePuck.Visible) {
        host.PaintPicture(pod.Mask, pod.X, pod.Y);
        pod.Visible = false;
        // Off along a diagonal at the old vertical speed; the old sideways
        // speed is dropped.
        const double oldYMove = YMove;
        XMove = -oldYMove;
        YMove = -oldYMove;
        PaddleWidth = PaddleWidthEnergized;
        PaddleImage = 1;
        playCue(Cue::Pointspod);
        module.Score += 1500;
        // Energized, at the speed it had, and with its stored edges left as
        // they were for the rest of this tick.
        Energized = true;
        energizedLook();
        EnergizedTicks = 0;
        EnergizedStart = 0;
    }
}

void Board::sidestopperStep() {
    SpriteRecord& rod = Sidestopper;
    host.PaintPicture(rod.Mask, rod.X, rod.Y);
    rod.X = Sng(double(rod.X) - Speed2);
    rod.Y = Sng(double(rod.Y) + Speed3);
    host.PaintPicture(rod.Picture, rod.X, rod.Y);
    if (rod.Y > BoardHeight()) rod.Y = Sng(double(BoardTop()) - rod.Height);
    if (Sng(double(BoardLeft()) - rod.Width) > rod.X) rod.X = Sng(double(BoardWidth()) - BoardLeft());

    // Every tick of contact stops the puck again and scores again.
    if (puckOverlaps(rod.X, rod.Y, rod.Width, rod.Height) && rod.Visible && shapePuck.Visible) {
        XMove = 0;
        YMove = 0;
        playCue(Cue::Sidestopper);
        module.Score += 50;
    }
}

}  // namespace zonkball
