#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Close to exit: the built game quit in each of the states a player can quit
# it in, with Ctrl+Q and with SIGTERM, on a private X server with openbox,
# with a private sound server (a null sink, tests/e2e/nullsink.sh) and again
# with none (an address where nobody answers). Each run starts the game as a
# new player would and times from the quit to the main window's unmap and to
# the end of the process (bench/close_to_exit.py), and checks that the
# settings and the game's recording were kept. Prints, per state, way and
# sound server, the median and the largest of each over the runs, and writes
# every run to <build>/close-to-exit.txt.
#
# Usage: bench/close_to_exit.sh [build-folder] [options]   (default: build)
#   --runs N        runs of each state, way and server (default 10)
#   --states LIST   comma-separated (default: all of them, see close_to_exit.py)
#   --how LIST      key,term (default both)
#   --sound LIST    with,without (default both)
#   --out FILE      every run's line (default <build>/close-to-exit.txt)
# Needs: Xvfb, openbox, xdotool, wmctrl, python3 with libX11 and libXtst;
# pulseaudio and pactl for the runs with a sound server.
set -euo pipefail

BUILD=build RUNS=10 OUT=""
STATES=startup,attract,after-play,play,cue,explosion,recording,help,question,bestscores,congrats,about
HOW=key,term SOUND=with,without
while [ $# -gt 0 ]; do
    case $1 in
    --runs) RUNS=$2; shift 2 ;;
    --states) STATES=$2; shift 2 ;;
    --how) HOW=$2; shift 2 ;;
    --sound) SOUND=$2; shift 2 ;;
    --out) OUT=$2; shift 2 ;;
    -*) echo "close_to_exit.sh: unknown option $1" >&2; exit 2 ;;
    *) BUILD=$1; shift ;;
    esac
done
HERE=$(cd "$(dirname "$0")" && pwd)
GAME=$(realpath "$BUILD/zonkball")
REPLAY=$(realpath "$BUILD/tools/replay/zonkball-replay")
OUT=${OUT:-$BUILD/close-to-exit.txt}
for tool in Xvfb openbox xdotool wmctrl python3; do
    command -v "$tool" >/dev/null || { echo "close_to_exit.sh: $tool is missing" >&2; exit 1; }
done
[ -x "$GAME" ] && [ -x "$REPLAY" ] || { echo "close_to_exit.sh: build the game and zonkball-replay first" >&2; exit 1; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/zonkball-exit.XXXXXX")
XPID="" WMPID=""
cleanup() {
    local pid
    for pid in $WMPID $XPID $(cat "$WORK/pulse.pid" 2>/dev/null); do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mkfifo "$WORK/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$WORK/displayfd" >"$WORK/xvfb.log" 2>&1 &
XPID=$!
read -r -t 20 number <"$WORK/displayfd" || { echo "close_to_exit.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number"
unset WAYLAND_DISPLAY
openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
WMPID=$!
for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.05; done

: >"$OUT"
for sound in ${SOUND//,/ }; do
    (
        if [ "$sound" = with ]; then
            command -v pulseaudio >/dev/null && command -v pactl >/dev/null ||
                { echo "close_to_exit.sh: no pulseaudio: the runs with a sound server are left out" >&2; exit 0; }
            . "$HERE/../tests/e2e/nullsink.sh"
            nullsink_start "$WORK/pulse" exitbench || { echo "close_to_exit.sh: the sound server did not start" >&2; exit 0; }
            echo "$nullsink_pid" >"$WORK/pulse.pid"
        else
            export PULSE_SERVER="unix:$WORK/nobody-answers"
        fi
        for state in ${STATES//,/ }; do
            for how in ${HOW//,/ }; do
                mkdir -p "$WORK/$sound-$state-$how"
                python3 "$HERE/close_to_exit.py" "$GAME" "$REPLAY" "$state" "$how" "$RUNS" "$WORK/$sound-$state-$how" |
                    sed "s/^/$sound /" | tee -a "$OUT"
                rm -rf "$WORK/$sound-$state-$how"
            done
        done
        [ -s "$WORK/pulse.pid" ] && { kill "$(cat "$WORK/pulse.pid")" 2>/dev/null || true; rm -f "$WORK/pulse.pid"; }
    )
done

# ---- Report ------------------------------------------------------------------
# A run's line: sound state how run unmap-ms exit-ms code settings recording where
echo
printf '%-8s %-11s %-4s %4s %15s %15s %6s  %s\n' sound state way runs "unmap med/max" "exit med/max" ">100" "lost, failed, where"
awk '
function median(list, n,   i, j, t, v) {
    split(list, v, " "); n = 0
    for (i in v) n++
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] + 0 < v[i] + 0) { t = v[i]; v[i] = v[j]; v[j] = t }
    return n ? (n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2) : "-"
}
{
    k = $1 " " $2 " " $3
    if (!(k in seen)) { seen[k] = 1; order[++count] = k }
    runs[k]++
    if ($10 ~ /^failed/) { failed[k]++; next }
    if ($5 != "-") { unmap[k] = unmap[k] " " $5; if ($5 + 0 > umax[k]) umax[k] = $5 + 0 }
    if ($6 == "-") { slow[k]++; never[k]++ } else {
        ex[k] = ex[k] " " $6; if ($6 + 0 > emax[k]) emax[k] = $6 + 0; if ($6 + 0 >= 100) slow[k]++
    }
    if ($7 != "0") bad[k]++
    if ($8 == "LOST" || $9 == "LOST") lost[k]++
    where[k, $10]++
}
END {
    for (i = 1; i <= count; i++) {
        k = order[i]; split(k, p, " ")
        w = ""
        for (s in where) { split(s, q, SUBSEP); if (q[1] == k) w = w " " q[2] ":" where[s] }
        printf "%-8s %-11s %-4s %4d %7s/%-7s %7s/%-7s %6d  lost %d, failed %d, not ended %d, exit code not 0 %d;%s\n",
            p[1], p[2], p[3], runs[k], median(unmap[k]), umax[k] + 0, median(ex[k]), emax[k] + 0, slow[k],
            lost[k], failed[k], never[k], bad[k], w
    }
}' "$OUT"
echo "every run: $OUT"
