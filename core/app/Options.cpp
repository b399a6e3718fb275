// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Options.h"

namespace zonkball {

namespace {

bool Flag(SettingsUpdate& options, const char* key, bool fallback) {
    const std::string text = options.Read(key, OptionText(fallback));
    return text == "1" ? true : text == "0" ? false : fallback;
}

}  // namespace

PlayerOptions ReadPlayerOptions(SettingsUpdate& options) {
    PlayerOptions read;
    read.Sound = Flag(options, SoundKey, read.Sound);
    read.FullScreen = Flag(options, FullScreenKey, read.FullScreen);
    return read;
}

}  // namespace zonkball
