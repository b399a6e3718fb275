// SPDX-License-Identifier: GPL-3.0-or-later
// Jester mines: a click drops one near the pointer; it falls, drifts, and
// kills the arses it touches (the arses' own rule) until it leaves the board.
#include "base/Numbers.h"
#include "board/Board.h"

namespace zonkball {

namespace {

constexpr double Scatter = 170;    // px either way, a triangular spread
constexpr float FallPerTick = 4;

}  // namespace

void Board::Form_MouseDown(std::int16_t /*button*/, std::int16_t /*shift*/, float x, float y) {
    // A click on a paused board only takes the game up again.
    if (paused) {
        resume();
        return;
    }
    // Only while a puck is in play; any button.
    if (PuckBlownUp || !shapePuck.Visible) return;
    for (int slot = 0; slot < MineSlots; ++slot) {
        SpriteRecord& mine = Mines[slot];
        if (mine.Visible) continue;
        const float r1 = host.Rnd(), r2 = host.Rnd();
        mine.X = Sng((double(x) - double(mine.Width) / 2) + Scatter * r1 - Scatter * r2);
        mine.Y = Sng(double(y) - double(mine.Height) / 2);
        mine.Visible = true;  // first drawn by the next tick
        return;
    }
}

void Board::mineStep() {
    for (int slot = 0; slot < MineSlots; ++slot)
        if (Mines[slot].Visible) MoveMine(Mines[slot]);
}

void Board::MoveMine(SpriteRecord& mine) {
    if (!mine.Visible) return;
    host.PaintPicture(mine.Mask, mine.X, mine.Y);
    mine.Y = Sng(double(mine.Y) + FallPerTick);
    // A sideways step of -10 to +8 px, a pixel to the left on average.
    const float r1 = host.Rnd(), r2 = host.Rnd();
    mine.X = Sng(8 * double(r1) + mine.X - 10 * double(r2));
    host.PaintPicture(mine.Picture, mine.X, mine.Y);
    // Below the bottom it is gone; past a side it comes back at the other.
    if (Sng(double(BoardHeight()) - BoardTop()) < mine.Y) {
        mine.Visible = false;
        host.PaintPicture(mine.Mask, mine.X, mine.Y);
    }
    if (mine.X > BoardWidth()) mine.X = Sng(double(BoardLeft()) - mine.Width);
    if (Sng(double(BoardLeft()) - mine.Width) > mine.X) mine.X = BoardWidth();
}

}  // namespace zonkball
