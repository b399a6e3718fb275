// SPDX-License-Identifier: GPL-3.0-or-later
// The pixels of every picture in the board's store, decoded once from the
// art compiled into the program.
#pragma once

#include <QIcon>
#include <QImage>
#include <array>

#include "sprites/Pictures.h"

namespace zonkball {

class PictureStore {
public:
    // Loads every picture; a picture that cannot be read stays null.
    PictureStore();

    // The picture as premultiplied ARGB: icons carry their transparency,
    // bitmaps are opaque.
    const QImage& image(PictureId id) const { return images_[static_cast<std::size_t>(id)]; }

    // The program's icon with both of its sizes; every window of the game carries it.
    const QIcon& icon() const { return icon_; }

    // Every picture of the catalogue was read at its catalogued size.
    bool complete() const;

    // The compiled-in resource path of a picture's art file.
    static QString resourcePath(const PictureInfo& info);

private:
    std::array<QImage, static_cast<std::size_t>(PictureId::Count)> images_;
    QIcon icon_;
};

}  // namespace zonkball
