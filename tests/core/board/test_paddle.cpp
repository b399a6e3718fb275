// SPDX-License-Identifier: GPL-3.0-or-later
// The paddle follows the pointer; each redraw erases the last picture.
#include <gtest/gtest.h>

#include "support/FakeHost.h"

namespace zonkball::testing {
namespace {

using P = PictureId;

TEST(Paddle, AMoveSetsTheLineAndPaintsTheBarAtItsLeftEnd) {
    struct Case {
        const char* what;
        float width;
        std::uint8_t image;
        float left, right;
        P picture;
    };
    // Half the width goes to each side of the pointer: 100 - 16 = 84 and 100 + 16 = 116, or 68 and
    // 132 for the long bar. Width and picture are separate fields, so both must be set together.
    for (Case c : {Case{"normal", 32, 0, 84, 116, P::imgPaddle0}, Case{"long", 64, 1, 68, 132, P::imgPaddle1}}) {
        SCOPED_TRACE(c.what);
        BoardFixture f;
        f.board.PaddleWidth = c.width;
        f.board.PaddleImage = c.image;
        f.movePaddle(100, 200);
        EXPECT_FLOAT_EQ(f.board.PaddleLeft, c.left);
        EXPECT_FLOAT_EQ(f.board.PaddleRight, c.right);
        EXPECT_FLOAT_EQ(f.board.PaddleTop, 198);
        // Every redraw is a pair: paints[0] is the eraser, paints[1] the bar.
        ASSERT_EQ(f.host.paints.size(), 2u);
        EXPECT_EQ(f.host.paints[1], (Paint{c.picture, c.left, 198}));
        EXPECT_EQ(f.board.MouseX, 100);
        EXPECT_EQ(f.board.MouseY, 200);
    }
}

TEST(Paddle, TheEraserIsThatOfThePictureDrawnLast) {
    BoardFixture f;
    f.board.PaddleWidth = 64;
    f.board.PaddleImage = 1;
    f.movePaddle(100, 200);  // long bar at (68, 198)
    // The bar shrinks between the two moves. Erasing with the new, 32 px mask would leave the ends
    // of the 64 px bar on the board, so the mask must follow the picture last drawn.
    f.board.PaddleWidth = 32;
    f.board.PaddleImage = 0;
    f.host.clearRecords();
    f.movePaddle(150, 250);
    ASSERT_EQ(f.host.paints.size(), 2u);
    EXPECT_EQ(f.host.paints[0], (Paint{P::imgPaddlemask1, 68, 198}));
    EXPECT_EQ(infoOf(P::imgPaddlemask1).width, 64);
    EXPECT_EQ(infoOf(P::imgPaddlemask1).height, 4);
    EXPECT_EQ(f.host.paints[1], (Paint{P::imgPaddle0, 134, 248}));
    EXPECT_EQ(f.board.PaddleDrawnImage, 0);
}

TEST(Paddle, BeforeAnyMouseMoveTheTickDrawsItAtTheOrigin) {
    BoardFixture f;
    f.host.afterScript = RandomSource(1);
    runToEnd(f.board, f.board.Timer1_Timer());
    std::vector<Paint> paddle;
    // A tick paints other sprites as well, so only the paddle's own two pictures are kept, in the
    // order they were painted.
    for (const Paint& p : f.host.paints)
        if (p.picture == P::imgPaddle0 || p.picture == P::imgPaddlemask0) paddle.push_back(p);
    // The eraser goes to the last drawn place, still (0, 0), while the bar is centred on a pointer
    // at (0, 0): 0 - 16 = -16 and 0 - 2 = -2.
    EXPECT_EQ(paddle, (std::vector<Paint>{{P::imgPaddlemask0, 0, 0}, {P::imgPaddle0, -16, -2}}));
}

TEST(Paddle, FractionalPointerPositionsAreKeptInSinglePrecision) {
    BoardFixture f;
    f.movePaddle(100.3f, 200.7f);
    // The subtraction is done in double and rounded to float once. The paint must then use that
    // same stored value, with no second calculation.
    EXPECT_FLOAT_EQ(f.board.PaddleLeft, float(double(100.3f) - 16));
    EXPECT_FLOAT_EQ(f.board.PaddleTop, float(double(200.7f) - 2));
    EXPECT_EQ(f.host.paints[1].x, f.board.PaddleLeft);
}

}  // namespace
}  // namespace zonkball::testing
