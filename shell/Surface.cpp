// SPDX-License-Identifier: GPL-3.0-or-later
#include "Surface.h"

#include <QPainter>
#include <algorithm>
#include <bit>
#include <cstring>

namespace zonkball {

Surface::Surface(QSize size) { resize(size); }

void Surface::resize(QSize size) {
    if (size != image_.size() || image_.isNull()) {
        image_ = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        tileColumns_ = (image_.width() + TileSize - 1) / TileSize;
        tileRows_ = (image_.height() + TileSize - 1) / TileSize;
        rowWords_ = (tileColumns_ + 63) / 64;
        dirtyBits_.assign(std::size_t(rowWords_) * std::size_t(tileRows_), 0);
        bands_.reserve(std::size_t(tileRows_) * 4);
        open_.reserve(std::size_t(tileColumns_));
        next_.reserve(std::size_t(tileColumns_));
    }
    clear();
}

void Surface::markDirty(const QRect& rect) {
    const QRect tiles(QPoint(rect.left() / TileSize, rect.top() / TileSize),
                      QPoint(rect.right() / TileSize, rect.bottom() / TileSize));
    for (int row = tiles.top(); row <= tiles.bottom(); ++row) {
        std::uint64_t* words = &dirtyBits_[std::size_t(row) * std::size_t(rowWords_)];
        for (int column = tiles.left(); column <= tiles.right();) {
            // The columns of this word, at once.
            const int bit = column % 64, last = std::min(tiles.right() - (column - bit), 63);
            const int count = last - bit + 1;
            words[column / 64] |= (count == 64 ? ~std::uint64_t(0) : ((std::uint64_t(1) << count) - 1)) << bit;
            column += count;
        }
    }
    dirtySpan_ = anyDirty_ ? dirtySpan_.united(tiles) : tiles;
    anyDirty_ = true;
}

std::vector<Surface::Run> Surface::makeRuns(const QImage& picture) {
    std::vector<Run> runs;
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width();) {
            const int alpha = qAlpha(line[x]);
            int end = x + 1;
            if (alpha == 0) {
                x = end;
                continue;
            }
            const bool blend = alpha != 255;
            while (end < picture.width() && qAlpha(line[end]) != 0 && (qAlpha(line[end]) != 255) == blend) ++end;
            runs.push_back(Run{std::int16_t(y), std::int16_t(x), std::int16_t(end - x), blend});
            x = end;
        }
    }
    return runs;
}

void Surface::paint(const QImage& picture, int x, int y, int id) {
    if (picture.isNull()) return;
    const QRect target = QRect(QPoint(x, y), picture.size()).intersected(image_.rect());
    if (target.isEmpty()) return;
    if (picture.format() != QImage::Format_ARGB32_Premultiplied || id < 0) {
        QPainter painter(&image_);
        painter.drawImage(QPoint(x, y), picture);
        markDirty(target);
        return;
    }
    const auto at = std::size_t(id);
    if (at >= runs_.size()) {
        runs_.resize(at + 1);
        runsMade_.resize(at + 1, false);
    }
    // Made once per picture, the first time it is painted.
    if (!runsMade_[at]) {
        runs_[at] = makeRuns(picture);
        runsMade_[at] = true;
    }
    paintRuns(picture, x, y, target, runs_[at]);
}

void Surface::paintRuns(const QImage& picture, int x, int y, const QRect& target, const std::vector<Run>& runs) {
    // Only the pixels that show are touched: opaque runs are copied whole,
    // partly clear ones blended over the surface as a painter would.
    uchar* const bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    for (const Run& run : runs) {
        const int row = y + run.row;
        if (row < target.top() || row > target.bottom()) continue;
        const int from = std::max(x + run.start, target.left());
        const int to = std::min(x + run.start + run.length, target.right() + 1);
        if (from >= to) continue;
        const QRgb* src = reinterpret_cast<const QRgb*>(picture.constScanLine(run.row)) + (from - x);
        QRgb* dst = reinterpret_cast<QRgb*>(bits + row * stride) + from;
        if (!run.blend) {
            std::memcpy(dst, src, std::size_t(to - from) * sizeof(QRgb));
            continue;
        }
        for (int i = 0; i < to - from; ++i) {
            const QRgb p = src[i], d = dst[i];
            const unsigned keep = 255 - qAlpha(p);
            dst[i] = qRgb(qRed(p) + qRed(d) * keep / 255, qGreen(p) + qGreen(d) * keep / 255, qBlue(p) + qBlue(d) * keep / 255);
        }
    }
    markDirty(target);
}

void Surface::clear() {
    image_.fill(back_);
    markDirty(image_.rect());
}

void Surface::setBackColor(QColor colour) {
    back_ = colour;
    clear();
}

const std::vector<QRect>& Surface::takeDirty() {
    std::vector<QRect>& bands = bands_;
    bands.clear();
    if (!anyDirty_) return bands;
    // Each row of tiles in runs, left to right; a run that repeats one of
    // the row above grows that band down. The bands that ended on the row
    // above are `open_`, in order from the left, so each run looks at them
    // from where the last one stopped.
    open_.clear();
    for (int row = dirtySpan_.top(); row <= dirtySpan_.bottom(); ++row) {
        std::uint64_t* words = &dirtyBits_[std::size_t(row) * std::size_t(rowWords_)];
        next_.clear();
        std::size_t candidate = 0;
        int column = dirtySpan_.left();
        while (column <= dirtySpan_.right()) {
            // The next marked tile: whole empty words are skipped.
            std::uint64_t word = words[column / 64] >> (column % 64);
            if (!word) {
                column = (column / 64 + 1) * 64;
                continue;
            }
            column += std::countr_zero(word);
            if (column > dirtySpan_.right()) break;
            // Its run, which may go on into the next word.
            int end = column;
            for (;;) {
                const int ones = std::countr_one(words[end / 64] >> (end % 64));
                end += ones;
                if (ones == 0 || end % 64 != 0 || end / 64 >= rowWords_) break;
            }
            end = std::min(end, dirtySpan_.right() + 1);
            const QRect run(column * TileSize, row * TileSize, (end - column) * TileSize, TileSize);
            while (candidate < open_.size() && bands[std::size_t(open_[candidate])].left() < run.left()) ++candidate;
            if (candidate < open_.size() && bands[std::size_t(open_[candidate])].left() == run.left() &&
                bands[std::size_t(open_[candidate])].width() == run.width()) {
                bands[std::size_t(open_[candidate])].setBottom(run.bottom());
                next_.push_back(open_[candidate]);
            } else {
                next_.push_back(int(bands.size()));
                bands.push_back(run);
            }
            column = end;
        }
        std::fill(words, words + rowWords_, 0);
        open_.swap(next_);
    }
    for (QRect& band : bands) band = band.intersected(image_.rect());
    anyDirty_ = false;
    return bands;
}

}  // namespace zonkball
