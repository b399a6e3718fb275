#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# run.sh BUILD_DIR SECONDS: runs each fuzz target for SECONDS from its seed
# corpus: the recordings in tests/replays (whole, for the line reader and for
# the whole recording's replay; line by line, for the line parser) and the
# broken-settings table's files (for the settings values), and the game's own
# cue files (for the wave reader). New inputs go to
# BUILD_DIR/fuzz/NAME; a crash, a leak or a hang (10 s on one input; 6 s for
# a whole recording's replay) stops it, is saved under BUILD_DIR/fuzz/ and
# fails the run.
#
# A whole recording is played tick by tick, so its time grows with its
# length: its inputs are cut at 64 KiB (some 4,700 ticks, half a second
# under the sanitizers here), and the most a header may have the random
# source skip (MostDrawnSkipped) is some 2.3 s more. Anything slower than
# the limit is a fault of the replay, not a long input.
set -euo pipefail
build=$1 seconds=$2
source=$(cd "$(dirname "$0")/../.." && pwd)
work=$build/fuzz
rm -rf "$work/seeds"
mkdir -p "$work/seeds/lines" "$work/seeds/events" "$work/seeds/values" "$work/seeds/waves"
cp "$source"/tests/replays/*.jsonl "$work/seeds/lines/"
for recording in "$source"/tests/replays/*.jsonl; do
    n=0
    while IFS= read -r line || [ -n "$line" ]; do
        n=$((n + 1))
        # The first byte tells the target whether the line is the file's first.
        { [ "$n" = 1 ] && printf '\001' || printf '\000'; printf '%s' "$line"; } \
            > "$work/seeds/events/$(basename "$recording" .jsonl)-$n"
    done < "$recording"
done
"$build/tests/fuzz/fuzz_write_seeds" "$work/seeds/values"
cp "$source"/sounds/*.wav "$work/seeds/waves/"

status=0
# target:seeds:limits (libFuzzer's options, comma-separated)
for entry in fuzz_line_reader:lines:-timeout=10 fuzz_recording_line:events:-timeout=10 \
    fuzz_settings_values:values:-timeout=10 fuzz_wave:waves:-timeout=10 fuzz_whole_recording:lines:-timeout=6,-max_len=65536; do
    target=${entry%%:*} rest=${entry#*:}
    seeds=${rest%%:*} limits=${rest#*:}
    mkdir -p "$work/$target"
    echo "== $target, $seconds s"
    if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$build/tests/fuzz/$target" -max_total_time="$seconds" ${limits//,/ } -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$work/$target-" "$work/$target" "$work/seeds/$seeds" \
        > "$work/$target.log" 2>&1; then
        echo "FAIL: $target found a fault (see $work/$target.log)"
        tail -40 "$work/$target.log"
        status=1
    fi
    grep -E '^stat::(number_of_executed_units|new_units_added|peak_rss_mb)' "$work/$target.log" || true
done
exit $status
