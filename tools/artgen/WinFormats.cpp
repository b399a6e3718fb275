// SPDX-License-Identifier: GPL-3.0-or-later
#include "WinFormats.h"

#include <algorithm>

namespace zonkball::artgen {

namespace {

// Low byte first, as both formats store numbers: 0x1234 becomes 34 12. Bits above the low 16 are
// dropped.
void put16(Bytes& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}

void put32(Bytes& out, std::uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

// Bytes in one stored row of `width` pixels at `bits` per pixel, padded to
// a multiple of four bytes as both formats require.
std::uint32_t rowBytes(int width, int bits) {
    // Rounds up to whole bytes, then to whole groups of four: 33 pixels at 4 bits need 17 bytes
    // and are stored in 20.
    const std::uint32_t used = (static_cast<std::uint32_t>(width) * bits + 7) / 8;
    return (used + 3) / 4 * 4;
}

// The pixels of one image as palette numbers. Once toIndexed returns, the palette has exactly
// 2^bits entries and index[i] belongs to image.pixels[i].
struct Indexed {
    std::vector<Rgb> palette;        // palette[0] is black
    std::vector<std::uint8_t> index;  // per pixel, row by row, top row first
};

// Black is entered before any pixel is seen, so transparent pixels and opaque black ones both get
// index 0. `what` only names the format in the error message.
Indexed toIndexed(const Image& image, int bits, const char* what) {
    Indexed out;
    out.palette.push_back(Rgb{0, 0, 0});
    out.index.reserve(image.pixels.size());
    for (const Pixel& p : image.pixels) {
        const Rgb c = p.opaque ? p.colour : Rgb{0, 0, 0};
        auto it = std::find(out.palette.begin(), out.palette.end(), c);
        if (it == out.palette.end()) {
            out.palette.push_back(c);
            it = out.palette.end() - 1;
        }
        // The cast could wrap past 256 colours, but the limit check below then throws before any
        // index is used.
        out.index.push_back(static_cast<std::uint8_t>(it - out.palette.begin()));
    }
    // 4 bits allow 16 entries, so 15 colours besides black.
    const std::size_t limit = std::size_t{1} << bits;
    if (out.palette.size() > limit)
        throw FormatError{std::string(what) + ": " + std::to_string(out.palette.size()) +
                          " colours (black included) do not fit in " + std::to_string(bits) +
                          " bits per pixel"};
    // Filled up with black because the headers give 0 as the colours used, which tells readers to
    // expect a full palette.
    out.palette.resize(limit, Rgb{0, 0, 0});
    return out;
}

// Each entry is four bytes: blue, green, red and a reserved zero.
void putPalette(Bytes& out, const std::vector<Rgb>& palette) {
    for (const Rgb& c : palette) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }
}

// Packed index rows, bottom row first.
void putIndexRows(Bytes& out, const Image& image, const Indexed& ix, int bits) {
    const std::uint32_t stride = rowBytes(image.width, bits);
    for (int y = image.height - 1; y >= 0; --y) {
        // Starting from zeros keeps the padding zero and lets the 4-bit case OR two pixels into
        // one byte.
        Bytes row(stride, 0);
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t v = ix.index[static_cast<std::size_t>(y) * image.width + x];
            if (bits == 8) {
                row[x] = v;
            } else {  // 4 bits: high nibble is the left pixel
                // Pixels 4 and 5 share byte 2: indexes 3 and 10 there give 0x3A.
                row[x / 2] |= static_cast<std::uint8_t>((x % 2 == 0) ? (v << 4) : v);
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
}

// Writes the 40-byte header common to both formats. The height is a separate argument because an
// icon stores twice its real height; a positive value means the bottom row comes first.
void putInfoHeader(Bytes& out, int width, int storedHeight, int bits, std::uint32_t imageBytes,
                   std::uint32_t coloursUsed) {
    put32(out, 40);  // biSize
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(storedHeight));
    put16(out, 1);  // biPlanes
    put16(out, static_cast<std::uint32_t>(bits));
    put32(out, 0);  // biCompression: BI_RGB
    put32(out, imageBytes);
    put32(out, 0);  // biXPelsPerMeter
    put32(out, 0);  // biYPelsPerMeter
    put32(out, coloursUsed);
    put32(out, 0);  // biClrImportant
}

// Image's fields are public and can disagree, so the pixel count is compared with the size before
// the row loops index by it.
void checkSize(const Image& image, const char* what) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height)
        throw FormatError{std::string(what) + ": bad image size"};
}

}  // namespace

// Builds every image body first, since the directory at the front of the file must give each
// body's size and offset.
Bytes writeIcon(const std::vector<Image>& images, int bitsPerPixel) {
    if (bitsPerPixel != 4 && bitsPerPixel != 8)
        throw FormatError{"icon: only 4 and 8 bits per pixel are written"};
    if (images.empty()) throw FormatError{"icon: no images"};

    std::vector<Bytes> bodies;
    for (const Image& image : images) {
        checkSize(image, "icon");
        // The directory has one byte for each dimension, with 0 standing for 256, so nothing
        // larger can be stored.
        if (image.width > 256 || image.height > 256) throw FormatError{"icon: image too large"};
        const Indexed ix = toIndexed(image, bitsPerPixel, "icon");
        // A 32x32 image at 4 bits has 16 x 32 = 512 colour bytes and 4 x 32 = 128 mask bytes.
        const std::uint32_t xorBytes = rowBytes(image.width, bitsPerPixel) * image.height;
        const std::uint32_t andStride = rowBytes(image.width, 1);
        const std::uint32_t andBytes = andStride * image.height;

        Bytes body;
        // The stored height covers the colour part and the mask together.
        putInfoHeader(body, image.width, image.height * 2, bitsPerPixel, xorBytes + andBytes, 0);
        putPalette(body, ix.palette);
        putIndexRows(body, image, ix, bitsPerPixel);
        // The mask follows the colour rows, also bottom row first, with the leftmost pixel in the
        // highest bit: x = 10 sets 0x20 in byte 1.
        for (int y = image.height - 1; y >= 0; --y) {
            Bytes row(andStride, 0);
            for (int x = 0; x < image.width; ++x)
                if (!image.at(x, y).opaque) row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
            body.insert(body.end(), row.begin(), row.end());
        }
        bodies.push_back(std::move(body));
    }

    Bytes out;
    put16(out, 0);  // reserved
    put16(out, 1);  // type: icon
    put16(out, static_cast<std::uint32_t>(images.size()));
    // The bodies start after the 6-byte header and one 16-byte entry per image: at byte 38 for two
    // images.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const Image& image = images[i];
        out.push_back(static_cast<std::uint8_t>(image.width == 256 ? 0 : image.width));
        out.push_back(static_cast<std::uint8_t>(image.height == 256 ? 0 : image.height));
        out.push_back(static_cast<std::uint8_t>(bitsPerPixel == 4 ? 16 : 0));  // colour count
        out.push_back(0);  // reserved
        put16(out, 1);     // planes
        put16(out, static_cast<std::uint32_t>(bitsPerPixel));
        put32(out, static_cast<std::uint32_t>(bodies[i].size()));
        put32(out, offset);
        offset += static_cast<std::uint32_t>(bodies[i].size());
    }
    // Must keep the order of the directory entries, because their offsets assume the bodies lie
    // back to back.
    for (const Bytes& body : bodies) out.insert(out.end(), body.begin(), body.end());
    return out;
}

Bytes writeBitmap(const Image& image, int bitsPerPixel) {
    if (bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 24)
        throw FormatError{"bitmap: only 4, 8 and 24 bits per pixel are written"};
    checkSize(image, "bitmap");
    // A bitmap written here has no mask, so a transparent pixel is refused rather than turned
    // black.
    for (const Pixel& p : image.pixels)
        if (!p.opaque) throw FormatError{"bitmap: transparent pixel"};

    const std::uint32_t stride = rowBytes(image.width, bitsPerPixel);
    const std::uint32_t imageBytes = stride * image.height;
    const std::uint32_t paletteEntries = bitsPerPixel == 24 ? 0 : (1u << bitsPerPixel);
    // File header, info header and palette come before the pixels: 118 bytes at 4 bits, 1078 at 8
    // and 54 at 24, which has no palette.
    const std::uint32_t dataOffset = 14 + 40 + paletteEntries * 4;

    Bytes out;
    out.push_back('B');
    out.push_back('M');
    put32(out, dataOffset + imageBytes);  // file size
    put32(out, 0);                        // reserved
    put32(out, dataOffset);
    putInfoHeader(out, image.width, image.height, bitsPerPixel, imageBytes, 0);
    if (bitsPerPixel == 24) {
        for (int y = image.height - 1; y >= 0; --y) {
            Bytes row(stride, 0);
            for (int x = 0; x < image.width; ++x) {
                const Rgb& c = image.at(x, y).colour;
                // Colours are stored blue first. A row 3 pixels wide fills 9 of its 12 bytes and
                // the rest stay zero.
                row[3 * x] = c.b;
                row[3 * x + 1] = c.g;
                row[3 * x + 2] = c.r;
            }
            out.insert(out.end(), row.begin(), row.end());
        }
    } else {
        // Too many colours throw here, after the headers are written, but `out` is local and the
        // caller gets no partial file.
        const Indexed ix = toIndexed(image, bitsPerPixel, "bitmap");
        putPalette(out, ix.palette);
        putIndexRows(out, image, ix, bitsPerPixel);
    }
    return out;
}

}  // namespace zonkball::artgen
