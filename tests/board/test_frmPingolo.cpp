// The board window on the offscreen platform: the pointer moves the paddle,
// the puck is drawn over the surface, only what changed is repainted.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>

#include "board/frmPingolo.h"

namespace zonkball {
namespace {

// The pictures are loaded once for the whole suite and shared through the static pointer, while
// each test gets its own board window. The window is declared last because it is built from the
// members above it; it is also destroyed before them.
class BoardWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { pictures = new PictureStore; }
    void SetUp() override { ASSERT_TRUE(pictures->complete()) << "the art did not load"; }
    static void TearDownTestSuite() { delete pictures; }

    void MoveMouse(QPointF p) {
        // The event goes straight to the window through sendEvent, which returns only when it has
        // been handled, so a test can look at the result on the next line.
        QMouseEvent move(QEvent::MouseMove, p, window.mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &move);
    }
    // Puts a puck in play by setting the board's state directly, without a click. The closing
    // mirror() call carries that state over to the window.
    void Drop() {
        Board& b = window.board();
        b.setvars();
        b.setdropvars();
        b.shapePuck.Visible = true;
        window.mirror();
    }

    static PictureStore* pictures;
    ModuleState module;
    ScorePanel panel;
    SettingsStore settings;
    frmPingolo window{module, panel, *pictures, settings};
};
PictureStore* BoardWindow::pictures = nullptr;

TEST_F(BoardWindow, OpensAtItsDesignedSizeReadyForTheAttractState) {
    EXPECT_EQ(window.size(), QSize(795, 604));
    EXPECT_EQ(window.surface().size(), QSize(795, 604));
    EXPECT_EQ(window.cursor().shape(), Qt::CrossCursor);
    EXPECT_TRUE(window.hasMouseTracking());
    EXPECT_TRUE(module.BoardLoaded);
    // A bare Surface starts out grey, so black here shows that opening the window has already
    // replaced the background.
    EXPECT_EQ(window.surface().image().pixelColor(400, 300), QColor(Qt::black));
}

TEST_F(BoardWindow, ThePointerDrawsThePaddleUnderIt) {
    MoveMouse(QPointF(100, 200));
    const Board& b = window.board();
    EXPECT_FLOAT_EQ(b.MouseX, 100);
    EXPECT_FLOAT_EQ(b.MouseY, 200);
    const QImage& img = window.surface().image();
    const QImage& bar = pictures->image(PictureId::imgPaddle0);
    // The bar is 32 by 4 pixels with the pointer at its middle: 100 - 16 = 84 and 200 - 2 = 198.
    // The surface has no alpha channel and reads back as opaque, hence the alpha bits set on the
    // expected pixel.
    for (int y = 198; y < 202; ++y)
        for (int x = 84; x < 116; ++x)
            ASSERT_EQ(img.pixel(x, y), bar.pixel(x - 84, y - 198) | 0xff000000u) << x << "," << y;
    EXPECT_EQ(img.pixelColor(83, 199), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(116, 199), QColor(Qt::black));
    // Moving on erases the old bar.
    MoveMouse(QPointF(300, 400));
    EXPECT_EQ(img.pixelColor(100, 199), QColor(Qt::black));
    EXPECT_NE(img.pixelColor(300, 398), QColor(Qt::black));
}

TEST_F(BoardWindow, ATickRepaintsOnlyWhatMovedAndThePuckIsDrawnOverTheSurface) {
    window.show();
    MoveMouse(QPointF(600, 500));
    Drop();
    window.tick();
    // The puck and the paddle: a few small areas, never the whole board.
    int area = 0;
    // The rectangles of a QRegion do not overlap, so their areas can simply be added up.
    for (const QRect& r : window.lastRepaint()) area += r.width() * r.height();
    EXPECT_GT(area, 0);
    // A twentieth of the board: 24009 of its 480180 pixels.
    EXPECT_LT(area, 795 * 604 / 20);
    const QRect puck(int(window.board().shapePuck.Left), int(window.board().shapePuck.Top), 8, 8);
    EXPECT_TRUE(window.lastRepaint().intersects(puck));

    const QImage shot = window.grab().toImage();
    EXPECT_EQ(shot.pixelColor(puck.center()), QColor(Qt::white));
    // The surface beneath is untouched by the puck.
    EXPECT_EQ(window.surface().image().pixelColor(puck.center()), QColor(Qt::black));
}

TEST_F(BoardWindow, HiddenPuckIsNotDrawn) {
    window.show();
    Drop();
    const QPoint centre(int(window.board().shapePuck.Left) + 4, 4);
    EXPECT_EQ(window.grab().toImage().pixelColor(centre), QColor(Qt::white));
    window.board().shapePuck.Visible = false;
    window.mirror();
    // The place the puck has left must be repainted although nothing is drawn there any more;
    // otherwise its last picture would stay on the screen.
    EXPECT_TRUE(window.lastRepaint().intersects(QRect(centre, QSize(1, 1))));
    EXPECT_EQ(window.grab().toImage().pixelColor(centre), QColor(Qt::black));
}

}  // namespace
}  // namespace zonkball
