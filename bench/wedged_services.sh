#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start and close with a wedged service: the built game started on a private
# X server with openbox while the session bus, or the sound server, is a
# socket that accepts and never answers (tests/e2e/wedged_socket.py). Each
# run times from the start to the main window's map, then, a second after
# it, from SIGTERM to the end of the process. A window that has not mapped
# within --give-up seconds is counted as not mapped, and the game is then
# sent SIGTERM all the same. Prints the median and the largest of each per
# service, and every run's line to <build>/wedged-services.txt.
#
# Usage: bench/wedged_services.sh [build-folder] [options]   (default: build)
#   --runs N        runs of each service (default 5)
#   --services LIST bus,sound (default both)
#   --give-up S     seconds to wait for the window (default 20)
#   --out FILE      every run's line (default <build>/wedged-services.txt)
# Needs: Xvfb, openbox, xdotool, wmctrl, python3.
set -euo pipefail

BUILD=build RUNS=5 SERVICES=bus,sound GIVE_UP=20 OUT=""
while [ $# -gt 0 ]; do
    case $1 in
    --runs) RUNS=$2; shift 2 ;;
    --services) SERVICES=$2; shift 2 ;;
    --give-up) GIVE_UP=$2; shift 2 ;;
    --out) OUT=$2; shift 2 ;;
    -*) echo "wedged_services.sh: unknown option $1" >&2; exit 2 ;;
    *) BUILD=$1; shift ;;
    esac
done
HERE=$(cd "$(dirname "$0")" && pwd)
GAME=$(realpath "$BUILD/zonkball")
OUT=${OUT:-$BUILD/wedged-services.txt}
for tool in Xvfb openbox xdotool wmctrl python3; do
    command -v "$tool" >/dev/null || { echo "wedged_services.sh: $tool is missing" >&2; exit 1; }
done
[ -x "$GAME" ] || { echo "wedged_services.sh: build the game first" >&2; exit 1; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/zonkball-wedged.XXXXXX")
XPID="" WMPID="" WEDGE="" GAMEPID=""
cleanup() {
    local pid
    for pid in $GAMEPID $WEDGE $WMPID $XPID; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mkfifo "$WORK/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$WORK/displayfd" >"$WORK/xvfb.log" 2>&1 &
XPID=$!
read -r -t 20 number <"$WORK/displayfd" || { echo "wedged_services.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number"
unset WAYLAND_DISPLAY
openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
WMPID=$!
for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.05; done

now() { date +%s%N; }
ms() { echo $(( ($2 - $1) / 1000000 )); }
mapped() { xdotool search --onlyvisible --name '^Zonkball' >/dev/null 2>&1; }

: >"$OUT"
for service in ${SERVICES//,/ }; do
    for run in $(seq "$RUNS"); do
        export XDG_CONFIG_HOME=$WORK/config-$service-$run XDG_RUNTIME_DIR=$WORK/runtime-$service-$run
        mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
        socket=$WORK/wedged-$service-$run
        python3 "$HERE/../tests/e2e/wedged_socket.py" "$socket" 600 >"$WORK/wedge.out" &
        WEDGE=$!
        for _ in $(seq 100); do grep -q listening "$WORK/wedge.out" && break; sleep 0.05; done
        case $service in
        bus) env=(DBUS_SESSION_BUS_ADDRESS="unix:path=$socket" PULSE_SERVER="unix:$WORK/nobody-answers") ;;
        sound) env=(DBUS_SESSION_BUS_ADDRESS=disabled: PULSE_SERVER="unix:$socket") ;;
        *) echo "wedged_services.sh: no such service: $service" >&2; exit 2 ;;
        esac
        start=$(now)
        env QT_QPA_PLATFORM=xcb "${env[@]}" "$GAME" >"$WORK/game.log" 2>&1 &
        GAMEPID=$!
        map="-"
        deadline=$((SECONDS + GIVE_UP))
        while ((SECONDS < deadline)); do
            if mapped; then map=$(ms "$start" "$(now)"); break; fi
            sleep 0.01
        done
        [ "$map" = - ] || sleep 1
        term=$(now)
        kill -TERM "$GAMEPID"
        while kill -0 "$GAMEPID" 2>/dev/null; do sleep 0.005; done
        close=$(ms "$term" "$(now)")
        wait "$GAMEPID" 2>/dev/null && rc=0 || rc=$?
        GAMEPID=""
        kill "$WEDGE" 2>/dev/null || true
        wait "$WEDGE" 2>/dev/null || true
        WEDGE=""
        echo "$service run=$run map_ms=$map close_ms=$close exit=$rc" | tee -a "$OUT"
    done
done

echo
printf '%-6s %-22s %-22s\n' service "map ms (median/max)" "close ms (median/max)"
for service in ${SERVICES//,/ }; do
    awk -v s="$service" -v give="$GIVE_UP" '
        $1 == s { split($3, m, "="); split($4, c, "=");
                  if (m[2] == "-") unmapped++; else maps[++nm] = m[2]; closes[++nc] = c[2] }
        function median(a, n,   i, j, t) {
            for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
            return n ? a[int((n + 1) / 2)] : "-" }
        function largest(a, n,   i, x) { x = a[1]; for (i = 2; i <= n; i++) if (a[i] > x) x = a[i]; return n ? x : "-" }
        END {
            map = nm ? median(maps, nm) "/" largest(maps, nm) : "none"
            if (unmapped) map = map " (" unmapped " not in " give " s)"
            printf "%-6s %-22s %-22s\n", s, map, median(closes, nc) "/" largest(closes, nc) }' "$OUT"
done
