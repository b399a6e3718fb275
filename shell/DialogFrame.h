// SPDX-License-Identifier: GPL-3.0-or-later
// A fixed dialog border around one widget, drawn as the classic desktop
// draws a dialog's frame: three pixels each side, raised (a light grey and a
// white line outside on the top and left, a dark grey and a grey one on the
// bottom and right, then a line of the face). The widget inside takes what
// is left, so the frame's own place and size are the outer frame's.
#pragma once

#include <QWidget>

namespace zonkball {

class DialogFrame : public QWidget {
public:
    static constexpr int Width = 3;  // each side

    explicit DialogFrame(QWidget* parent = nullptr);
    // The widget inside the border (made a child of the frame).
    void setWidget(QWidget* inside);
    QWidget* widget() const { return inside_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A press on the border is the frame's: it neither moves the child
    // window nor reaches what lies under it.
    void mousePressEvent(QMouseEvent* event) override;

private:
    void placeInside();

    QWidget* inside_ = nullptr;
};

}  // namespace zonkball
