// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"

#include <cstring>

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

}  // namespace zonkball
