// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own choices, kept in a section of their own ("Options"):
// whether the game makes sound, and whether it runs full screen.
#pragma once

#include "base/BoardHost.h"
#include "base/SettingsKeys.h"

namespace zonkball {

struct PlayerOptions {
    bool sound = true;
    bool fullScreen = false;
};

// Reads the section "Options" (Keys::Sound, Keys::FullScreen): each choice
// reads "1" or "0"; anything else gives its default.
PlayerOptions readPlayerOptions(SettingsUpdate& options);

}  // namespace zonkball
