#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The memory of a replay and of a watch against the recording's length.
# Recordings are read a line at a time as they play, so neither the replay
# tool nor the watch should grow with the file.
#
# Makes recordings of about 1 MB, 16 MB and 156 MB (games played one after
# another from one seed: Play, Drop when a puck is lost, the pointer sweeping
# the board, a tick after every move) and checks that each replays with exit
# code 0. Then, for each:
#   - zonkball-replay FILE > /dev/null: its peak resident memory (VmHWM, from
#     /usr/bin/time -v) and how long it took;
#   - zonkball --watch FILE on the offscreen platform for WATCH seconds: its
#     peak resident memory (VmHWM from /proc just before SIGTERM), and the
#     time from the launch to its first tick (ZONKBALL_TICK_LOG).
# Prints a table, one row a recording. Settings, kept games and the tick log
# go to a temporary folder; nothing of the user's is touched.
#
# Usage: bench/recording_memory.sh [build-folder] [--sizes "1 16 156"] [--watch SECONDS]
set -euo pipefail

BUILD=build
SIZES="1 16 156"
WATCH=5
while [ $# -gt 0 ]; do
    case $1 in
    --sizes) SIZES=$2; shift 2 ;;
    --watch) WATCH=$2; shift 2 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) BUILD=$1; shift ;;
    esac
done
REPLAY=$BUILD/tools/replay/zonkball-replay
GAME=$BUILD/zonkball
for program in "$REPLAY" "$GAME"; do
    [ -x "$program" ] || { echo "no $program: build first" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config" "$work/data" "$work/runtime"
chmod 700 "$work/runtime"

# make_recording FILE MEGABYTES: games one after another, as many lines as
# make the file that long.
make_recording() {
    python3 - "$1" "$2" <<'EOF'
import math, sys
path, megabytes = sys.argv[1], float(sys.argv[2])
target = int(megabytes * 1_000_000)
with open(path, "w") as out:
    out.write('{"seed":40}\n')
    size, step = 0, 0
    while size < target:
        # Play (only while its button shows) and Drop (only while a puck waits)
        # do nothing when they cannot be clicked, so each block goes on the game.
        block = ['{"ev":"play"}', '{"ev":"drop"}']
        for _ in range(640):
            step += 1
            x = round(397 + 380 * math.sin(step / 37.0))
            block.append('{"ev":"move","x":%d,"y":560}' % x)
            block.append('{"ev":"tick"}')
        text = "\n".join(block) + "\n"
        out.write(text)
        size += len(text)
EOF
}

peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }
now_ns() { python3 -c 'import time; print(time.clock_gettime_ns(time.CLOCK_MONOTONIC))'; }

printf '%-10s %12s %10s %14s %12s %16s %16s\n' recording bytes lines "replay peak" "replay time" "watch peak" "watch 1st tick"
for mb in $SIZES; do
    file=$work/game-${mb}MB.jsonl
    make_recording "$file" "$mb"
    bytes=$(stat -c %s "$file")
    lines=$(wc -l < "$file")

    /usr/bin/time -v -o "$work/time.txt" "$REPLAY" "$file" > /dev/null 2> "$work/replay.err" || {
        echo "the ${mb} MB recording does not replay:" >&2
        cat "$work/replay.err" "$work/time.txt" >&2
        exit 1
    }
    [ -s "$work/replay.err" ] && { echo "the replay said:" >&2; cat "$work/replay.err" >&2; exit 1; }
    replay_kb=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time.txt")
    replay_time=$(awk -F': ' '/Elapsed \(wall clock\)/ { print $2 }' "$work/time.txt")

    rm -f "$work/ticks.log"
    start=$(now_ns)
    env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
        XDG_RUNTIME_DIR="$work/runtime" ZONKBALL_TICK_LOG="$work/ticks.log" \
        "$GAME" --watch "$file" > "$work/watch.out" 2>&1 &
    pid=$!
    sleep "$WATCH"
    if ! kill -0 "$pid" 2> /dev/null; then
        echo "the watch of the ${mb} MB recording ended by itself:" >&2
        cat "$work/watch.out" >&2
        exit 1
    fi
    watch_kb=$(peak_kb "$pid")
    kill -TERM "$pid"
    wait "$pid" || true
    first_tick="-"
    if [ -s "$work/ticks.log" ]; then
        first=$(head -n 1 "$work/ticks.log" | cut -d' ' -f1)
        first_tick=$(awk -v a="$start" -v b="$first" 'BEGIN { printf "%.0f ms", (b - a) / 1e6 }')
    fi
    printf '%-10s %12s %10s %11s kB %12s %13s kB %16s\n' "${mb} MB" "$bytes" "$lines" "$replay_kb" "$replay_time" \
        "$watch_kb" "$first_tick"
done
