#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A cue's latency, from the game's call to its first sample reaching the
# sink, measured through a private PulseAudio server whose only sink is a null
# sink (as the sound check's), and what the audio output costs between cues.
#
# Usage: bench/cue_latency.sh [build-folder] [times]   (default: build, 20)
set -euo pipefail

BUILD=${1:-build}
TIMES=${2:-20}
TOOL=$BUILD/bench/zonkball_cue_latency
for tool in pulseaudio pactl parec; do
    command -v "$tool" >/dev/null || { echo "cue_latency.sh: $tool is missing: no latency measured" >&2; exit 0; }
done
[ -x "$TOOL" ] || { echo "cue_latency.sh: $TOOL is not built" >&2; exit 1; }

. "$(dirname "$0")/../tests/e2e/nullsink.sh"
nullsink_bench latency latency || { echo "cue_latency.sh: the sound server did not start" >&2; exit 1; }

QT_QPA_PLATFORM=offscreen "$TOOL" "$BUILD/sounds" paddlebounce.wav latency.monitor "$TIMES" 0.7 "$nullsink_pid"
