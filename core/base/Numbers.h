// SPDX-License-Identifier: GPL-3.0-or-later
// How the game does its arithmetic. Positions and sizes are single precision,
// velocities, multipliers, distances and the score double precision, counters
// small integers. Every rule computes in double from its single-precision
// operands and rounds to single where it stores a single or where a rule says
// "rounded" (before the comparison). These helpers are the one place that
// says how; the rules call them instead of casting inline.
#pragma once

#include <cmath>
#include <cstdint>

namespace zonkball {

// A single-precision value: the sum or product rounded as it is stored.
// Callers widen first (`Sng(double(a) + b)`): float + float in C++ would
// round at every step.
constexpr float Sng(double x) { return static_cast<float>(x); }

// Conversion to a 16-bit integer: nearest, ties to even (the default
// floating-point rounding mode).
inline std::int16_t CInt(double x) { return static_cast<std::int16_t>(std::nearbyint(x)); }

// Int(x): the floor, kept as a double as the formulas use it.
inline double Int(double x) { return std::floor(x); }

// Window placement is in twips, the board in pixels.
inline constexpr int TwipsPerPixel = 15;
constexpr double twipsToPixels(double twips) { return twips / TwipsPerPixel; }
constexpr double pixelsToTwips(double pixels) { return pixels * TwipsPerPixel; }

// The device pixel a board coordinate lands on: nearest, ties to even. Far
// beyond any screen (or not a number at all, which only a broken settings
// file could give) it stops at a million pixels either way, or 0, rather
// than overflow.
inline int pixel(double x) {
    constexpr double Limit = 1'000'000;
    if (!(x == x)) return 0;
    return static_cast<int>(std::nearbyint(x < -Limit ? -Limit : x > Limit ? Limit : x));
}

// A measure in twips as the window's pixels show it.
inline int px(double twips) { return pixel(twipsToPixels(twips)); }

// A window's measure in pixels back in twips: the twips it was set from
// while they still land on the same pixel (a stored 7000 stays 7000, not the
// 7005 that 467 px would give), else the pixels converted.
inline float twips(int pixels, float previous) { return px(previous) == pixels ? previous : Sng(pixelsToTwips(pixels)); }

}  // namespace zonkball
