// SPDX-License-Identifier: GPL-3.0-or-later
// The board's persistent drawing surface: a back buffer the size of the
// board's client area. What is painted stays until it is painted over or
// the surface is cleared; every paint marks its rectangle dirty so that the
// window repaints only what changed.
//
// The buffer holds a byte a pixel, an index into a palette of the colours
// painted so far (the game's art has fewer than 200), so that a maximised
// board costs a quarter of what 32-bit pixels would. Every colour is kept
// exactly; should a 257th colour ever be painted, the buffer turns into
// 32-bit pixels for good and goes on as before.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

class QPainter;
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/Controls.h"

namespace zonkball {

class Surface {
public:
    explicit Surface(QSize size = QSize(DesignedBoardWidth, DesignedBoardHeight));

    // A new size; the surface is cleared to the background colour.
    void resize(QSize size);
    // Paints the picture whole at its natural size, top-left at (x, y):
    // transparent pixels leave the surface as it was. `id` names the picture
    // (its id in the picture store): the pixels that show are found at the
    // first paint of an id and kept under it, so an id always stands for
    // the same picture.
    void paint(const QImage& picture, int x, int y, int id);
    // Fills the whole surface with the background colour.
    void clear();
    // Sets the background colour and clears.
    void setBackColor(QColor colour);

    // The pixels: 8-bit indexed (Format_Indexed8, whose colour table is the
    // palette) or, once the palette has overflowed, 32-bit (Format_RGB32).
    const QImage& image() const { return image_; }
    QSize size() const { return image_.size(); }
    bool indexed() const { return !wide_; }

    // Draws the surface's pixels in `rect` at the same place with `painter`
    // (the board window's paint), as drawing the 32-bit picture of the
    // surface would, at any scale.
    void draw(QPainter& painter, const QRect& rect) const;

    // The area painted since the last call, which the call forgets: the
    // painted rectangles widened to whole tiles of TileSize pixels and joined
    // into a few bands that do not overlap, so that a busy tick adds up to a
    // handful of rectangles, not dozens. The list is the surface's own,
    // valid until the next call (made without allocating once warm).
    const std::vector<QRect>& takeDirty();
    static constexpr int TileSize = 16;

private:
    // A picture as runs of the pixels that show: each run a row's stretch of
    // wholly opaque pixels (copied) or of partly clear ones (blended).
    struct Run {
        std::int16_t row, start, length;
        bool blend;
    };
    // A picture's runs and, while the surface is indexed, its opaque
    // pixels' palette indices (a byte a pixel of the picture, row by row).
    struct Shape {
        std::vector<Run> runs;
        std::vector<std::uint8_t> indices;
    };
    static std::vector<Run> makeRuns(const QImage& picture);
    void makeShape(const QImage& picture, Shape& shape);
    void paintShape(const QImage& picture, int x, int y, const QRect& target, const Shape& shape);
    // Paints `run`'s pixels from `from` to `to` (surface columns) into the
    // surface's row `line`.
    void paintRunWide(const QImage& picture, const Run& run, int x, uchar* line, int from, int to);
    // Blends a partly clear run into the indexed buffer; false, having
    // painted nothing of it, when a colour does not fit the palette.
    bool blendRunIndexed(const QImage& picture, const Run& run, int x, uchar* line, int from, int to);
    // The palette's colours of `count` indices.
    void toColours(const std::uint8_t* indices, QRgb* out, int count) const;

    // The palette index of `colour` (opaque), added when new; -1 when the
    // palette is full.
    int indexOf(QRgb colour);
    // Turns the buffer into 32-bit pixels, for good.
    void widen();
    // Fills the buffer with the background colour.
    void fillBack();

    void markDirty(const QRect& rect);

    QImage image_;
    bool wide_ = false;                         // 32-bit pixels, the palette having overflowed
    std::unordered_map<QRgb, std::uint8_t> paletteIndex_;  // the colour table's colours
    std::array<QRgb, 256> colours_{};                      // and the table itself
    std::vector<Shape> shapes_;  // by picture id
    std::vector<bool> shapesMade_;
    // What draw() converts the indexed pixels into, a band of rows at a time.
    mutable QImage strip_;
    static constexpr int StripRows = 2 * TileSize;
    QColor back_{0x80, 0x80, 0x80};  // the board's designed grey, until the game sets it
    int tileColumns_ = 0, tileRows_ = 0;
    int rowWords_ = 0;                      // 64-tile words per row of tiles
    std::vector<std::uint64_t> dirtyBits_;  // a bit per tile, row by row
    bool anyDirty_ = false;
    QRect dirtySpan_;           // the tiles marked since the last take, in tile units
    std::vector<QRect> bands_;  // reused by takeDirty
    std::vector<int> open_, next_;  // takeDirty: the bands ending on the row above, and on this one
};

}  // namespace zonkball
