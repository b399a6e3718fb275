// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own choices, kept in a section of their own ("Options"):
// whether the game makes sound, and whether it runs full screen.
#pragma once

#include "board/BoardHost.h"

namespace zonkball {

inline constexpr const char* OptionsSection = "Options";
inline constexpr const char* SoundKey = "Sound";
inline constexpr const char* FullScreenKey = "FullScreen";

struct PlayerOptions {
    bool sound = true;
    bool fullScreen = false;
};

// Reads the section "Options": each choice reads "1" or "0"; anything else
// gives its default.
PlayerOptions readPlayerOptions(SettingsUpdate& options);
// The stored text of a choice.
inline const char* optionText(bool on) { return on ? "1" : "0"; }

}  // namespace zonkball
