// SPDX-License-Identifier: GPL-3.0-or-later
// Binds the pictures of the store to the sprite records, once, when the
// board is created. Only positions, flags and frame indices change later.
#include "board/Board.h"

namespace zonkball {

namespace {

// Height comes before width, so 22, 24 means 22 high and 24 wide; both are floats, so a swap would
// still compile. The sprite starts hidden at 0, 0 until other code places and shows it.
void load(SpriteRecord& rec, PictureId picture, PictureId mask, float height, float width) {
    rec.Picture = pictureOf(picture);
    rec.Mask = pictureOf(mask);
    rec.Height = height;
    rec.Width = width;
    rec.X = 0;
    rec.Y = 0;
    rec.Visible = false;
}

}  // namespace

void Board::LoadSprites() {
    using P = PictureId;
    for (int i = 0; i <= 7; ++i) {
        load(Arse[i], P::imgClub, P::imgArsemask, 22, 24);
        load(GrayArse[i], P::imgDiamond, P::img24x22mask, 22, 24);
    }
    load(KnightArse, P::imgKnight, P::img24x22mask, 22, 24);
    load(QueenArse, P::imgQueen, P::imgQueenmask, 22, 24);
    for (int i = 0; i <= 5; ++i) load(Mines[i], imgMine(i), P::imgMinemask, 22, 24);

    const PictureRef sidestopper = pictureOf(P::imgSidestopper);
    load(Sidestopper, P::imgSidestopper, P::img10x75mask, sidestopper.Height, sidestopper.Width);
    const PictureRef pointspod = pictureOf(P::imgPointspod);
    load(Pointspod, P::imgPointspod, P::img40x40mask, pointspod.Height, pointspod.Width);

    const PictureRef catfish = pictureOf(P::imgCatfish);
    // Starts one width left of zero: with a left edge of 0 and a width of 75, the first step left
    // passes -75 and catfishStep brings it in from the right.
    CatfishX = -static_cast<float>(catfish.Width);
    CatfishY = 0;
    CatfishWidth = catfish.Width;
    CatfishHeight = catfish.Height;
    CatfishPicture = catfish;
    CatfishVisible = false;

    for (int i = 0; i <= 3; ++i) load(Seeker[i], P::imgSeeker, P::imgSeekermask, 15, 15);

    ExplosionY = 0;
    ExplosionX = 0;
    // BlowUp centres the burst with these: an 8 px puck gives (8 - 32) / 2, so frames start 12 px
    // left of and above its corner.
    ExplosionHeight = 32;
    ExplosionWidth = 32;
    for (int i = 0; i <= 5; ++i) {
        ExplosionFrames[i] = pictureOf(imgExplosion(i));
        ExplosionMasks[i] = pictureOf(imgExplosionmask(i));
    }

    EnergypodY = 0;
    EnergypodX = 0;
    // Frame 0 gives the size for all four frames, and setdropvars derives EnergypodReach from its
    // width.
    const PictureRef pod = pictureOf(imgEnergypod(0));
    EnergypodWidth = pod.Width;
    EnergypodHeight = pod.Height;
    // Picture and mask must share an index: energypodStep erases frame 3 with mask 3 when
    // FrameCounter is back at 0.
    for (int i = 0; i <= 3; ++i) {
        EnergypodPictures[i] = pictureOf(imgEnergypod(i));
        EnergypodMasks[i] = pictureOf(imgEnergypodmask(i));
    }
    EnergypodVisible = false;

    PaddleLeft = 0;
    PaddleTop = 0;
    // Index 0 is the normal paddle, 1 the energized one; PaddleWidth is switched along with
    // PaddleImage.
    for (int i = 0; i <= 1; ++i) {
        PaddlePictures[i] = pictureOf(imgPaddle(i));
        PaddleMasks[i] = pictureOf(imgPaddlemask(i));
    }
    PaddleVisible = true;
    PaddleImage = 0;
}

}  // namespace zonkball
