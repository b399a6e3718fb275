// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the player reads that the core holds (the board's captions,
// the question, the help window's texts...), in their designed English.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// PLAYER_TEXT(context, text) is the text itself: the core, its recordings
// and the page use the English as it is. The desktop shows it translated:
// Qt's lupdate collects every PLAYER_TEXT under its context (it is told
// that the macro is its QT_TRANSLATE_NOOP), and the shell looks the text
// up by the same context where it shows it (shell/Translations.h).
#define PLAYER_TEXT(context, text) text

namespace zonkball {

// The contexts the core's texts are filed under, as the shell looks them
// up (lupdate reads the literal in each PLAYER_TEXT, so these are spelt
// out there as well).
inline constexpr const char* BoardTexts = "Board";
inline constexpr const char* HelpTexts = "Help";
inline constexpr const char* GameTexts = "Game";

// `pattern` with %1, %2... replaced by the arguments, in one pass: a "%1"
// inside an argument stays as it is.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace zonkball
