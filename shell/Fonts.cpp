// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <cstring>
#include <system_error>

namespace zonkball {

QFont designedFont(const char* family, double points, bool bold) {
    // Both designed faces are plain sans-serifs; one stand-in serves them.
    (void)family;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont dialogFont() { return designedFont("MS Sans Serif", 8); }

FontListReader::FontListReader() {
    try {
        reader_ = std::thread([] { (void)QFontDatabase::families(); });
    } catch (const std::system_error&) {
        // No thread to be had: the first font looked up reads the list.
    }
}

FontListReader::~FontListReader() {
    if (reader_.joinable()) reader_.join();
}

}  // namespace zonkball
