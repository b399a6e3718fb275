// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/PlaybackHost.h"

#include "play/Recording.h"

namespace zonkball {

float PlaybackHost::Rnd() { return playback_.nextDraw(); }

double PlaybackHost::Timer() {
    if (!playback_.live()) return clock_ += ClockStep;
    // This can use up a recorded event, so it is called once and the callback and rules share the
    // value.
    const double reading = playback_.readClock();
    if (atReading) atReading(reading);
    return reading;
}

}  // namespace zonkball
