// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the board's buttons and message label in place as its size changes.
#include "base/Numbers.h"
#include "board/Board.h"

namespace zonkball {

void Board::CenterControl(ControlBox& control) {
    control.Left = Sng((double(BoardWidth()) - BoardLeft() - control.Width) / 2);
    control.Top = Sng((double(BoardHeight()) - BoardTop() - control.Height) / 2);
}

void Board::PlaceButtons() {
    // Both share the centre; at most one of them is shown at a time.
    CenterControl(cmdDrop);
    CenterControl(cmdPlay);
}

void Board::PlaceInsertCoin() { placeAbovePlay(Label7); }

void Board::placeAbovePlay(ControlBox& label) {
    // Centred, 10 px above the Play button (which PlaceButtons has placed).
    label.Left = Sng((double(BoardWidth()) - label.Width) / 2);
    label.Top = Sng(double(cmdPlay.Top) - label.Height - 10);
}

void Board::Form_Resize() {
    host.Cls();
    CatfishY = Sng(double(BoardHeight()) - double(CatfishHeight) * (1.0 / 6));
    PlaceButtons();
    PlaceInsertCoin();
    placeAbovePlay(lblPaused);  // where the game-over message would stand
    if (placement.WindowState == WindowStates::Normal) {
        NormalTop = placement.Top;
        NormalLeft = placement.Left;
        NormalHeight = placement.Height;
        NormalWidth = placement.Width;
    }
}

}  // namespace zonkball
