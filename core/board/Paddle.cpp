// SPDX-License-Identifier: GPL-3.0-or-later
// The paddle follows the pointer anywhere on the board. It is redrawn at
// every mouse move and once per tick, erased with the eraser of the picture
// that was painted last, so a change of length leaves nothing behind.
#include "base/Numbers.h"
#include "board/Board.h"

namespace zonkball {

void Board::Form_MouseMove(std::int16_t /*button*/, std::int16_t /*shift*/, float x, float y) {
    if (paused) return;  // the paddle waits where it is
    MouseX = x;
    MouseY = y;
    DrawPaddle();
}

void Board::DrawPaddle() {
    PaddleLeft = Sng(double(MouseX) - 0.5 * PaddleWidth);
    PaddleTop = Sng(double(MouseY) - 2);
    PaddleRight = Sng(0.5 * PaddleWidth + MouseX);

    host.PaintPicture(PaddleMasks[PaddleDrawnImage], PaddleDrawnX, PaddleDrawnY);
    PaddleDrawnImage = PaddleImage;
    PaddleDrawnX = Sng(double(MouseX) - 0.5 * PaddleWidth);
    PaddleDrawnY = Sng(double(MouseY) - 2);
    host.PaintPicture(PaddlePictures[PaddleImage], PaddleDrawnX, PaddleDrawnY);
}

}  // namespace zonkball
