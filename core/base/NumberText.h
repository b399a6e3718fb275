// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of numbers as the game shows them (score panel, caption).
#pragma once

#include <cstdint>
#include <string>

namespace zonkball {

// Large enough for any text below.
inline constexpr int NumberTextSize = 32;

// A double in its shortest standard form, at most 15 significant digits:
// plain digits for whole numbers, the exponent form ("1E+15") from 10^15 up.
// Writes into buf (NumberTextSize chars) and returns the length.
int formatDouble(double value, char* buf);

// A 16-bit integer as plain decimal digits.
int formatInteger(std::int16_t value, char* buf);

// Sets the label's text only when it differs, so that the tick allocates
// nothing and a window mirrors only what changed.
bool setText(std::string& label, const char* text, int length);

std::string doubleText(double value);
// A single in its standard form: up to 7 significant digits.
std::string singleText(float value);
std::string integerText(int value);

// Stored texts read back as numbers: a text that is not wholly a number of
// the kind expected (or out of its range) gives the fallback. The decimal
// separator may be a point or a comma, so that a value written under any
// locale reads back.
double doubleFromText(const std::string& text, double fallback);
float singleFromText(const std::string& text, float fallback);
std::int16_t int16FromText(const std::string& text, std::int16_t fallback);
std::uint8_t uint8FromText(const std::string& text, std::uint8_t fallback);

}  // namespace zonkball
