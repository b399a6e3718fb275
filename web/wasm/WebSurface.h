// SPDX-License-Identifier: GPL-3.0-or-later
// The page's drawing surface: the board's back buffer as the canvas takes
// it, four bytes a pixel (red, green, blue, alpha) in the module's memory.
// Pictures are painted as the desktop's surface paints them: pixels that
// are wholly clear leave the surface as it was, opaque ones are copied and
// partly clear ones blended the same way, so the two buffers hold the same
// colours at every pixel. What is painted is remembered as a few
// rectangles, which the page copies onto its canvas.
#pragma once

#include <cstdint>
#include <vector>

#include "base/Controls.h"

namespace zonkball::web {

// A picture as the art file holds it: premultiplied 0xAARRGGBB words, row
// by row (the desktop's pictures in memory).
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

class WebSurface {
public:
    WebSurface();

    void resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    // The pixels, width() * height() words whose bytes are red, green, blue
    // and alpha (always opaque).
    const std::uint32_t* pixels() const { return pixels_.data(); }

    void paint(const Picture& picture, int x, int y);
    void clear();
    void setBackColor(Colour colour);

    // The rectangles painted since the last call, which it forgets: each
    // paint's own while there are few, their bounding box past MostRects.
    const std::vector<Rect>& takeDirty();
    static constexpr std::size_t MostRects = 96;

private:
    void mark(const Rect& rect);

    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> pixels_;
    std::uint32_t back_;
    std::vector<Rect> dirty_, taken_;
    bool whole_ = false;  // past MostRects: one box
};

}  // namespace zonkball::web
