// SPDX-License-Identifier: GPL-3.0-or-later
// Boards set up for the benchmarks: as busy as play gets.
#pragma once

#include "board/Board.h"

namespace zonkball::bench {

// Level 1 in full swing: eight arses, three mines, three Seekers, and an
// energized puck (for a duration the clock never reaches) bouncing about.
inline void busyLevelOne(Board& b) {
    b.cmdPlay_Click();
    b.Form_MouseMove(0, 0, 400, 500);
    b.Energized = true;
    b.EnergizedDuration = 1000;
    for (int i = 0; i <= 2; ++i) {
        b.Mines[i].Visible = true;
        b.Mines[i].X = 150.0f + 200 * i;
        b.Mines[i].Y = 40;
        b.Seeker[i].Visible = true;
        b.Seeker[i].X = -15;
        b.Seeker[i].Y = 100.0f + 150 * i;
    }
    b.shapePuck.Left = 100;
    b.shapePuck.Top = 100;
}

// Level 9 with the Queen and the Knight dead and both swarms out, on white.
inline void levelNineSwarms(Board& b) {
    busyLevelOne(b);
    for (int i = 0; i <= 7; ++i) b.Arse[i].Visible = false;
    b.Level = 9;
    b.LevelKind = 3;
    b.KillCount = 136;
    b.QueenArse.Visible = false;
    b.KnightArse.Visible = false;
    b.SecondSwarmOut = true;
    for (int s : {0, 1, 4, 5}) {
        b.Arse[s].Visible = true;
        b.GrayArse[s].Visible = true;
    }
    b.host.SetBackColor(White);
}

}  // namespace zonkball::bench
