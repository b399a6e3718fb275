// The persistent back buffer: paints through transparency, clears, and the
// dirty area that the window repaints.
#include <gtest/gtest.h>

#include "sprites/Surface.h"

namespace zonkball {
namespace {

// A 6 x 4 "icon": an L-shaped figure in red, the rest transparent; and its
// eraser, the same shape in black.
QImage Icon(QColor colour) {
    QImage img(6, 4, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    for (int y = 0; y < 4; ++y) img.setPixelColor(0, y, colour);
    for (int x = 0; x < 6; ++x) img.setPixelColor(x, 3, colour);
    return img;
}

bool InFigure(int x, int y) { return x == 0 || y == 3; }

TEST(Surface, AMovingIconLeavesItsBlackSilhouetteOnWhite) {
    Surface s(QSize(40, 30));
    s.setBackColor(Qt::white);
    const QImage sprite = Icon(Qt::red), eraser = Icon(Qt::black);
    s.paint(sprite, 10, 10);
    s.paint(eraser, 10, 10);   // erase at the old place...
    s.paint(sprite, 20, 20);   // ...and draw at the new one
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            QColor expected = Qt::white;
            if (x >= 10 && x < 16 && y >= 10 && y < 14 && InFigure(x - 10, y - 10)) expected = Qt::black;
            if (x >= 20 && x < 26 && y >= 20 && y < 24 && InFigure(x - 20, y - 20)) expected = Qt::red;
            ASSERT_EQ(s.image().pixelColor(x, y), expected) << x << "," << y;
        }
}

TEST(Surface, BitmapsCoverTheirWholeRectangle) {
    Surface s(QSize(20, 20));
    s.setBackColor(Qt::white);
    QImage bitmap(4, 3, QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(QColor(0, 0, 128));
    bitmap.setPixelColor(1, 1, Qt::black);  // its own background pixels are painted too
    s.paint(bitmap, 2, 2);
    EXPECT_EQ(s.image().pixelColor(3, 3), QColor(Qt::black));
    EXPECT_EQ(s.image().pixelColor(2, 2), QColor(0, 0, 128));
    EXPECT_EQ(s.image().pixelColor(6, 2), QColor(Qt::white));
}

TEST(Surface, PaintsMarkOnlyTheirRectangleDirtyAndClearsMarkEverything) {
    Surface s(QSize(100, 80));
    s.takeDirty();
    s.paint(Icon(Qt::red), 10, 20);
    s.paint(Icon(Qt::red), -3, 78);  // partly off the surface: clipped
    EXPECT_EQ(s.takeDirty(), QRegion(QRect(10, 20, 6, 4)) + QRegion(QRect(0, 78, 3, 2)));
    EXPECT_TRUE(s.takeDirty().isEmpty());
    s.paint(Icon(Qt::red), 200, 200);  // wholly off: nothing changes
    EXPECT_TRUE(s.takeDirty().isEmpty());
    s.clear();
    EXPECT_EQ(s.takeDirty(), QRegion(QRect(0, 0, 100, 80)));
}

TEST(Surface, ClearAndResizeFillWithTheBackgroundColour) {
    Surface s(QSize(10, 10));
    EXPECT_EQ(s.image().pixelColor(5, 5), QColor(0x80, 0x80, 0x80));  // the designed grey
    s.setBackColor(Qt::black);
    s.paint(Icon(Qt::red), 0, 0);
    s.resize(QSize(30, 20));
    EXPECT_EQ(s.size(), QSize(30, 20));
    EXPECT_EQ(s.image().pixelColor(0, 3), QColor(Qt::black));
    s.setBackColor(Qt::white);
    EXPECT_EQ(s.image().pixelColor(29, 19), QColor(Qt::white));
}

}  // namespace
}  // namespace zonkball
