// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's rules: its placement and state, the minimum size, the
// layout of its two children (the score panel and the board), pausing the
// board while minimised, and the "New Game" command. The window (frmMDI)
// turns its events into these handlers and applies the results.
#pragma once

#include "base/Controls.h"
#include "base/Module.h"
#include "board/Board.h"

namespace zonkball {

class MdiForm {
public:
    MdiForm(Board& board, BoardHost& host, ModuleState& module);

    // Reads the stored placement and state; a stored minimised state opens normal.
    void MDIForm_Load();
    // After every change of size or state: the minimum size, the board's
    // timer, the children's layout, the normal placement.
    void MDIForm_Resize();
    void MDIForm_QueryUnload();
    void SaveMDISettings();
    // Opening: the window shows the stored placement as `shown`, what of it
    // fits on the screen. That is its normal placement until it has another,
    // and while the window's normal placement is still the one shown (the
    // player has not moved or resized it), closing stores what was stored.
    void restoreAt(const WindowPlacement& shown);
    // "New Game": asks first only while a game is in progress, and waits
    // for the answer (a No leaves the game as it stood).
    static constexpr const char* NewGameQuestion = PLAYER_TEXT("Game", "Chickening out of the current game?");
    Procedure mnuNewGame_Click();

    // Full screen: the window is laid out as for any other size, but what it
    // has then is no placement of its own. The window reports it as a state
    // other than normal, so no normal placement is recorded from it, and
    // closing stores the placement and state it had before.
    void enterFullScreen();
    // Back to the placement and state it had before; returns that.
    const WindowPlacement& leaveFullScreen();
    bool fullScreen = false;
    WindowPlacement beforeFullScreen;

    // The main window's outer frame on the screen, in twips, and its state.
    WindowPlacement placement;
    float NormalTop = 0, NormalLeft = 0, NormalHeight = 0, NormalWidth = 0;
    bool normalRecorded = false;

    // The children's layout, in twips in the main window's client area: the
    // score panel keeps its place at the top-left and takes this width; the
    // board goes here.
    float ScoreWidth = 0;
    WindowPlacement boardPlacement;

private:
    bool restored_ = false;
    WindowPlacement stored_, shown_;
    Board& board_;
    BoardHost& host_;
    ModuleState& module_;
};

// The main window's smallest normal size, in twips.
inline constexpr float MinimumMdiWidth = 6000;
inline constexpr float MinimumMdiHeight = 5000;

// The placement with its size raised to the smallest normal size.
inline WindowPlacement atLeastMinimum(WindowPlacement p) {
    if (p.Width < MinimumMdiWidth) p.Width = MinimumMdiWidth;
    if (p.Height < MinimumMdiHeight) p.Height = MinimumMdiHeight;
    return p;
}

}  // namespace zonkball
