// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Options.h"

namespace zonkball {

namespace {

bool Flag(const SettingReader& read, const char* key, bool fallback) {
    const std::string text = read(OptionsSection, key, fallback ? "1" : "0");
    return text == "1" ? true : text == "0" ? false : fallback;
}

}  // namespace

PlayerOptions ReadPlayerOptions(const SettingReader& read) {
    PlayerOptions options;
    options.Sound = Flag(read, SoundKey, options.Sound);
    options.FullScreen = Flag(read, FullScreenKey, options.FullScreen);
    return options;
}

void SaveOption(const SettingWriter& write, const char* key, bool on) { write(OptionsSection, key, on ? "1" : "0"); }

}  // namespace zonkball
