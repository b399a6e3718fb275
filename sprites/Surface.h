// The board's persistent drawing surface: a back buffer the size of the
// board's client area. What is painted stays until it is painted over or
// the surface is cleared; every paint marks its rectangle dirty so that the
// window repaints only what changed.
#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>

namespace zonkball {

class Surface {
public:
    explicit Surface(QSize size = QSize(795, 604));

    // A new size; the surface is cleared to the background colour.
    void resize(QSize size);
    // Paints the picture whole at its natural size, top-left at (x, y):
    // transparent pixels leave the surface as it was.
    void paint(const QImage& picture, int x, int y);
    // Fills the whole surface with the background colour.
    void clear();
    // Sets the background colour and clears.
    void setBackColor(QColor colour);

    QColor backColor() const { return back_; }
    const QImage& image() const { return image_; }
    QSize size() const { return image_.size(); }

    // The area painted since the last call, which the call forgets.
    QRegion takeDirty();

private:
    QImage image_;
    QColor back_{0x80, 0x80, 0x80};  // the board's designed grey, until the game sets it
    QRegion dirty_;
};

}  // namespace zonkball
