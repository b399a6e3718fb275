// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own choices, kept in a section of their own ("Options"):
// whether the game makes sound, and whether it runs full screen.
#pragma once

#include <functional>
#include <string>

namespace zonkball {

inline constexpr const char* OptionsSection = "Options";
inline constexpr const char* SoundKey = "Sound";
inline constexpr const char* FullScreenKey = "FullScreen";

// A settings read: the stored text under section and key, or the default.
using SettingReader = std::function<std::string(const char* section, const char* key, const std::string& defaultValue)>;
using SettingWriter = std::function<void(const char* section, const char* key, const std::string& value)>;

struct PlayerOptions {
    bool Sound = true;
    bool FullScreen = false;
};

// Each choice reads "1" or "0"; anything else gives its default.
PlayerOptions ReadPlayerOptions(const SettingReader& read);
void SaveOption(const SettingWriter& write, const char* key, bool on);

}  // namespace zonkball
