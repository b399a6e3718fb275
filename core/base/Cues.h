// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sound cues: one short wave file for each event that sounds. The
// rules name their cues from here, so a misspelt cue does not compile; the
// sound layer decodes exactly these files and the sound generator makes them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zonkball {

enum class Cue : std::uint8_t {
    Begin,
    Drop,
    GameOver,
    SideBounce,
    BottomBounce,
    PaddleBounce,
    Catfish,
    Energypod,
    Pointspod,
    Sidestopper,
    Seeker,
    BlowUp,
    ArseDeath,
    GoodJob,
};

// The wave files, bare, in the order of Cue.
inline constexpr std::array<const char*, 14> CueFiles{
    "begin.wav",   "drop.wav",      "gameover.wav", "sidebounce.wav", "bottombounce.wav", "paddlebounce.wav",
    "catfish.wav", "energypod.wav", "pointspod.wav", "sidestopper.wav", "seeker3.wav",     "blowup.wav",
    "arsedeath.wav", "goodjob.wav",
};
static_assert(CueFiles.size() == std::size_t(Cue::GoodJob) + 1, "one file for every cue");

constexpr const char* cueFile(Cue cue) { return CueFiles[std::size_t(cue)]; }

}  // namespace zonkball
