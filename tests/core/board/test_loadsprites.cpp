// SPDX-License-Identifier: GPL-3.0-or-later
// Binding the pictures to the sprite records.
#include <gtest/gtest.h>

#include "support/FakeHost.h"

namespace zonkball::testing {
namespace {

using P = PictureId;

// A board with its sprites loaded and nothing else run yet.
struct Loaded {
    // Members are constructed in the order they are declared, and board is built from the three
    // above it, so it has to come last. The constructor body then runs LoadSprites on a complete
    // board.
    FakeHost host;
    ModuleState module;
    ScorePanel panel;
    Board board{host, module, panel};
    Loaded() { board.LoadSprites(); }
};

// One row of the table. rec points into the board of the test's own Loaded, so a row must not
// outlive it. Height stands before width: 22, 24 is a box 22 high and 24 wide.
struct Expected {
    const char* what;
    const SpriteRecord* rec;
    P picture, mask;
    float height, width;
};

TEST(LoadSprites, RecordsGetTheirPicturesErasersAndBoxes) {
    Loaded f;
    const Board& b = f.board;
    std::vector<Expected> cases;
    // Stops at index 7 because slot 8 gets no picture; UnusedSlotsHoldNoPicture checks that one.
    for (int i = 0; i <= 7; ++i) {
        cases.push_back({"Arse", &b.Arse[i], P::imgClub, P::imgArsemask, 22, 24});
        cases.push_back({"GrayArse", &b.GrayArse[i], P::imgDiamond, P::img24x22mask, 22, 24});
    }
    cases.push_back({"KnightArse", &b.KnightArse, P::imgKnight, P::img24x22mask, 22, 24});
    cases.push_back({"QueenArse", &b.QueenArse, P::imgQueen, P::imgQueenmask, 22, 24});
    // Each of the six records has a picture of its own, but they share one mask.
    for (int i = 0; i <= 5; ++i) cases.push_back({"Mines", &b.Mines[i], imgMine(i), P::imgMinemask, 22, 24});
    cases.push_back({"Sidestopper", &b.Sidestopper, P::imgSidestopper, P::img10x75mask, 75, 10});
    cases.push_back({"Pointspod", &b.Pointspod, P::imgPointspod, P::img40x40mask, 40, 40});
    for (int i = 0; i <= 3; ++i) cases.push_back({"Seeker", &b.Seeker[i], P::imgSeeker, P::imgSeekermask, 15, 15});

    for (const Expected& e : cases) {
        // Names the kind of record in a failure; the index within an array is not part of the
        // trace.
        SCOPED_TRACE(e.what);
        EXPECT_EQ(e.rec->Picture, pictureOf(e.picture));
        EXPECT_EQ(e.rec->Mask, pictureOf(e.mask));
        EXPECT_EQ(e.rec->Height, e.height);
        EXPECT_EQ(e.rec->Width, e.width);
        EXPECT_FALSE(e.rec->Visible);
        EXPECT_EQ(e.rec->X, 0);
        EXPECT_EQ(e.rec->Y, 0);
    }
}

TEST(LoadSprites, UnusedSlotsHoldNoPicture) {
    Loaded f;
    const Board& b = f.board;
    EXPECT_FALSE(b.Arse[8].Picture);
    EXPECT_FALSE(b.GrayArse[8].Picture);
    // Only entries 0 to 5 of the explosion arrays are filled, so 6 to 12 must stay empty.
    for (int i = 6; i <= 12; ++i) {
        EXPECT_FALSE(b.ExplosionFrames[i]);
        EXPECT_FALSE(b.ExplosionMasks[i]);
    }
    EXPECT_FALSE(b.PaddlePictures[2]);
    EXPECT_FALSE(b.PaddleMasks[2]);
}

TEST(LoadSprites, ObjectsWithPicturesOfTheirOwn) {
    Loaded f;
    const Board& b = f.board;
    // Minus its own width: 75 wide at -75, its right edge lies at 0, just outside the left side of
    // the board.
    EXPECT_EQ(b.CatfishX, -75);
    EXPECT_EQ(b.CatfishWidth, 75);
    EXPECT_EQ(b.CatfishHeight, 75);
    EXPECT_EQ(b.CatfishPicture, pictureOf(P::imgCatfish));
    EXPECT_EQ(b.EnergypodWidth, 48);
    EXPECT_EQ(b.EnergypodHeight, 48);
    EXPECT_EQ(b.ExplosionWidth, 32);
    EXPECT_EQ(b.ExplosionHeight, 32);
    // Unlike the mines, each explosion frame is paired with a mask of its own at the same index,
    // as are the Energypod frames below.
    for (int i = 0; i <= 5; ++i) {
        EXPECT_EQ(b.ExplosionFrames[i], pictureOf(imgExplosion(i)));
        EXPECT_EQ(b.ExplosionMasks[i], pictureOf(imgExplosionmask(i)));
    }
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(b.EnergypodPictures[i], pictureOf(imgEnergypod(i)));
        EXPECT_EQ(b.EnergypodMasks[i], pictureOf(imgEnergypodmask(i)));
    }
    EXPECT_EQ(b.PaddlePictures[0], pictureOf(P::imgPaddle0));
    EXPECT_EQ(b.PaddlePictures[1], pictureOf(P::imgPaddle1));
    EXPECT_EQ(b.PaddleMasks[0], pictureOf(P::imgPaddlemask0));
    EXPECT_EQ(b.PaddleMasks[1], pictureOf(P::imgPaddlemask1));
    // The paddle is the one object here that is shown straight after loading.
    EXPECT_TRUE(b.PaddleVisible);
    EXPECT_FALSE(b.CatfishVisible);
    EXPECT_FALSE(b.EnergypodVisible);
}

}  // namespace
}  // namespace zonkball::testing
