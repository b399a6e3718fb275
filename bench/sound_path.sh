#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The sound path's figures (bench/sound_path.cpp) through a private
# PulseAudio server whose only sink is a null sink, in its default format, as
# bench/measure.sh's: per round, the CPU and wake-ups of the program and of
# the server while 111 cues play at the rate of a round of play and in the
# quiet after, and the program's resident memory before and after; then how
# fast a cue cuts another off. measure.sh may call it with its build folder.
#
# Usage: bench/sound_path.sh [build-folder] [rounds]   (default: build, 3)
set -euo pipefail

BUILD=${1:-build}
ROUNDS=${2:-3}
TOOL=$BUILD/bench/zonkball_sound_path
SOUNDS=$(dirname "$0")/../sounds
for tool in pulseaudio pactl parec sox; do
    command -v "$tool" >/dev/null || { echo "sound_path.sh: $tool is missing: nothing measured" >&2; exit 0; }
done
[ -x "$TOOL" ] || { echo "sound_path.sh: $TOOL is not built" >&2; exit 1; }

export QT_QPA_PLATFORM=offscreen
. "$(dirname "$0")/../tests/e2e/nullsink.sh"
nullsink_bench sound-path soundpath || { echo "sound_path.sh: the sound server did not start" >&2; exit 1; }
WORK=$nullsink_work SERVER=$nullsink_pid
mkdir -p "$WORK/cut"

# The cut's two cues: a quiet second, and a loud tenth of a second.
sox -n -r 22050 -c 1 -b 16 "$WORK/cut/gameover.wav" synth 1.0 sine 440 vol 0.03
sox -n -r 22050 -c 1 -b 16 "$WORK/cut/paddlebounce.wav" synth 0.1 sine 1000 vol 0.6

for round in $(seq "$ROUNDS"); do
    echo "round $round: $("$TOOL" play "$SOUNDS" "$SERVER")"
done
echo "cut: $("$TOOL" cut "$WORK/cut" soundpath.monitor)"
