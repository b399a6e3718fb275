// SPDX-License-Identifier: GPL-3.0-or-later
// A recording played through the headless host from its first event to its
// last, the state line after every tick: what zonkball-replay prints (and
// what the fuzzer plays).
#pragma once

#include <functional>
#include <string>

#include "play/Recording.h"

namespace zonkball {

// A recording's lines read through once, nothing kept (the tool checks a
// file so before it prints anything): the bad line that stopped the reading,
// if one did, and whether the last line was cut off.
struct RecordingCheck {
    bool failed = false;
    bool cutShort = false;
    long line = 0;  // the line the reading stopped at
    std::string error;
};
RecordingCheck checkRecording(LineSource& lines);

// `line` gets the board's state line (newline and all) after every tick
// that ran, at whatever depth it ran; the cues of the events since the last
// tick belong to no line. It stops the replay by returning false. False,
// with `error`, when the recorded state cannot be set up.
bool replayRecording(const RecordingHeader& header, EventSource& events,
                     const std::function<bool(const std::string&)>& line, std::string& error);

}  // namespace zonkball
