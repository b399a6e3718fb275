// SPDX-License-Identifier: GPL-3.0-or-later
// A floating-point number's shortest text: the fewest digits that read back
// to the same value of its type (the nearest such text, ties to even), in
// the fixed or the exponent form, whichever is shorter (the fixed one on a
// tie): what std::to_chars writes. Where the C++ library has no
// floating-point to_chars (emscripten's), the game's own writes the same
// text from the C library's correctly rounded printf and strtod; the tests
// hold the two against each other.
#pragma once

#include <cstddef>

namespace zonkball {

// Writes the text into [first, last) and returns its end (first when it does
// not fit). The value must be finite.
char* writeShortest(char* first, char* last, double value);
char* writeShortest(char* first, char* last, float value);

// The game's own, whatever the library has.
char* writeShortestOwn(char* first, char* last, double value);
char* writeShortestOwn(char* first, char* last, float value);

// The whole of [first, last) as a decimal number (digits, an optional point
// and exponent, a leading minus; no space, no plus, no hexadecimal), as
// std::from_chars reads it: false, `value` untouched, for anything else or
// a number beyond the doubles.
bool readNumber(const char* first, const char* last, double& value);

}  // namespace zonkball
