// SPDX-License-Identifier: GPL-3.0-or-later
// Seeker Arses: while a puck is in play they arrive from the left on their
// own clock and home in on the puck, through the arses' routine.
#include "base/Numbers.h"
#include "board/Board.h"

namespace zonkball {

void Board::launchSeeker(SpriteRecord& seeker) {
    playCue(Cue::Seeker);
    seeker.Y = Sng(double(host.Rnd()) * BoardHeight());
    seeker.X = -seeker.Width;  // just outside the left edge; first drawn after its first move
    seeker.Visible = true;
}

Procedure Board::seekerStep() {
    ++SeekerTimer;
    if (SeekerTimer > 200) {
        SeekerTimer = 0;
        if (!Seeker[0].Visible && PuckInPlay) launchSeeker(Seeker[0]);
    }
    if (SeekerTimer > 100 && Seeker[0].Visible) {
        SeekerTimer = 0;
        if (!Seeker[1].Visible && PuckInPlay) launchSeeker(Seeker[1]);
    }
    if (SeekerTimer > 50 && Seeker[1].Visible) {
        SeekerTimer = 0;
        if (!Seeker[2].Visible && PuckInPlay) launchSeeker(Seeker[2]);
    }
    // Homing ignores the course; it follows the puck even while it is hidden.
    double noSpeed = 0;
    for (SpriteRecord& seeker : Seeker)
        if (seeker.Visible) co_await MoveArse(seeker, 0, 0, noSpeed, noSpeed, 1);
}

}  // namespace zonkball
