// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureStore.h"

#include <QImageReader>
#include <system_error>

// Decodes the compiled-in pictures into an array indexed by picture id, on the calling thread or
// on a loader thread. With a loader, loaded_ stays false until waitForLoad has joined it, and
// readers go through that join before they touch the array. This function stands outside the
// namespace because Q_INIT_RESOURCE cannot be used inside one.
static void initArtResources() { Q_INIT_RESOURCE(art); }

namespace zonkball {

QString PictureStore::resourcePath(const PictureInfo& info) {
    return QStringLiteral(":/art/%1.%2")
        .arg(QLatin1String(info.name), info.kind == PictureKind::Icon ? QLatin1String("ico") : QLatin1String("bmp"));
}

PictureStore::PictureStore(Loading loading) {
    initArtResources();
    if (loading == Loading::InBackground) {
        try {
            loader_ = std::thread([this] { load(); });
        } catch (const std::system_error&) {
            // Falls through to the next test, which loads on this thread instead.
            loading = Loading::Now;  // no thread to be had
        }
    }
    if (loading == Loading::Now) {
        load();
        loaded_ = true;
    }
    // The icon's pixmaps are made on this, the windows' thread.
    icon_ = QIcon(resourcePath(infoOf(PictureId::appIcon)));
}

PictureStore::~PictureStore() { waitForLoad(); }

void PictureStore::waitForLoad() const {
    // The join also makes the loader's writes visible to this thread. Later calls find nothing to
    // join.
    if (loader_.joinable()) loader_.join();
    loaded_ = true;
}

void PictureStore::load() {
    for (const PictureInfo& info : allPictures()) {
        QImageReader reader(resourcePath(info));
        QImage image = reader.read();  // an icon's first image is its full-size one
        if (!image.isNull()) image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // An icon's reader paints its mask into the picture, and a picture
        // painted into keeps its paint engine for as long as it lives (some
        // 60 KB over the store's icons): the store keeps a copy of the pixels alone.
        if (!image.isNull() && info.kind == PictureKind::Icon) image = image.copy();
        images_[static_cast<std::size_t>(info.id)] = image;
    }
}

bool PictureStore::complete() const {
    waitForLoad();
    for (const PictureInfo& info : allPictures()) {
        const QImage& img = image(info.id);
        // A picture that could not be read is null here, as load stores the empty image without
        // stopping.
        if (img.isNull() || img.width() != info.width || img.height() != info.height) return false;
    }
    return true;
}

}  // namespace zonkball
