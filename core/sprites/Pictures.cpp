// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/Pictures.h"

#include <array>
#include <cassert>

namespace zonkball {

namespace {

using K = PictureKind;
using P = PictureId;

// Each row holds id, name, kind, bits per pixel, width and height. `None` has no row, hence Count
// - 1 entries. A surplus row does not compile; a forgotten one leaves a zeroed entry at the end,
// whose id is `None`, and the order check below rejects it.
constexpr std::array<PictureInfo, static_cast<std::size_t>(P::Count) - 1> PictureTable{{
    {P::imgClub, "imgClub", K::Icon, 4, 32, 32},
    {P::imgArsemask, "imgArsemask", K::Icon, 4, 32, 32},
    {P::imgDiamond, "imgDiamond", K::Bitmap, 24, 24, 22},
    {P::img24x22mask, "img24x22mask", K::Bitmap, 24, 24, 22},
    {P::imgQueen, "imgQueen", K::Icon, 4, 32, 32},
    {P::imgQueenmask, "imgQueenmask", K::Icon, 4, 32, 32},
    {P::imgKnight, "imgKnight", K::Bitmap, 24, 24, 22},
    {P::imgMine0, "imgMine0", K::Icon, 4, 32, 32},
    {P::imgMine1, "imgMine1", K::Icon, 4, 32, 32},
    {P::imgMine2, "imgMine2", K::Icon, 4, 32, 32},
    {P::imgMine3, "imgMine3", K::Icon, 4, 32, 32},
    {P::imgMine4, "imgMine4", K::Icon, 4, 32, 32},
    {P::imgMine5, "imgMine5", K::Icon, 4, 32, 32},
    {P::imgMinemask, "imgMinemask", K::Icon, 4, 32, 32},
    {P::imgSidestopper, "imgSidestopper", K::Bitmap, 24, 10, 75},
    {P::img10x75mask, "img10x75mask", K::Bitmap, 24, 10, 75},
    {P::imgPointspod, "imgPointspod", K::Bitmap, 24, 40, 40},
    {P::img40x40mask, "img40x40mask", K::Bitmap, 24, 40, 40},
    {P::imgCatfish, "imgCatfish", K::Bitmap, 24, 75, 75},
    {P::img75x75mask, "img75x75mask", K::Bitmap, 24, 75, 75},
    {P::imgSeeker, "imgSeeker", K::Icon, 8, 32, 32},
    {P::imgSeekermask, "imgSeekermask", K::Icon, 8, 32, 32},
    {P::imgExplosion0, "imgExplosion0", K::Icon, 8, 32, 32},
    {P::imgExplosion1, "imgExplosion1", K::Icon, 8, 32, 32},
    {P::imgExplosion2, "imgExplosion2", K::Icon, 8, 32, 32},
    {P::imgExplosion3, "imgExplosion3", K::Icon, 8, 32, 32},
    {P::imgExplosion4, "imgExplosion4", K::Icon, 8, 32, 32},
    {P::imgExplosion5, "imgExplosion5", K::Icon, 8, 32, 32},
    {P::imgExplosionmask0, "imgExplosionmask0", K::Icon, 8, 32, 32},
    {P::imgExplosionmask1, "imgExplosionmask1", K::Icon, 8, 32, 32},
    {P::imgExplosionmask2, "imgExplosionmask2", K::Icon, 8, 32, 32},
    {P::imgExplosionmask3, "imgExplosionmask3", K::Icon, 8, 32, 32},
    {P::imgExplosionmask4, "imgExplosionmask4", K::Icon, 8, 32, 32},
    {P::imgExplosionmask5, "imgExplosionmask5", K::Icon, 8, 32, 32},
    {P::imgEnergypod0, "imgEnergypod0", K::Icon, 8, 48, 48},
    {P::imgEnergypod1, "imgEnergypod1", K::Icon, 8, 48, 48},
    {P::imgEnergypod2, "imgEnergypod2", K::Icon, 8, 48, 48},
    {P::imgEnergypod3, "imgEnergypod3", K::Icon, 8, 48, 48},
    {P::imgEnergypodmask0, "imgEnergypodmask0", K::Icon, 8, 48, 48},
    {P::imgEnergypodmask1, "imgEnergypodmask1", K::Icon, 8, 48, 48},
    {P::imgEnergypodmask2, "imgEnergypodmask2", K::Icon, 8, 48, 48},
    {P::imgEnergypodmask3, "imgEnergypodmask3", K::Icon, 8, 48, 48},
    {P::imgPaddle0, "imgPaddle0", K::Icon, 8, 32, 32},
    {P::imgPaddle1, "imgPaddle1", K::Bitmap, 8, 64, 4},
    {P::imgPaddlemask0, "imgPaddlemask0", K::Icon, 8, 32, 32},
    {P::imgPaddlemask1, "imgPaddlemask1", K::Bitmap, 4, 64, 4},
    {P::appIcon, "zonkball", K::Icon, 4, 32, 32},
}};

// The table is indexed by id - 1; keep it in enum order.
constexpr bool tableInEnumOrder() {
    // Row 0 must hold id 1 (imgClub), row 1 id 2, and so on. A new picture therefore needs its row
    // at the same place as its enumerator.
    for (std::size_t i = 0; i < PictureTable.size(); ++i)
        if (static_cast<std::size_t>(PictureTable[i].id) != i + 1) return false;
    return true;
}
// Checked at compile time, since infoOf() indexes by id without comparing the id it finds.
static_assert(tableInEnumOrder(), "picture table out of PictureId order");

// Works because the members of a family follow one another in PictureId: imgMine0 is 8, so
// imgMine(2) is 10, imgMine2. The order check compares the table with the enum and does not see a
// family split by another enumerator, so keep each one together.
PictureId offset(PictureId first, int i, int count) {
    // The caller must keep `i` in range. With NDEBUG the assert is gone, and imgMine(6) would give
    // 14, which is imgMinemask.
    assert(i >= 0 && i < count);
    (void)count;
    return static_cast<PictureId>(static_cast<int>(first) + i);
}

}  // namespace

// The span and the references from infoOf() point into a constant table of static lifetime, so
// they may be kept for the whole run.
std::span<const PictureInfo> allPictures() { return PictureTable; }

const PictureInfo& infoOf(PictureId id) {
    // `None` and `Count` have no row: `None` would wrap to a huge index and `Count` would land one
    // past the last entry. An empty PictureRef must therefore be tested before its id is looked
    // up.
    assert(id != PictureId::None && id != PictureId::Count);
    return PictureTable[static_cast<std::size_t>(id) - 1];
}

// Copies the size into the handle, so holders of a PictureRef need no further lookup for it. The
// kind and the colour depth stay in the table.
PictureRef pictureOf(PictureId id) {
    const PictureInfo& info = infoOf(id);
    return PictureRef{id, info.width, info.height};
}

// The last argument is the size of the family in PictureId. Adding a frame means changing the
// enum, the table, this count and the loops in LoadSprites() together.
PictureId imgMine(int i) { return offset(P::imgMine0, i, 6); }
PictureId imgExplosion(int i) { return offset(P::imgExplosion0, i, 6); }
PictureId imgExplosionmask(int i) { return offset(P::imgExplosionmask0, i, 6); }
PictureId imgEnergypod(int i) { return offset(P::imgEnergypod0, i, 4); }
PictureId imgEnergypodmask(int i) { return offset(P::imgEnergypodmask0, i, 4); }
PictureId imgPaddle(int i) { return offset(P::imgPaddle0, i, 2); }
PictureId imgPaddlemask(int i) { return offset(P::imgPaddlemask0, i, 2); }

}  // namespace zonkball
