// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Options.h"

namespace zonkball {

// Reads the player's choices through an update that covers one section and takes bare key names,
// so both keys must belong there.
static_assert(inSection(Keys::Sound, OptionsSection) && inSection(Keys::FullScreen, OptionsSection));

PlayerOptions readPlayerOptions(SettingsUpdate& options) {
    PlayerOptions read;
    read.sound = readSetting(options, Keys::Sound);
    read.fullScreen = readSetting(options, Keys::FullScreen);
    return read;
}

}  // namespace zonkball
