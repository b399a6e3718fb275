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
        // The old buffer goes first: the two are never held at once.
        const QList<QRgb> palette = image_.colorTable();
        image_ = QImage();
        image_ = QImage(size.expandedTo(QSize(1, 1)), wide_ ? QImage::Format_RGB32 : QImage::Format_Indexed8);
        if (!wide_) image_.setColorTable(palette);
        strip_ = QImage();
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

int Surface::indexOf(QRgb colour) {
    colour |= 0xFF000000u;
    if (const auto found = paletteIndex_.find(colour); found != paletteIndex_.end()) return found->second;
    const int count = image_.colorCount();
    if (count >= 256) return -1;
    image_.setColor(count, colour);
    colours_[std::size_t(count)] = colour;
    paletteIndex_.emplace(colour, std::uint8_t(count));
    return count;
}

void Surface::widen() {
    if (wide_) return;
    wide_ = true;
    image_ = image_.convertToFormat(QImage::Format_RGB32);
    paletteIndex_.clear();
    for (Shape& shape : shapes_) shape.indices = {};
    strip_ = QImage();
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

void Surface::makeShape(const QImage& picture, Shape& shape) {
    shape.runs = makeRuns(picture);
    shape.indices.clear();
    if (wide_) return;
    shape.indices.assign(std::size_t(picture.width()) * std::size_t(picture.height()), 0);
    for (const Run& run : shape.runs) {
        if (run.blend) continue;  // blended over what is there, when painted
        const QRgb* line = reinterpret_cast<const QRgb*>(picture.constScanLine(run.row));
        std::uint8_t* indices = &shape.indices[std::size_t(run.row) * std::size_t(picture.width())];
        for (int i = run.start; i < run.start + run.length; ++i) {
            const int index = indexOf(line[i]);
            if (index < 0) {
                widen();
                return;
            }
            indices[i] = std::uint8_t(index);
        }
    }
}

void Surface::paint(const QImage& picture, int x, int y, int id) {
    if (picture.isNull()) return;
    const QRect target = QRect(QPoint(x, y), picture.size()).intersected(image_.rect());
    if (target.isEmpty()) return;
    if (picture.format() != QImage::Format_ARGB32_Premultiplied || id < 0) {
        // Not one of the store's pictures: its runs are found for this paint only.
        const QImage premultiplied = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        Shape shape;
        makeShape(premultiplied, shape);
        paintShape(premultiplied, x, y, target, shape);
        return;
    }
    const auto at = std::size_t(id);
    if (at >= shapes_.size()) {
        shapes_.resize(at + 1);
        shapesMade_.resize(at + 1, false);
    }
    // Made once per picture, the first time it is painted.
    if (!shapesMade_[at]) {
        makeShape(picture, shapes_[at]);
        shapesMade_[at] = true;
    }
    paintShape(picture, x, y, target, shapes_[at]);
}

void Surface::paintShape(const QImage& picture, int x, int y, const QRect& target, const Shape& shape) {
    // Only the pixels that show are touched: opaque runs are copied whole,
    // partly clear ones blended over the surface as a painter would.
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    const std::uint8_t* const indices = shape.indices.data();
    const std::ptrdiff_t width = picture.width();
    for (const Run& run : shape.runs) {
        const int row = y + run.row;
        if (row < target.top() || row > target.bottom()) continue;
        const int from = std::max(x + run.start, target.left());
        const int to = std::min(x + run.start + run.length, target.right() + 1);
        if (from >= to) continue;
        if (!wide_ && !run.blend) {
            std::memcpy(bits + row * stride + from, indices + run.row * width + (from - x), std::size_t(to - from));
            continue;
        }
        if (!wide_) {
            if (blendRunIndexed(picture, run, x, bits + row * stride, from, to)) continue;
            widen();  // a colour the palette has no room for
            bits = image_.bits();
        }
        paintRunWide(picture, run, x, bits + row * image_.bytesPerLine(), from, to);
    }
    markDirty(target);
}

namespace {

// `p` (premultiplied) over the opaque `d`, as a painter blends it.
QRgb over(QRgb p, QRgb d) {
    const unsigned keep = 255 - qAlpha(p);
    return qRgb(qRed(p) + qRed(d) * keep / 255, qGreen(p) + qGreen(d) * keep / 255, qBlue(p) + qBlue(d) * keep / 255);
}

}  // namespace

void Surface::paintRunWide(const QImage& picture, const Run& run, int x, uchar* line, int from, int to) {
    const QRgb* src = reinterpret_cast<const QRgb*>(picture.constScanLine(run.row)) + (from - x);
    QRgb* dst = reinterpret_cast<QRgb*>(line) + from;
    if (!run.blend) {
        std::memcpy(dst, src, std::size_t(to - from) * sizeof(QRgb));
        return;
    }
    for (int i = 0; i < to - from; ++i) dst[i] = over(src[i], dst[i]);
}

bool Surface::blendRunIndexed(const QImage& picture, const Run& run, int x, uchar* line, int from, int to) {
    std::uint8_t* dst = line + from;
    // Every blended colour is found (or added) before a pixel is written.
    const QRgb* src = reinterpret_cast<const QRgb*>(picture.constScanLine(run.row)) + (from - x);
    for (int i = 0; i < to - from; ++i)
        if (indexOf(over(src[i], colours_[dst[i]])) < 0) return false;
    for (int i = 0; i < to - from; ++i) dst[i] = std::uint8_t(indexOf(over(src[i], colours_[dst[i]])));
    return true;
}

void Surface::fillBack() {
    if (!wide_) {
        if (const int index = indexOf(back_.rgb()); index >= 0) {
            image_.fill(uint(index));
            return;
        }
        widen();
    }
    image_.fill(back_);
}

void Surface::clear() {
    fillBack();
    markDirty(image_.rect());
}

void Surface::toColours(const std::uint8_t* indices, QRgb* out, int count) const {
    // Eight indices read at once: the table's look-ups are what is left.
    const QRgb* colours = colours_.data();
    int i = 0;
    for (; std::endian::native == std::endian::little && i + 8 <= count; i += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, indices + i, sizeof eight);
        for (int k = 0; k < 8; ++k) out[i + k] = colours[(eight >> (8 * k)) & 0xFF];
    }
    for (; i < count; ++i) out[i] = colours[indices[i]];
}

void Surface::draw(QPainter& painter, const QRect& rect) const {
    const QRect area = rect.intersected(image_.rect());
    if (area.isEmpty()) return;
    if (wide_) {
        painter.drawImage(area.topLeft(), image_, area);
        return;
    }
    // The indexed pixels are turned into 32-bit ones a band of rows at a
    // time, each band then drawn as the 32-bit surface's own rows would be.
    if (strip_.isNull()) strip_ = QImage(image_.width(), std::min(StripRows, image_.height()), QImage::Format_RGB32);
    for (int top = area.top(); top <= area.bottom(); top += strip_.height()) {
        const int rows = std::min(strip_.height(), area.bottom() + 1 - top);
        uchar* const strip = strip_.bits();
        for (int r = 0; r < rows; ++r)
            toColours(image_.constScanLine(top + r) + area.left(),
                      reinterpret_cast<QRgb*>(strip + r * strip_.bytesPerLine()), area.width());
        painter.drawImage(QPoint(area.left(), top), strip_, QRect(0, 0, area.width(), rows));
    }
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
