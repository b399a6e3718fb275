#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a cue twice through the game's sound layer into a private PulseAudio
# server's null sink, records the sink's monitor, and checks that each cue
# came out whole: as long as the file (within a few ms) and with all of its
# energy.
#
#   cue_heard_whole.sh PLAY_PROGRAM SOUNDS_FOLDER CUE
#
# Exits 77 (skipped) when pulseaudio or parecord is not installed.
set -u

play=$1
sounds=$2
cue=$3
rate=22050
# Samples quieter than this count as silence (about -60 dBFS).
threshold=0.001
# A gap this long (seconds) separates one heard cue from the next.
split=0.1
# How far (seconds) a heard cue's length may be from the file's.
tolerance=0.005

for tool in pulseaudio parecord; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed: skipped"
        exit 77
    fi
done
for tool in pactl sox; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAIL: $tool is not installed"
        exit 1
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/zonkball-sound.XXXXXX")
server=
recorder=
cleanup() {
    [ -n "$recorder" ] && kill "$recorder" 2>/dev/null
    [ -n "$server" ] && kill "$server" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
fail() {
    echo "FAIL: $*"
    if [ -s "$work/pulse/pulse.log" ]; then
        echo "--- server log"
        tail -n 20 "$work/pulse/pulse.log"
    fi
    exit 1
}

# A server of our own, with its own folder, so nothing of the machine's (or a
# user's) audio is touched; the game gets a home of its own too. No display.
mkdir -p "$work/home" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
unset DISPLAY WAYLAND_DISPLAY PULSE_SINK PULSE_SOURCE
. "$(dirname "$0")/nullsink.sh"
nullsink_start "$work/pulse" zonkball_check rate=$rate channels=1 || fail "the PulseAudio server with its null sink did not start"
server=$nullsink_pid

# A short recording latency: the null sink otherwise renders in blocks of
# seconds, and the cue would sit in its queue unheard.
parecord --device=zonkball_check.monitor --rate=$rate --channels=1 --format=s16le --latency-msec=20 \
    --file-format=wav "$work/heard.wav" &
recorder=$!
# A fresh null sink first renders one long block; wait until it keeps time
# at the short latency asked for.
settled=
for _ in $(seq 60); do
    latency=$(pactl list sinks 2>/dev/null | awk '/Latency:/ { print $2; exit }')
    if [ -n "$latency" ] && [ "$latency" -lt 100000 ]; then
        settled=1
        break
    fi
    sleep 0.1
done
[ -n "$settled" ] || fail "the null sink did not settle (latency ${latency:-unknown} usec)"

timeout 30 "$play" "$sounds" "$cue" 2 0.5
status=$?
[ "$status" = 0 ] || fail "the player exited with $status"

sleep 0.3
kill -INT "$recorder"
wait "$recorder" 2>/dev/null
recorder=
kill "$server"
wait "$server" 2>/dev/null
server=
[ -s "$work/heard.wav" ] || fail "nothing was recorded"

# Every burst of sound in a file, one line each: its length in seconds and
# the sum of its squared samples.
bursts() {
    sox "$1" -t dat -r $rate -c 1 - 2>/dev/null | awk -v rate=$rate -v threshold=$threshold -v gap=$split '
        /^;/ { next }
        {
            t = $1; x = $2; a = x < 0 ? -x : x
            if (a > threshold) {
                if (!open || t - last > gap) {
                    if (open) printf "%.4f %.4f\n", last - first + 1 / rate, energy
                    open = 1; first = t; energy = 0
                }
                last = t
            }
            if (open) energy += x * x
        }
        END { if (open) printf "%.4f %.4f\n", last - first + 1 / rate, energy }'
}

read -r want_length want_energy < <(bursts "$sounds/$cue")
[ -n "$want_length" ] || fail "$cue has no sound in it"
echo "$cue: ${want_length}s, energy $want_energy"

mapfile -t heard < <(bursts "$work/heard.wav")
echo "heard ${#heard[@]} burst(s):"
printf '  %s\n' "${heard[@]}"
[ "${#heard[@]}" = 2 ] || fail "expected to hear the cue twice, heard ${#heard[@]} burst(s)"

for burst in "${heard[@]}"; do
    read -r length energy <<<"$burst"
    awk -v got="$length" -v want="$want_length" -v tol=$tolerance \
        'BEGIN { d = got - want; exit (d < -tol || d > tol) }' ||
        fail "a cue lasted ${length}s, the file ${want_length}s"
    awk -v got="$energy" -v want="$want_energy" \
        'BEGIN { exit (got < want * 0.97 || got > want * 1.03) }' ||
        fail "a cue carried energy $energy, the file $want_energy"
done
echo "PASS: $cue heard whole, twice"
