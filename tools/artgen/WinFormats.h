// SPDX-License-Identifier: GPL-3.0-or-later
// Writers for the two Windows picture formats the board loads: icons (.ico,
// palette colours plus a 1-bit transparency mask) and device-independent
// bitmaps (.bmp, opaque).
#pragma once

#include "Image.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zonkball::artgen {

using Bytes = std::vector<std::uint8_t>;

// Thrown when a picture cannot be stored as asked (too many colours for the
// depth, a transparent pixel in a bitmap, a bad size).
struct FormatError {
    std::string what;
};

// An icon file holding `images` in order, each at `bitsPerPixel` (4 or 8).
// The palette is black first, then the opaque colours in the order they first
// appear (top row first). Transparent pixels get mask bit 1 and the colour
// index of black, so they leave the board untouched when the icon is drawn.
Bytes writeIcon(const std::vector<Image>& images, int bitsPerPixel);

// A bottom-up bitmap file at `bitsPerPixel` (4, 8 or 24). Every pixel must be
// opaque. Palette depths get a full palette (16 or 256 entries), built as for
// icons.
Bytes writeBitmap(const Image& image, int bitsPerPixel);

}  // namespace zonkball::artgen
