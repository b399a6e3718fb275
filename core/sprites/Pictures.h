// SPDX-License-Identifier: GPL-3.0-or-later
// The board's picture store, as the game sees it: one entry per hidden image
// control of the board, with its kind and natural pixel size. The pixels
// themselves live on the Qt side (PictureStore); the rules only ever hold a
// `PictureRef`, a small handle that says which picture and how big it is.
#pragma once

#include <cstdint>
#include <span>

namespace zonkball {

enum class PictureId : std::uint8_t {
    None = 0,
    imgClub,
    imgArsemask,
    imgDiamond,
    img24x22mask,
    imgQueen,
    imgQueenmask,
    imgKnight,
    imgMine0,
    imgMine1,
    imgMine2,
    imgMine3,
    imgMine4,
    imgMine5,
    imgMinemask,
    imgSidestopper,
    img10x75mask,
    imgPointspod,
    img40x40mask,
    imgCatfish,
    img75x75mask,
    imgSeeker,
    imgSeekermask,
    imgExplosion0,
    imgExplosion1,
    imgExplosion2,
    imgExplosion3,
    imgExplosion4,
    imgExplosion5,
    imgExplosionmask0,
    imgExplosionmask1,
    imgExplosionmask2,
    imgExplosionmask3,
    imgExplosionmask4,
    imgExplosionmask5,
    imgEnergypod0,
    imgEnergypod1,
    imgEnergypod2,
    imgEnergypod3,
    imgEnergypodmask0,
    imgEnergypodmask1,
    imgEnergypodmask2,
    imgEnergypodmask3,
    imgPaddle0,
    imgPaddle1,
    imgPaddlemask0,
    imgPaddlemask1,
    appIcon,  // the program's own icon, which every window of the game carries
    Count
};

// Icons are painted through their transparency mask; bitmaps are opaque
// rectangles, background pixels included.
enum class PictureKind : std::uint8_t { Icon, Bitmap };

struct PictureInfo {
    PictureId id;
    const char* name;        // the image control's name; also the art file's base name
    PictureKind kind;
    std::uint8_t bitsPerPixel;  // 4 (16 colours), 8 (256 colours) or 24 (true colour)
    std::int16_t width;      // natural size in pixels
    std::int16_t height;
};

// A reference to one picture of the store, as the sprite records hold it.
// A default-constructed PictureRef is an empty slot: nothing paints it.
struct PictureRef {
    PictureId id = PictureId::None;
    std::int16_t Width = 0;
    std::int16_t Height = 0;

    explicit operator bool() const { return id != PictureId::None; }
    friend bool operator==(const PictureRef&, const PictureRef&) = default;
};

// Every picture of the store, in PictureId order (None excluded).
std::span<const PictureInfo> allPictures();
const PictureInfo& infoOf(PictureId id);
PictureRef pictureOf(PictureId id);

// Elements of the image control arrays.
PictureId imgMine(int i);            // 0..5
PictureId imgExplosion(int i);       // 0..5
PictureId imgExplosionmask(int i);   // 0..5
PictureId imgEnergypod(int i);       // 0..3
PictureId imgEnergypodmask(int i);   // 0..3
PictureId imgPaddle(int i);          // 0..1
PictureId imgPaddlemask(int i);      // 0..1

}  // namespace zonkball
