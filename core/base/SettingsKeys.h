// SPDX-License-Identifier: GPL-3.0-or-later
// Every key the game keeps in its settings store, in one table: its section,
// its name, the kind of value it holds and its default, each written once
// here. Whatever reads or writes a key goes through readSetting and
// saveSetting (or writeSetting inside one update of its section), which turn
// the stored text into the key's value and back by the number-text rules
// (base/NumberText.h), so a key's name and default live nowhere else. The
// shell's store takes its list of the game's sections from this table too.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/BoardHost.h"
#include "base/Controls.h"
#include "base/NumberText.h"

namespace zonkball {

// The sections, each named once.
inline constexpr const char* HelpSection = "Help";
inline constexpr const char* MdiSection = "MDI";
inline constexpr const char* OptionsSection = "Options";
inline constexpr const char* PingoloSection = "Pingolo";
inline constexpr const char* ScoresSection = "Scores";

// What a key holds, and so how its text reads: Text as it is; Flag "1" or "0"
// (any other text gives the default); the numbers as NumberText reads and
// writes them (a text that is not one gives the default).
enum class SettingType : std::uint8_t { Text, Flag, Int16, UInt8, Single, Double };

struct SettingKey {
    const char* section;
    const char* name;
    SettingType type;
    // The default as it would be stored.
    const char* defaultText;
    // A key kept once a rank: the name followed by the rank, 1 to `ranks`
    // ("Best1" to "Best10"); 0 for a single key.
    std::uint8_t ranks = 0;
};

template <class T>
struct SettingTypeOf;
template <>
struct SettingTypeOf<std::string> : std::integral_constant<SettingType, SettingType::Text> {};
template <>
struct SettingTypeOf<bool> : std::integral_constant<SettingType, SettingType::Flag> {};
template <>
struct SettingTypeOf<std::int16_t> : std::integral_constant<SettingType, SettingType::Int16> {};
template <>
struct SettingTypeOf<std::uint8_t> : std::integral_constant<SettingType, SettingType::UInt8> {};
template <>
struct SettingTypeOf<float> : std::integral_constant<SettingType, SettingType::Single> {};
template <>
struct SettingTypeOf<double> : std::integral_constant<SettingType, SettingType::Double> {};

// A key whose value is a T.
template <class T>
struct Setting : SettingKey {
    using Value = T;
};

template <class T>
constexpr Setting<T> setting(const char* section, const char* name, const char* defaultText, std::uint8_t ranks = 0) {
    return Setting<T>{{section, name, SettingTypeOf<T>::value, defaultText, ranks}};
}

namespace Keys {
// The help window's place on the screen when it was last closed (twips).
inline constexpr auto HelpTop = setting<float>(HelpSection, "Top", "400");
inline constexpr auto HelpLeft = setting<float>(HelpSection, "Left", "200");
// The main window's normal placement (twips) and its state when it closed.
inline constexpr auto MdiTop = setting<float>(MdiSection, "Top", "300");
inline constexpr auto MdiLeft = setting<float>(MdiSection, "Left", "300");
inline constexpr auto MdiHeight = setting<float>(MdiSection, "Height", "6000");
inline constexpr auto MdiWidth = setting<float>(MdiSection, "Width", "7000");
inline constexpr auto MdiWindowState = setting<std::uint8_t>(MdiSection, "Windowstate", "0");
// The player's choices.
inline constexpr auto Sound = setting<bool>(OptionsSection, "Sound", "1");
inline constexpr auto FullScreen = setting<bool>(OptionsSection, "FullScreen", "0");
inline constexpr auto RecordGames = setting<bool>(OptionsSection, "RecordGames", "1");
// The board's own placement (twips) and state, then the best score and its holder.
inline constexpr auto PingoloTop = setting<float>(PingoloSection, "Top", "400");
inline constexpr auto PingoloLeft = setting<float>(PingoloSection, "Left", "100");
inline constexpr auto PingoloHeight = setting<float>(PingoloSection, "Height", "4000");
inline constexpr auto PingoloWidth = setting<float>(PingoloSection, "Width", "4000");
inline constexpr auto PingoloWindowState = setting<std::int16_t>(PingoloSection, "Windowstate", "0");
inline constexpr auto Highscore = setting<double>(PingoloSection, "Highscore", "0");
inline constexpr auto Highscorer = setting<std::string>(PingoloSection, "Highscorer", "Tumblewick");
// The name last given in the high-score entry (before the first, the best
// ten take the player's login name, which only the run knows: bestScoreName
// reads it with that in place of this default), and the best ten: each
// entry's text and its recording's name, a key a rank (app/BestScores.h).
inline constexpr auto EnteredName = setting<std::string>(ScoresSection, "EnteredName", "");
inline constexpr auto BestEntry = setting<std::string>(ScoresSection, "Best", "", 10);
inline constexpr auto BestGame = setting<std::string>(ScoresSection, "Game", "", 10);
}  // namespace Keys

// A window's placement (twips): the four keys it is read from and saved to.
struct PlacementKeys {
    Setting<float> top, left, height, width;
};

namespace Keys {
inline constexpr PlacementKeys MdiPlacement{MdiTop, MdiLeft, MdiHeight, MdiWidth};
inline constexpr PlacementKeys PingoloPlacement{PingoloTop, PingoloLeft, PingoloHeight, PingoloWidth};
}  // namespace Keys

// Every key the game stores.
inline constexpr SettingKey SettingKeys[] = {
    Keys::HelpTop,       Keys::HelpLeft,
    Keys::MdiTop,        Keys::MdiLeft,      Keys::MdiHeight,     Keys::MdiWidth,     Keys::MdiWindowState,
    Keys::Sound,         Keys::FullScreen,   Keys::RecordGames,
    Keys::PingoloTop,    Keys::PingoloLeft,  Keys::PingoloHeight, Keys::PingoloWidth, Keys::PingoloWindowState,
    Keys::Highscore,     Keys::Highscorer,
    Keys::EnteredName,   Keys::BestEntry,    Keys::BestGame,
};

namespace detail {

constexpr bool sameKey(const SettingKey& a, const SettingKey& b) {
    return std::string_view(a.section) == b.section && std::string_view(a.name) == b.name;
}

constexpr bool eachKeyOnce() {
    for (std::size_t i = 0; i < std::size(SettingKeys); ++i)
        for (std::size_t j = i + 1; j < std::size(SettingKeys); ++j)
            if (sameKey(SettingKeys[i], SettingKeys[j])) return false;
    return true;
}

constexpr bool sectionBefore(std::size_t row) {
    for (std::size_t i = 0; i < row; ++i)
        if (std::string_view(SettingKeys[i].section) == SettingKeys[row].section) return true;
    return false;
}

constexpr std::size_t sectionCount() {
    std::size_t count = 0;
    for (std::size_t row = 0; row < std::size(SettingKeys); ++row)
        if (!sectionBefore(row)) ++count;
    return count;
}

constexpr std::array<std::string_view, sectionCount()> sections() {
    std::array<std::string_view, sectionCount()> list{};
    std::size_t at = 0;
    for (std::size_t row = 0; row < std::size(SettingKeys); ++row)
        if (!sectionBefore(row)) list[at++] = SettingKeys[row].section;
    return list;
}

}  // namespace detail

static_assert(detail::eachKeyOnce(), "a key is in the table twice");

// The sections of the table, in the order they first come in it.
inline constexpr auto SettingSections = detail::sections();

// What a key of each kind is given to store: an integer key takes any int
// and stores it as it came (a window state the rules do not know included).
template <class T>
struct SettingArgOf {
    using type = T;
};
template <>
struct SettingArgOf<std::int16_t> {
    using type = int;
};
template <>
struct SettingArgOf<std::uint8_t> {
    using type = int;
};
template <class T>
using SettingArg = typename SettingArgOf<T>::type;

// The stored text of a value, and a stored text read back (a text that does
// not read as the key's kind gives `fallback`).
template <class T>
std::string settingText(const SettingArg<T>& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "1" : "0";
    } else if constexpr (std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::uint8_t>) {
        return integerText(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return singleText(value);
    } else {
        static_assert(std::is_same_v<T, double>);
        return doubleText(value);
    }
}

template <class T>
T settingFromText(const std::string& text, T fallback) {
    if constexpr (std::is_same_v<T, std::string>) {
        (void)fallback;
        return text;
    } else if constexpr (std::is_same_v<T, bool>) {
        return text == "1" ? true : text == "0" ? false : fallback;
    } else if constexpr (std::is_same_v<T, std::int16_t>) {
        return int16FromText(text, fallback);
    } else if constexpr (std::is_same_v<T, std::uint8_t>) {
        return uint8FromText(text, fallback);
    } else if constexpr (std::is_same_v<T, float>) {
        return singleFromText(text, fallback);
    } else {
        static_assert(std::is_same_v<T, double>);
        return doubleFromText(text, fallback);
    }
}

// A key's default as its value.
template <class T>
T settingDefault(const Setting<T>& key) {
    return settingFromText<T>(key.defaultText, T{});
}

// The name of a ranked key's entry of `rank` (from 1).
inline std::string rankedName(const SettingKey& key, std::size_t rank) { return key.name + std::to_string(rank); }

// A store of sections: the host (BoardHost) or the shell's settings store.
template <class Store>
concept SectionedStore = requires(Store& store, const char* s, const std::string& text) {
    { store.GetSetting(s, s, text) } -> std::convertible_to<std::string>;
    store.SaveSetting(s, s, text);
};

// The stored value of `key`, or its default when it is missing or does not
// read as its kind.
template <SectionedStore Store, class T>
T readSetting(Store& store, const Setting<T>& key) {
    return settingFromText<T>(store.GetSetting(key.section, key.name, key.defaultText), settingDefault(key));
}
template <SectionedStore Store, class T>
void saveSetting(Store& store, const Setting<T>& key, const SettingArg<T>& value) {
    store.SaveSetting(key.section, key.name, settingText<T>(value));
}

// A window's stored placement (its state is a key of its own), and the
// placement saved: top, left, height, width, the order they have in the file.
template <SectionedStore Store>
void readPlacement(Store& store, const PlacementKeys& keys, WindowPlacement& placement) {
    placement.Top = readSetting(store, keys.top);
    placement.Left = readSetting(store, keys.left);
    placement.Height = readSetting(store, keys.height);
    placement.Width = readSetting(store, keys.width);
}
template <SectionedStore Store>
void savePlacement(Store& store, const PlacementKeys& keys, const WindowPlacement& placement) {
    saveSetting(store, keys.top, placement.Top);
    saveSetting(store, keys.left, placement.Left);
    saveSetting(store, keys.height, placement.Height);
    saveSetting(store, keys.width, placement.Width);
}

// Whether a key is one of `section`: what is read or written inside one
// update of a section must be (a static_assert where it is done).
constexpr bool inSection(const SettingKey& key, const char* section) {
    return std::string_view(key.section) == section;
}

// The same inside one update of the key's section (BoardHost::updateSettings).
template <class T>
T readSetting(SettingsUpdate& section, const Setting<T>& key) {
    return settingFromText<T>(section.read(key.name, key.defaultText), settingDefault(key));
}
template <class T>
void writeSetting(SettingsUpdate& section, const Setting<T>& key, const SettingArg<T>& value) {
    section.write(key.name, settingText<T>(value));
}

}  // namespace zonkball
