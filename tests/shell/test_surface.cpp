// SPDX-License-Identifier: GPL-3.0-or-later
// The persistent back buffer: paints through transparency, clears, and the
// dirty area that the window repaints.
#include <gtest/gtest.h>

#include <QPainter>

#include "PictureStore.h"

#include "Surface.h"

namespace zonkball {
namespace {

// A 6 x 4 "icon": an L-shaped figure in red, the rest transparent; and its
// eraser, the same shape in black.
QImage icon(QColor colour) {
    QImage img(6, 4, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    for (int y = 0; y < 4; ++y) img.setPixelColor(0, y, colour);
    for (int x = 0; x < 6; ++x) img.setPixelColor(x, 3, colour);
    return img;
}

bool inFigure(int x, int y) { return x == 0 || y == 3; }

TEST(Surface, AMovingIconLeavesItsBlackSilhouetteOnWhite) {
    Surface s(QSize(40, 30));
    s.setBackColor(Qt::white);
    const QImage sprite = icon(Qt::red), eraser = icon(Qt::black);
    s.paint(sprite, 10, 10, 0);
    s.paint(eraser, 10, 10, 1);   // erase at the old place...
    s.paint(sprite, 20, 20, 0);   // ...and draw at the new one
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            QColor expected = Qt::white;
            if (x >= 10 && x < 16 && y >= 10 && y < 14 && inFigure(x - 10, y - 10)) expected = Qt::black;
            if (x >= 20 && x < 26 && y >= 20 && y < 24 && inFigure(x - 20, y - 20)) expected = Qt::red;
            ASSERT_EQ(s.image().pixelColor(x, y), expected) << x << "," << y;
        }
}

TEST(Surface, BitmapsCoverTheirWholeRectangle) {
    Surface s(QSize(20, 20));
    s.setBackColor(Qt::white);
    QImage bitmap(4, 3, QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(QColor(0, 0, 128));
    bitmap.setPixelColor(1, 1, Qt::black);  // its own background pixels are painted too
    s.paint(bitmap, 2, 2, 0);
    EXPECT_EQ(s.image().pixelColor(3, 3), QColor(Qt::black));
    EXPECT_EQ(s.image().pixelColor(2, 2), QColor(0, 0, 128));
    EXPECT_EQ(s.image().pixelColor(6, 2), QColor(Qt::white));
}

// The dirty bands as one region; they must never overlap.
QRegion takeDirty(Surface& s) {
    QRegion region;
    for (const QRect& band : s.takeDirty()) {
        EXPECT_FALSE(region.intersects(band)) << "bands overlap";
        region += band;
    }
    return region;
}

TEST(Surface, EachIdKeepsItsOwnPicturesShape) {
    Surface s(QSize(20, 10));
    s.setBackColor(Qt::white);
    QImage block(6, 4, QImage::Format_ARGB32_Premultiplied);
    block.fill(Qt::blue);
    s.paint(block, 0, 0, 0);
    s.paint(icon(Qt::red), 10, 0, 1);
    s.paint(block, 0, 5, 0);
    EXPECT_EQ(s.image().pixelColor(5, 0), QColor(Qt::blue));   // the block whole
    EXPECT_EQ(s.image().pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(s.image().pixelColor(15, 0), QColor(Qt::white));  // the icon only where it shows
    EXPECT_EQ(s.image().pixelColor(15, 3), QColor(Qt::red));
}

TEST(Surface, PaintsMarkTheirTilesDirtyAndClearsMarkEverything) {
    Surface s(QSize(100, 80));
    s.takeDirty();
    s.paint(icon(Qt::red), 10, 20, 0);  // within the tile at (0, 16)
    s.paint(icon(Qt::red), 30, 20, 0);  // across two tiles
    s.paint(icon(Qt::red), -3, 78, 0);  // partly off the surface: clipped
    const QRegion dirty = takeDirty(s);
    EXPECT_EQ(dirty, QRegion(QRect(0, 16, 48, 16)) + QRegion(QRect(0, 64, 16, 16)));
    EXPECT_TRUE(dirty.contains(QRect(10, 20, 6, 4)));
    EXPECT_TRUE(s.takeDirty().empty());
    s.paint(icon(Qt::red), 200, 200, 0);  // wholly off: nothing changes
    EXPECT_TRUE(s.takeDirty().empty());
    s.clear();
    EXPECT_EQ(takeDirty(s), QRegion(QRect(0, 0, 100, 80)));
}

TEST(Surface, DirtyTilesComeAsFewBandsOnAnyWidth) {
    // Each paint an opaque block; the bands expected, exactly.
    struct Case {
        const char* what;
        QSize size;
        std::vector<QRect> paints;
        std::vector<QRect> bands;
    };
    const Case cases[] = {
        {"two blocks one over the other: one band", QSize(100, 80),
         {QRect(20, 2, 10, 10), QRect(20, 20, 10, 10)}, {QRect(16, 0, 16, 32)}},
        {"side by side, apart: two bands", QSize(100, 80),
         {QRect(0, 0, 10, 10), QRect(50, 0, 10, 10)}, {QRect(0, 0, 16, 16), QRect(48, 0, 16, 16)}},
        {"a wider row below: two bands", QSize(100, 80),
         {QRect(20, 2, 10, 10), QRect(0, 20, 40, 10)}, {QRect(16, 0, 16, 16), QRect(0, 16, 48, 16)}},
        {"across the 64th tile of a wide board", QSize(1920, 100),
         {QRect(1000, 10, 100, 30)}, {QRect(992, 0, 112, 48)}},
        {"up to the 64th tile and no further", QSize(1920, 100),
         {QRect(1000, 0, 24, 10)}, {QRect(992, 0, 32, 16)}},
        {"the last tile, clipped to the board", QSize(1910, 100),
         {QRect(1900, 90, 10, 10)}, {QRect(1888, 80, 22, 20)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Surface s(c.size);
        s.takeDirty();
        int slot = 0;
        for (const QRect& r : c.paints) {
            QImage block(r.size(), QImage::Format_ARGB32_Premultiplied);
            block.fill(Qt::red);
            s.paint(block, r.x(), r.y(), slot++);
        }
        EXPECT_EQ(s.takeDirty(), c.bands);
        EXPECT_TRUE(s.takeDirty().empty());
    }
}

TEST(Surface, PaintsAsAPainterWould) {
    // The surface copies pictures itself; it must give what QPainter gives,
    // half-transparent pixels and clipping at every edge included.
    QImage picture(7, 5, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    picture.setPixelColor(0, 0, QColor(255, 0, 0));
    picture.setPixelColor(3, 2, QColor(0, 0, 255, 128));
    picture.setPixelColor(6, 4, QColor(0, 200, 0));
    for (QPoint at : {QPoint(2, 3), QPoint(-3, -2), QPoint(15, 12), QPoint(-10, -10)}) {
        Surface s(QSize(20, 15));
        s.setBackColor(QColor(10, 20, 30));
        QImage expected = s.image().convertToFormat(QImage::Format_RGB32);
        QPainter(&expected).drawImage(at, picture);
        s.paint(picture, at.x(), at.y(), 0);
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 20; ++x) {
                const QColor got = s.image().pixelColor(x, y), want = expected.pixelColor(x, y);
                ASSERT_LE(std::abs(got.red() - want.red()) + std::abs(got.green() - want.green()) +
                              std::abs(got.blue() - want.blue()),
                          3)
                    << at.x() << "," << at.y() << " at " << x << "," << y;
            }
    }
}

TEST(Surface, ClearAndResizeFillWithTheBackgroundColour) {
    Surface s(QSize(10, 10));
    EXPECT_EQ(s.image().pixelColor(5, 5), QColor(0x80, 0x80, 0x80));  // the designed grey
    s.setBackColor(Qt::black);
    s.paint(icon(Qt::red), 0, 0, 0);
    s.resize(QSize(30, 20));
    EXPECT_EQ(s.size(), QSize(30, 20));
    EXPECT_EQ(s.image().pixelColor(0, 3), QColor(Qt::black));
    s.setBackColor(Qt::white);
    EXPECT_EQ(s.image().pixelColor(29, 19), QColor(Qt::white));
}

// The surface drawn with a painter onto a 32-bit device of the given pixel
// ratio, all of it, a rectangle at a time as the window's paint does.
QImage drawnAt(const Surface& s, qreal ratio) {
    QImage device((QSizeF(s.size()) * ratio).toSize(), QImage::Format_RGB32);
    device.fill(Qt::magenta);
    device.setDevicePixelRatio(ratio);
    QPainter painter(&device);
    const int w = s.size().width(), h = s.size().height();
    for (const QRect& r : {QRect(0, 0, w, h / 3), QRect(0, h / 3, w / 2, h - h / 3), QRect(w / 2, h / 3, w - w / 2, h - h / 3)})
        s.draw(painter, r);
    return device;
}

// The same from a 32-bit picture of the surface.
QImage drawnAt(const QImage& picture, qreal ratio) {
    QImage device((QSizeF(picture.size()) * ratio).toSize(), QImage::Format_RGB32);
    device.fill(Qt::magenta);
    device.setDevicePixelRatio(ratio);
    QPainter(&device).drawImage(QPoint(0, 0), picture);
    return device;
}

TEST(Surface, EveryPictureOfTheGameKeepsItsExactColoursInTheIndexedBufferAndDrawsAsA32BitBufferWould) {
    const PictureStore store;
    ASSERT_TRUE(store.complete());
    // Every picture, on the game's three backgrounds, over each other, partly
    // off the board; beside it what a painter makes of them on 32-bit pixels.
    for (const QColor back : {QColor(0x80, 0x80, 0x80), QColor(Qt::black), QColor(Qt::white)}) {
        SCOPED_TRACE(back.name().toStdString());
        Surface s(QSize(333, 251));
        s.setBackColor(back);
        QImage expected(s.size(), QImage::Format_RGB32);
        expected.fill(back);
        QPainter painter(&expected);
        for (int id = 1; id < int(PictureId::Count); ++id) {
            const QImage& picture = store.image(PictureId(id));
            const QPoint at((id * 53) % 360 - 30, (id * 37) % 280 - 20);
            s.paint(picture, at.x(), at.y(), id);
            painter.drawImage(at, picture);
        }
        painter.end();
        EXPECT_TRUE(s.indexed()) << "the game's colours fit the palette";
        EXPECT_EQ(s.image().convertToFormat(QImage::Format_RGB32), expected);
        for (const qreal ratio : {1.0, 1.5, 2.0}) {
            SCOPED_TRACE(ratio);
            EXPECT_EQ(drawnAt(s, ratio), drawnAt(expected, ratio));
        }
    }
}

TEST(Surface, A257thColourTurnsTheBufferInto32BitPixelsAndKeepsEveryColour) {
    Surface s(QSize(40, 30));
    s.setBackColor(QColor(1, 2, 3));
    s.paint(icon(Qt::red), 2, 2, 0);
    QImage many(20, 15, QImage::Format_ARGB32_Premultiplied);  // 300 colours
    for (int y = 0; y < many.height(); ++y)
        for (int x = 0; x < many.width(); ++x) many.setPixel(x, y, qRgb(x * 12, y * 17, 40));
    s.paint(many, 15, 10, 1);
    EXPECT_FALSE(s.indexed());
    EXPECT_EQ(s.image().pixelColor(2, 5), QColor(Qt::red));  // painted before
    EXPECT_EQ(s.image().pixelColor(10, 10), QColor(1, 2, 3));
    for (int y = 0; y < many.height(); ++y)
        for (int x = 0; x < many.width(); ++x) ASSERT_EQ(s.image().pixel(15 + x, 10 + y), many.pixel(x, y));
    s.paint(icon(Qt::green), 30, 0, 2);  // and after
    EXPECT_EQ(s.image().pixelColor(30, 3), QColor(Qt::green));
    EXPECT_EQ(drawnAt(s, 1.5), drawnAt(s.image(), 1.5));
    s.resize(QSize(50, 20));
    s.setBackColor(QColor(4, 5, 6));
    EXPECT_EQ(s.image().pixelColor(49, 19), QColor(4, 5, 6));
}

}  // namespace
}  // namespace zonkball
