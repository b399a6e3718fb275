// SPDX-License-Identifier: GPL-3.0-or-later
// A puck that an enemy destroys: it vanishes, a six-frame burst plays where
// it was, it is parked far off the board, and the next puck is offered.
#include "base/Numbers.h"
#include "board/Board.h"

namespace zonkball {

void Board::BlowUp(bool winFollows) {
    PauseTime = 0.004;
    PuckBlownUp = true;  // no more hits, catches or mine drops until the next tick
    shapePuck.Visible = false;
    playCue(Cue::BlowUp);

    // The puck stays where it was, so its box says where the burst goes:
    // each 32 x 32 frame is centred on it. First the frames, then their erasers.
    const auto paintCentred = [&](PictureRef picture) {
        const float x = Sng(double(shapePuck.Left) + (double(shapePuck.Width) - ExplosionHeight) / 2);
        const float y = Sng(double(shapePuck.Top) + (double(shapePuck.Height) - ExplosionWidth) / 2);
        host.PaintPicture(picture, x, y);
        Timester(PauseTime);
    };
    for (int i = 0; i <= 5; ++i) paintCentred(ExplosionFrames[i]);
    for (int i = 0; i <= 5; ++i) paintCentred(ExplosionMasks[i]);

    // The next puck, while pucks remain. When this kill wins the game, the
    // win that follows shows Play instead.
    if (!cmdPlay.Visible && Lives > 0 && !winFollows) {
        CenterControl(cmdDrop);
        cmdDrop.Visible = true;
    }
    ParkPuck();
    PuckInPlay = false;
}

void Board::Timester(double& pausetime) {
    // Two waits on the clock, each letting pending events be handled until
    // at least `pausetime` seconds have passed since it began. Between the
    // events the host may rest, until the wait is up at the latest. A close
    // that arrives among those events ends the waiting: nobody is left to
    // watch the burst, and the program ends once the tick is out.
    for (int wait = 0; wait < 2; ++wait) {
        if (host.closing()) return;
        const double start = host.Timer();
        while (host.Timer() - start < pausetime) {
            host.DoEvents(start + pausetime);
            if (host.closing()) return;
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
