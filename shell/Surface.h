// SPDX-License-Identifier: GPL-3.0-or-later
// The board's persistent drawing surface: a back buffer the size of the
// board's client area. What is painted stays until it is painted over or
// the surface is cleared; every paint marks its rectangle dirty so that the
// window repaints only what changed.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <cstdint>
#include <vector>

#include "board/Controls.h"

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

    QColor backColor() const { return back_; }
    const QImage& image() const { return image_; }
    QSize size() const { return image_.size(); }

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
    static std::vector<Run> makeRuns(const QImage& picture);
    void paintRuns(const QImage& picture, int x, int y, const QRect& target, const std::vector<Run>& runs);

    void markDirty(const QRect& rect);

    QImage image_;
    std::vector<std::vector<Run>> runs_;  // by picture id
    std::vector<bool> runsMade_;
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
