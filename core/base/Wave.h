// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own reader of the cues' wave files (RIFF WAVE): integer PCM of
// 8, 16, 24 or 32 bits or 32-bit float, in any channel count and rate, mixed
// down to mono and brought to the cue rate in 16 bits, the one format the
// sound output plays. A few dozen lines with every length checked against
// the bytes there are, in place of a general sound-file library: the cues are
// looked up in the working directory first, so whatever file sits there by a
// cue's name is read, and a reader this small is one we can fuzz whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zonkball {

// The rate every cue is played at: 16-bit mono at 22050 Hz, which is what the
// wave files are made in.
inline constexpr int CueRate = 22050;

// The samples of the wave file in `bytes`, as 16-bit mono at CueRate. Empty
// when it is not a wave file of a kind above, holds no sample, or is longer
// than any cue could be (ten seconds at 48 kHz).
std::vector<std::int16_t> decodeWave(const unsigned char* bytes, std::size_t size);

}  // namespace zonkball
