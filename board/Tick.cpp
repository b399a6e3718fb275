// The tick: one step of the whole game, in a fixed order. No step ends the
// tick early; a step whose condition fails is skipped.
#include "app/NumberText.h"
#include "board/Board.h"

namespace zonkball {

void Board::WriteScorePanel() {
    char text[NumberTextSize];
    SetText(panel.lblScore, text, FormatDouble(module.Score, text));
    SetText(panel.lblLevel, text, FormatInteger(Level, text));
    // The panel shows the pucks in reserve, not the one in play.
    SetText(panel.lblLives, text, FormatInteger(Lives < 1 ? std::int16_t{0} : std::int16_t(Lives - 1), text));
}

void Board::Timer1_Timer() {
    // 1. Score panel; the puck has not been blown up in this tick yet.
    WriteScorePanel();
    PuckBlownUp = false;

    // 2. The puck.
    if (shapePuck.Visible) PuckStep();

    // 3. to 8.: the Catfish, the Energypod, the energized clock, the mines,
    //    the arses and the pods take their places here, in that order.

    // 9. The paddle, over this tick's sprites and under the Seekers.
    DrawPaddle();

    // 10. The clocks.
    if (++FrameCounter == 4) FrameCounter = 0;
    if (++EnergizedTicks > 200) EnergizedTicks = 0;

    // 11. The Seekers come last.
}

}  // namespace zonkball
