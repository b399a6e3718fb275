// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebSurface.h"

#include <algorithm>

namespace zonkball::web {

namespace {

// An opaque colour as the canvas's bytes hold it (little-endian words).
constexpr std::uint32_t canvasWord(unsigned r, unsigned g, unsigned b) { return r | g << 8 | b << 16 | 0xFF000000u; }

// The premultiplied `p` over the opaque canvas word `d`, as the desktop's
// surface blends it.
std::uint32_t over(std::uint32_t p, std::uint32_t d) {
    // Premultiplied channels are no greater than their alpha, so each sum stays within 255. Red
    // 0x40 at alpha 0x80 over white keeps 127: red becomes 64 + 255 * 127 / 255 = 191. Red and
    // blue trade places between the two word layouts.
    const unsigned keep = 255 - (p >> 24);
    const unsigned r = (p >> 16 & 0xFF) + (d & 0xFF) * keep / 255;
    const unsigned g = (p >> 8 & 0xFF) + (d >> 8 & 0xFF) * keep / 255;
    const unsigned b = (p & 0xFF) + (d >> 16 & 0xFF) * keep / 255;
    return canvasWord(r, g, b);
}

Rect united(const Rect& a, const Rect& b) {
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return Rect{left, top, std::max(a.x + a.width, b.x + b.width) - left, std::max(a.y + a.height, b.y + b.height) - top};
}

}  // namespace

// back_ has to be set before resize, which fills the new pixels with it.
WebSurface::WebSurface() : back_(canvasWord(0x80, 0x80, 0x80)) {
    resize(DesignedBoardWidth, DesignedBoardHeight);
}

// Sides below 1 become 1. An unchanged size keeps the memory but still wipes the picture; a new
// one may move the pixels, so a pointer from pixels() must be fetched again.
void WebSurface::resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        pixels_.assign(std::size_t(width) * std::size_t(height), back_);
    }
    clear();
}

void WebSurface::clear() {
    std::fill(pixels_.begin(), pixels_.end(), back_);
    mark(Rect{0, 0, width_, height_});
}

void WebSurface::setBackColor(Colour colour) {
    back_ = canvasWord(colour.r, colour.g, colour.b);
    clear();
}

void WebSurface::paint(const Picture& picture, int x, int y) {
    const int left = std::max(x, 0), top = std::max(y, 0);
    const int right = std::min(x + picture.width, width_), bottom = std::min(y + picture.height, height_);
    // Nothing visible means nothing marked, so no empty rectangle from here reaches the dirty
    // list.
    if (left >= right || top >= bottom) return;
    for (int row = top; row < bottom; ++row) {
        // Shifted by x so that one surface column indexes both rows: with x = -3, column 0 reads
        // the picture's column 3.
        const std::uint32_t* from = &picture.pixels[std::size_t(row - y) * std::size_t(picture.width)] - x;
        std::uint32_t* to = &pixels_[std::size_t(row) * std::size_t(width_)];
        for (int column = left; column < right; ++column) {
            const std::uint32_t p = from[column];
            const unsigned alpha = p >> 24;
            if (alpha == 0) continue;
            to[column] = alpha == 255 ? canvasWord(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF) : over(p, to[column]);
        }
    }
    mark(Rect{left, top, right - left, bottom - top});
}

// The first 96 rectangles are kept apart; the 97th folds them all into one box. whole_ then makes
// later ones widen that box, though the list is short again.
void WebSurface::mark(const Rect& rect) {
    if (!whole_ && dirty_.size() < MostRects) {
        dirty_.push_back(rect);
        return;
    }
    // Past the most: one box round them all.
    Rect box = rect;
    for (const Rect& r : dirty_) box = united(box, r);
    dirty_.assign(1, box);
    whole_ = true;
}

const std::vector<Rect>& WebSurface::takeDirty() {
    // The swap reuses both lists' memory. The returned list holds only until the next call, which
    // swaps it back and empties it.
    taken_.swap(dirty_);
    dirty_.clear();
    whole_ = false;
    return taken_;
}

}  // namespace zonkball::web
