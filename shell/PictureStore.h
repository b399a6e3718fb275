// SPDX-License-Identifier: GPL-3.0-or-later
// The pixels of every picture in the board's store, decoded once from the
// art compiled into the program: at once, or on a thread of their own while
// the program builds its windows (the first look at a picture waits for them).
#pragma once

#include <QIcon>
#include <QImage>
#include <array>
#include <thread>

#include "sprites/Pictures.h"

namespace zonkball {

class PictureStore {
public:
    enum class Loading { Now, InBackground };

    // Loads every picture, or starts to; a picture that cannot be read stays
    // null. A store loading in the background must be destroyed before the
    // application object.
    explicit PictureStore(Loading loading = Loading::Now);
    ~PictureStore();
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    // The picture as premultiplied ARGB: icons carry their transparency,
    // bitmaps are opaque.
    const QImage& image(PictureId id) const {
        if (!loaded_) waitForLoad();
        return images_[static_cast<std::size_t>(id)];
    }

    // The program's icon with both of its sizes; every window of the game carries it.
    const QIcon& icon() const { return icon_; }

    // Every picture of the catalogue was read at its catalogued size.
    bool complete() const;

    // The compiled-in resource path of a picture's art file.
    static QString resourcePath(const PictureInfo& info);

private:
    void load();
    void waitForLoad() const;

    std::array<QImage, static_cast<std::size_t>(PictureId::Count)> images_;
    QIcon icon_;
    // The loader, until the first look at a picture has waited for it; the
    // pictures belong to it alone until then.
    mutable std::thread loader_;
    mutable bool loaded_ = false;
};

}  // namespace zonkball
