// SPDX-License-Identifier: GPL-3.0-or-later
// The cues' wave reader over any bytes: a cue file found in the working
// directory can be anything. It returns, and what it returns is no longer
// than the longest file it takes (ten seconds at 48 kHz) brought to the cue
// rate from the slowest rate it takes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/Wave.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zonkball;
    constexpr std::size_t LongestFrames = 10 * 48000, SlowestRate = 1000;
    const auto samples = decodeWave(data, size);
    if (samples.size() > LongestFrames * CueRate / SlowestRate + 1) std::abort();
    return 0;
}
