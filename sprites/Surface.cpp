/*
 * Keeps a back buffer together with the region changed since the window last asked: a painted
 * picture adds the part of its rectangle inside the buffer, a clear marks the whole buffer, and
 * takeDirty hands the region over and leaves it empty.
 */
#include "sprites/Surface.h"

#include <QPainter>

namespace zonkball {

Surface::Surface(QSize size) : image_(size, QImage::Format_RGB32) { clear(); }

void Surface::resize(QSize size) {
    // Never below 1 by 1, as a null image cannot be painted on: 0 by 300 becomes 1 by 300.
    if (size != image_.size()) image_ = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    clear();
}

void Surface::paint(const QImage& picture, int x, int y) {
    if (picture.isNull()) return;
    const QRect target = QRect(QPoint(x, y), picture.size()).intersected(image_.rect());
    if (target.isEmpty()) return;
    QPainter painter(&image_);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(QPoint(x, y), picture);
    dirty_ += target;
}

void Surface::clear() {
    image_.fill(back_);
    dirty_ = QRegion(image_.rect());
}

void Surface::setBackColor(QColor colour) {
    back_ = colour;
    clear();
}

QRegion Surface::takeDirty() {
    QRegion dirty;
    dirty.swap(dirty_);
    return dirty;
}

}  // namespace zonkball
