// SPDX-License-Identifier: GPL-3.0-or-later
// The player's pause: a game in progress stands still until the player takes
// it up again. The timer's own switch is left alone (minimising, the help
// window and New Game keep turning it as they always do); a pause only holds
// the ticks off while it lasts.
#include "board/Board.h"

namespace zonkball {

bool Board::CanPause() const { return module.BoardLoaded && !module.GameOver; }

void Board::Pause() {
    if (Paused || !CanPause()) return;
    Paused = true;
    PlaceAbovePlay(lblPaused);
    lblPaused.Visible = true;
}

void Board::Resume() {
    Paused = false;
    lblPaused.Visible = false;
}

void Board::TogglePause() {
    if (Paused)
        Resume();
    else
        Pause();
}

}  // namespace zonkball
