// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts the windows were designed with, and the Debian fonts that stand
// in for them. Liberation Sans (fonts-liberation2) keeps the metrics of the
// designed sans-serif faces close, so texts fill their designed boxes much
// as they were meant to.
#pragma once

#include <QFont>

namespace zonkball {

// "MS Sans Serif", "Small Fonts": the designed families. Sizes in points.
QFont designedFont(const char* family, double points, bool bold = false);

// The default dialog font: MS Sans Serif, 8 pt.
QFont dialogFont();

}  // namespace zonkball
