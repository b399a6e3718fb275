// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Options.h"

namespace zonkball {

namespace {

// Reads each choice with its default's own text as the store's fallback, and takes only an exact
// "1" or "0"; other text gives the default set in PlayerOptions.
bool flag(SettingsUpdate& options, const char* key, bool fallback) {
    const std::string text = options.read(key, optionText(fallback));
    return text == "1" ? true : text == "0" ? false : fallback;
}

}  // namespace

PlayerOptions readPlayerOptions(SettingsUpdate& options) {
    PlayerOptions read;
    read.sound = flag(options, SoundKey, read.sound);
    read.fullScreen = flag(options, FullScreenKey, read.fullScreen);
    return read;
}

}  // namespace zonkball
