// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts the windows were designed with, and the Debian fonts that stand
// in for them. Liberation Sans (fonts-liberation2) keeps the metrics of the
// designed sans-serif faces close, so texts fill their designed boxes much
// as they were meant to.
#pragma once

#include <QFont>
#include <thread>

namespace zonkball {

// "MS Sans Serif", "Small Fonts": the designed families. Sizes in points.
QFont designedFont(const char* family, double points, bool bold = false);

// The default dialog font: MS Sans Serif, 8 pt.
QFont dialogFont();

// Reads the system's list of fonts on a thread of its own, from when the
// application object exists while the windows are being built: the first
// font a label looks up would otherwise wait for the whole list to be read.
// The thread is joined when this goes (before the application object).
class FontListReader {
public:
    FontListReader();
    ~FontListReader();
    FontListReader(const FontListReader&) = delete;
    FontListReader& operator=(const FontListReader&) = delete;

private:
    std::thread reader_;
};

}  // namespace zonkball
