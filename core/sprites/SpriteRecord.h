// SPDX-License-Identifier: GPL-3.0-or-later
// One sprite on the board: its box, whether it is on the board, and the
// pictures it is painted and erased with.
#pragma once

#include "sprites/Pictures.h"

namespace zonkball {

struct SpriteRecord {
    float Y = 0;       // top edge, px
    float X = 0;       // left edge, px
    float Height = 0;  // collision box, px (not the picture's size)
    float Width = 0;
    bool Visible = false;  // alive / present: drawn and tested
    PictureRef Picture;    // what is painted
    PictureRef Mask;       // its black eraser
};

// The pictures are not state: they are bound to the same records in every run.
template <typename Visit>
void visitFields(SpriteRecord& r, Visit&& visit) {
    visit("X", r.X);
    visit("Y", r.Y);
    visit("Width", r.Width);
    visit("Height", r.Height);
    visit("Visible", r.Visible);
}

}  // namespace zonkball
