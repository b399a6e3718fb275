// SPDX-License-Identifier: GPL-3.0-or-later
// Plain models of the board's controls. The rules read and write these; the
// board window mirrors them onto its widgets after every event.
#pragma once

#include <cstdint>
#include <string>

#include "base/Numbers.h"

namespace zonkball {

// Each kind of state lists its fields once, in visitFields(group, visit): visit(name,
// field) for each, a field that is itself a group (or a table of them) named as
// one. The recordings' state and the replay's line both read these lists
// (play/BoardState.h), so a field's name and the field it names are said in one place.
struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

template <typename Visit>
void visitFields(Colour& c, Visit&& visit) {
    visit("r", c.r);
    visit("g", c.g);
    visit("b", c.b);
}

inline constexpr Colour Black{0, 0, 0};
inline constexpr Colour White{255, 255, 255};

// Shape and fill codes as the shape control numbers them.
enum class ShapeCode : std::int16_t { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };
enum class FillStyleCode : std::int16_t {
    Solid = 0,
    Transparent = 1,
    HorizontalLine = 2,
    VerticalLine = 3,
    UpwardDiagonal = 4,
    DownwardDiagonal = 5,
    Cross = 6,
    DiagonalCross = 7
};

// A shape control (the puck). Position and size in board pixels.
struct ShapeControl {
    float Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = false;
    ShapeCode Shape = ShapeCode::Rectangle;
    FillStyleCode FillStyle = FillStyleCode::Transparent;
    Colour FillColor{};
    Colour BorderColor{};
};

template <typename Visit>
void visitFields(ShapeControl& s, Visit&& visit) {
    visit("Left", s.Left);
    visit("Top", s.Top);
    visit("Width", s.Width);
    visit("Height", s.Height);
    visit("Visible", s.Visible);
    visit("Shape", s.Shape);
    visit("FillStyle", s.FillStyle);
    visit("FillColor", s.FillColor);
    visit("BorderColor", s.BorderColor);
}

// A command button or a label on the board, in board pixels.
struct ControlBox {
    float Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = true;
    std::string Caption;
};

template <typename Visit>
void visitFields(ControlBox& c, Visit&& visit) {
    visit("Left", c.Left);
    visit("Top", c.Top);
    visit("Width", c.Width);
    visit("Height", c.Height);
    visit("Visible", c.Visible);
    visit("Caption", c.Caption);
}

// The board's timer: the window turns this into real timer events.
struct TimerControl {
    bool Enabled = true;
    std::int32_t Interval = 600;  // ms as requested; see the board window for how it is delivered
};

template <typename Visit>
void visitFields(TimerControl& t, Visit&& visit) {
    visit("Enabled", t.Enabled);
    visit("Interval", t.Interval);
}

// The board window's client area as it was designed, in pixels.
inline constexpr int DesignedBoardWidth = 795;
inline constexpr int DesignedBoardHeight = 604;

// The board's drawing surface in pixels, as the window reports it.
struct BoardExtents {
    float ScaleLeft = 0, ScaleTop = 0;
    float ScaleWidth = DesignedBoardWidth, ScaleHeight = DesignedBoardHeight;
};

template <typename Visit>
void visitFields(BoardExtents& e, Visit&& visit) {
    visit("ScaleLeft", e.ScaleLeft);
    visit("ScaleTop", e.ScaleTop);
    visit("ScaleWidth", e.ScaleWidth);
    visit("ScaleHeight", e.ScaleHeight);
}

// A window's state as its placement holds it and the settings store it.
struct WindowStates {
    static constexpr std::int16_t Normal = 0;
    static constexpr std::int16_t Minimized = 1;
    static constexpr std::int16_t Maximized = 2;
};

// A window's placement in twips and its state (WindowStates), as its
// container sees it.
struct WindowPlacement {
    float Left = 0, Top = 0, Width = 0, Height = 0;
    std::int16_t WindowState = WindowStates::Normal;
};

// A window's place in twips once it stands at (x, y) pixels: each of its
// twips that still lands on that pixel is kept as it was (`twips`). The
// help window keeps no more than this.
inline void placeAt(float& left, float& top, int x, int y) {
    left = twips(x, left);
    top = twips(y, top);
}

// The placement of a window whose frame stands at (x, y), `width` by
// `height` pixels, each of its twips kept as for placeAt. With `withPlace`
// false its Left and Top stay as they are (where a compositor places
// windows itself).
inline void placeAtFrame(WindowPlacement& p, int x, int y, int width, int height, bool withPlace = true) {
    if (withPlace) placeAt(p.Left, p.Top, x, y);
    p.Width = twips(width, p.Width);
    p.Height = twips(height, p.Height);
}

template <typename Visit>
void visitFields(WindowPlacement& w, Visit&& visit) {
    visit("Left", w.Left);
    visit("Top", w.Top);
    visit("Width", w.Width);
    visit("Height", w.Height);
    visit("WindowState", w.WindowState);
}

// Controls at their designed places (twips converted to pixels).
inline ShapeControl designedPuck() {
    ShapeControl s;
    s.Left = 104;
    s.Top = 16;
    s.Width = 9;
    s.Height = 9;
    s.Visible = false;
    s.Shape = ShapeCode::Circle;
    s.FillStyle = FillStyleCode::Solid;
    s.FillColor = Colour{0, 192, 192};
    s.BorderColor = Colour{192, 192, 192};
    return s;
}

inline ControlBox designedControl(double leftTw, double topTw, double widthTw, double heightTw, bool visible,
                                  std::string caption) {
    return ControlBox{Sng(twipsToPixels(leftTw)), Sng(twipsToPixels(topTw)), Sng(twipsToPixels(widthTw)),
                      Sng(twipsToPixels(heightTw)), visible, std::move(caption)};
}

}  // namespace zonkball
