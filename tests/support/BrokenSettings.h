// SPDX-License-Identifier: GPL-3.0-or-later
// Settings files as a crash, a person or another program may leave them:
// the game must start on every one of them. Played by the broken-settings
// test through the real windows, and the seeds of the settings values' fuzz
// target.
#pragma once

#include <string_view>

namespace zonkball::testing {

struct BrokenSettingsFile {
    const char* what;
    std::string_view content;
};

inline constexpr BrokenSettingsFile BrokenSettingsFiles[] = {
    {"empty", ""},
    {"binary garbage", std::string_view("\x00\xff\xfe\x01[MDI\x00]\n\x7f\x80=\x81", 16)},
    {"truncated", "[MDI]\nTop=300\nLeft=3"},
    {"cut inside a section name", "[MDI]\nWidth=7000\n[Ping"},
    {"non-numbers", "[MDI]\nTop=abc\nLeft=x\nWidth=wide\nHeight=tall\nWindowstate=max\n"
                    "[Pingolo]\nHighscore=lots\nWindowstate=?\n[Help]\nTop=up\nLeft=left\n"},
    {"NaN and infinities", "[MDI]\nTop=nan\nLeft=-inf\nWidth=inf\nHeight=nan\n[Pingolo]\nHighscore=nan\n"},
    {"negative placements", "[MDI]\nTop=-99999\nLeft=-99999\nWidth=-7000\nHeight=-6000\n"},
    {"enormous placements", "[MDI]\nTop=1e30\nLeft=3e38\nWidth=1e30\nHeight=3.4e38\nWindowstate=1e9\n"
                            "[Pingolo]\nHighscore=1e308\nHeight=1e30\nWidth=1e30\n"},
};

}  // namespace zonkball::testing
