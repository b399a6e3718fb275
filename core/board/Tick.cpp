// SPDX-License-Identifier: GPL-3.0-or-later
// The tick: one step of the whole game, in a fixed order. No step ends the
// tick early; a step whose condition fails is skipped.
#include "base/NumberText.h"
#include "board/Board.h"

namespace zonkball {

void Board::writeScore() {
    // The text is made only when the score has changed since it was last shown.
    if (module.Score == shownScore_ && !panel.lblScore.empty()) return;
    char text[NumberTextSize];
    setText(panel.lblScore, text, formatDouble(module.Score, text));
    shownScore_ = module.Score;
}

void Board::writeScorePanel() {
    writeScore();
    char text[NumberTextSize];
    if (Level != shownLevel_) {
        setText(panel.lblLevel, text, formatInteger(Level, text));
        shownLevel_ = Level;
    }
    // The panel shows the pucks in reserve, not the one in play.
    const std::int16_t reserve = Lives < 1 ? std::int16_t{0} : std::int16_t(Lives - 1);
    if (reserve != shownReserve_) {
        setText(panel.lblLives, text, formatInteger(reserve, text));
        shownReserve_ = reserve;
    }
}

Procedure Board::Timer1_Timer() {
    // 1. Score panel; the puck has not been blown up in this tick yet; the
    //    game over, once the last puck is gone.
    writeScorePanel();
    PuckBlownUp = false;
    if (gameOverCheck()) co_await offerHighScore();

    // 2. The puck.
    if (shapePuck.Visible) puckStep();

    // 3. The Catfish and its catch.
    catfishStep();
    // 4. The Energypod, then whether the puck touches it.
    energypodStep();
    // 5. The energized clock, tested before step 10 advances it.
    energizedClockStep();
    // 6. The jester mines.
    mineStep();
    // 7. The arses: kills, levels and the win.
    co_await arseStep();
    // 8. The Pointspod, then the Sidestopper.
    pointspodStep();
    sidestopperStep();

    // 9. The paddle, over this tick's sprites and under the Seekers.
    DrawPaddle();

    // 10. The clocks.
    if (++FrameCounter == 4) FrameCounter = 0;
    if (++EnergizedTicks > 200) EnergizedTicks = 0;

    // 11. The Seekers come last, over everything else.
    co_await seekerStep();
}

void Board::paintStill() {
    // As each step of the tick last painted it: the Catfish and the
    // Energypod always (the Energypod in the frame before the clock moved on),
    // the live mines, arses and Pointspod, the Sidestopper, the paddle where
    // it was drawn, then the Seekers over everything.
    host.PaintPicture(CatfishPicture, CatfishX, CatfishY);
    host.PaintPicture(EnergypodPictures[FrameCounter == 0 ? 3 : FrameCounter - 1], EnergypodX, EnergypodY);
    const auto paintLive = [this](const SpriteRecord& rec) {
        if (rec.Visible) host.PaintPicture(rec.Picture, rec.X, rec.Y);
    };
    for (int slot = 0; slot < MineSlots; ++slot) paintLive(Mines[slot]);
    for (int i = 0; i <= 7; ++i) paintLive(Arse[i]);
    for (int i = 0; i <= 7; ++i) paintLive(GrayArse[i]);
    paintLive(QueenArse);
    paintLive(KnightArse);
    paintLive(Pointspod);
    host.PaintPicture(Sidestopper.Picture, Sidestopper.X, Sidestopper.Y);
    host.PaintPicture(PaddlePictures[PaddleDrawnImage], PaddleDrawnX, PaddleDrawnY);
    for (const SpriteRecord& seeker : Seeker) paintLive(seeker);
}

}  // namespace zonkball
