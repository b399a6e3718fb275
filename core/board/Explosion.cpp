// SPDX-License-Identifier: GPL-3.0-or-later
// A puck that an enemy destroys: it vanishes, a six-frame burst plays where
// it was, it is parked far off the board, and the next puck is offered.
#include "base/Numbers.h"
#include "board/Board.h"

namespace zonkball {

Procedure Board::BlowUp(bool winFollows) {
    PauseTime = 0.004;
    PuckBlownUp = true;  // no more hits, catches or mine drops until the next tick
    shapePuck.Visible = false;
    playCue(Cue::BlowUp);

    // The puck stays where it was, so its box says where the burst goes:
    // each 32 x 32 frame is centred on it. First the frames, then their erasers.
    for (int i = 0; i <= 11; ++i) {
        const float x = Sng(double(shapePuck.Left) + (double(shapePuck.Width) - ExplosionHeight) / 2);
        const float y = Sng(double(shapePuck.Top) + (double(shapePuck.Height) - ExplosionWidth) / 2);
        host.PaintPicture(i <= 5 ? ExplosionFrames[i] : ExplosionMasks[i - 6], x, y);
        co_await Timester(PauseTime);
    }

    // The next puck, while pucks remain. When this kill wins the game, the
    // win that follows shows Play instead.
    if (!cmdPlay.Visible && Lives > 0 && !winFollows) {
        CenterControl(cmdDrop);
        cmdDrop.Visible = true;
    }
    ParkPuck();
    PuckInPlay = false;
}

Procedure Board::Timester(double& pausetime) {
    // Two waits on the clock, each letting the events that arrive be handled
    // until at least `pausetime` seconds have passed since it began: the
    // tick stands still in `waits` and the host ends the wait once it has
    // handled what came, or at the end of the pause at the latest. A close
    // that arrives among those events ends the waiting: nobody is left to
    // watch the burst, and the program ends once the tick is out.
    for (int wait = 0; wait < 2; ++wait) {
        if (host.closing()) co_return;
        const double start = host.Timer();
        while (host.Timer() - start < pausetime) {
            co_await waits.events(start + pausetime);
            if (host.closing()) co_return;
        }
    }
}

void Board::ParkPuck() {
    // Far above the board, where nothing can meet it; whatever homes in on
    // the puck heads upward.
    shapePuck.Visible = false;
    shapePuck.Top = -10000;
    shapePuck.Left = 10;
}

}  // namespace zonkball
