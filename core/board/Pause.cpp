// SPDX-License-Identifier: GPL-3.0-or-later
// The player's pause: a game in progress stands still until the player takes
// it up again. The timer's own switch is left alone (minimising, the help
// window and New Game keep turning it as they always do); a pause only holds
// the ticks off while it lasts.
#include "board/Board.h"

namespace zonkball {

bool Board::canPause() const { return module.BoardLoaded && !module.GameOver; }

void Board::pause() {
    if (paused || !canPause()) return;
    paused = true;
    placeAbovePlay(lblPaused);
    lblPaused.Visible = true;
}

void Board::resume() {
    paused = false;
    lblPaused.Visible = false;
}

}  // namespace zonkball
