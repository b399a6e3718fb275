// SPDX-License-Identifier: GPL-3.0-or-later
// A picture as the art generator handles it: a rectangle of pixels, each
// either transparent or one opaque RGB colour.
#pragma once

#include <cstdint>
#include <vector>

namespace zonkball::artgen {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Pixel {
    bool opaque = false;
    Rgb colour;  // black wherever the pixel is transparent
    friend bool operator==(const Pixel&, const Pixel&) = default;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  // row by row, top row first

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    friend bool operator==(const Image&, const Image&) = default;
};

}  // namespace zonkball::artgen
