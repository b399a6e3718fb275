// SPDX-License-Identifier: GPL-3.0-or-later
// The version of the rules a board plays by. Every live game plays by the
// newest; a recorded game names the version it was played under, so a game
// recorded before a rule was mended replays exactly as it was played.
#pragma once

namespace zonkball {

struct Rules {
    // 1: the rules as first built.
    // 2: the game waits for New Game's question (no tick runs while it is
    //    open), and once a game is over nothing changes its score or its
    //    lives until the next game (Lives stays 0 rather than going to -1).
    // 3: recorded by a game whose cos, sin and pow are its own (base/Maths.h),
    //    the same bits on every machine. The rules are version 2's; older
    //    recordings are replayed with the game's own maths too (they were
    //    played with the C library's, which rounds a drop's cos or sin
    //    otherwise on 0.14 % of the angles).
    static constexpr int Newest = 3;
    // What a recording without a version (a script written by hand) plays by.
    static constexpr int Oldest = 1;

    int version = Newest;

    bool questionHoldsTimer() const { return version >= 2; }
    bool finalScoreStays() const { return version >= 2; }
};

}  // namespace zonkball
