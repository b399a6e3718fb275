#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-program figures of the game, measured on a private X server:
#   start-up until the main window is mapped (median of 5), against an empty
#   Qt window; resident memory 5 s after start; CPU of the game process in the
#   attract state and in play, and of the empty window; the delivered tick
#   rate and its interval jitter in play.
# Prints a table and writes <build>/whole-program.json.
#
# Usage: bench/measure.sh [build-folder]   (default: build)
# Needs: Xvfb, openbox, xdotool, xwininfo, wmctrl, ImageMagick (import, convert),
# python3 (one-pixel reads through libX11).
set -euo pipefail

BUILD=${1:-build}
GAME=$BUILD/zonkball
EMPTY=$BUILD/bench/zonkball_empty_window
OUT=$BUILD/whole-program.json
LAUNCHES=5
SAMPLE=10  # seconds of each CPU and tick sample

for tool in Xvfb openbox xdotool xwininfo wmctrl import convert awk python3; do
    command -v "$tool" >/dev/null || { echo "measure.sh: $tool is missing" >&2; exit 1; }
done
for program in "$GAME" "$EMPTY"; do
    [ -x "$program" ] || { echo "measure.sh: $program is not built (run make first)" >&2; exit 1; }
done

WORK=$(mktemp -d "${TMPDIR:-/tmp}/zonkball-measure.XXXXXX")
XPID="" WMPID="" APP=""
stop_pid() {  # pid: end it, then make sure
    local pid=$1
    [ -n "$pid" ] || return 0
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.05; done
    kill -9 "$pid" 2>/dev/null || true
}
stop_display() {
    stop_pid "$APP"; APP=""
    stop_pid "$WMPID"; WMPID=""
    stop_pid "$XPID"; XPID=""
}
cleanup() {
    [ -n "${DRIVER:-}" ] && stop_pid "$DRIVER"
    stop_display
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

now_us() { local t; t=$(date +%s%N); echo $((t / 1000)); }

# A display of our own: the first free number from 42 up (never :99).
start_display() {
    local n=42
    while [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ] || [ $n = 99 ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
    XPID=$!
    export DISPLAY=":$n"
    for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.05; done
    xwininfo -root >/dev/null 2>&1 || { echo "measure.sh: Xvfb on :$n did not start" >&2; exit 1; }
    openbox >"$WORK/openbox.log" 2>&1 &
    WMPID=$!
    for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.05; done
}

# Starts a program with a fresh settings folder; APP is its pid.
launch() {  # program [env assignments...]
    local program=$1; shift
    local config; config=$(mktemp -d "$WORK/config.XXXXXX")
    env XDG_CONFIG_HOME="$config" XDG_DATA_HOME="$config" XDG_RUNTIME_DIR="$config" "$@" "$program" >>"$WORK/app.log" 2>&1 &
    APP=$!
}

# Prints the window id once a visible window titled <pattern> exists.
wait_window() {  # pattern timeout-seconds
    local deadline=$(( $(now_us) + $2 * 1000000 )) id
    while [ "$(now_us)" -lt $deadline ]; do
        if id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) && [ -n "$id" ]; then
            echo "$id"; return 0
        fi
        sleep 0.005
    done
    return 1
}

# Closes a window as the user would (through the window manager), waits for its program.
close_app() {  # window
    wmctrl -i -c "$1" 2>/dev/null || true
    for _ in $(seq 100); do kill -0 "$APP" 2>/dev/null || break; sleep 0.05; done
    wait "$APP" 2>/dev/null || true
    stop_pid "$APP"; APP=""
}

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }  # utime + stime
CLK_TCK=$(getconf CLK_TCK)

# CPU of <pid> over the next <seconds>, as % of one core.
cpu_percent() {  # pid seconds
    local c0 t0 c1 t1
    c0=$(cpu_ticks "$1"); t0=$(now_us)
    sleep "$2"
    c1=$(cpu_ticks "$1"); t1=$(now_us)
    awk -v c="$((c1 - c0))" -v hz="$CLK_TCK" -v us="$((t1 - t0))" 'BEGIN { printf "%.2f", 100 * c / hz / (us / 1e6) }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Microseconds from launch until the window is mapped.
startup_us() {  # program title-pattern
    start_display
    local t0 t1 id
    t0=$(now_us)
    launch "$1"
    id=$(wait_window "$2" 30) || { echo "measure.sh: no window for $1" >&2; exit 1; }
    t1=$(now_us)
    close_app "$id"
    stop_display
    echo $((t1 - t0))
}

GAME_TITLE='^Zonkball'
EMPTY_TITLE='^Zonkball yardstick$'

# ---- 1. Start-up, interleaved ---------------------------------------------------
: >"$WORK/startup-game" ; : >"$WORK/startup-empty"
for _ in $(seq $LAUNCHES); do
    startup_us "$GAME" "$GAME_TITLE" >>"$WORK/startup-game"
    startup_us "$EMPTY" "$EMPTY_TITLE" >>"$WORK/startup-empty"
done
STARTUP_GAME=$(median <"$WORK/startup-game")
STARTUP_EMPTY=$(median <"$WORK/startup-empty")

# ---- 2.-3. The empty window: memory at 5 s, CPU over 10 s -----------------------
start_display
launch "$EMPTY"
WIN=$(wait_window "$EMPTY_TITLE" 30)
sleep 5
RSS_EMPTY=$(rss_kb "$APP")
CPU_EMPTY=$(cpu_percent "$APP" $SAMPLE)
close_app "$WIN"
stop_display

# ---- 2.-4. The game: memory at 5 s, CPU attract then play, ticks in play --------
start_display
TICKS=$WORK/ticks.txt
launch "$GAME" ZONKBALL_TICK_LOG="$TICKS"
WIN=$(wait_window "$GAME_TITLE" 30)
sleep 5
RSS_GAME=$(rss_kb "$APP")
CPU_ATTRACT=$(cpu_percent "$APP" $SAMPLE)

# The board's centre: the Play button sits there. Down the window's middle
# column, the first light run of more than 10 pixels below the menu bar is
# the button; across its middle row, its light run gives the x.
eval "$(xwininfo -id "$WIN" | awk '/Absolute upper-left X/ { print "WX=" $4 } /Absolute upper-left Y/ { print "WY=" $4 }
                                     /Width:/ { print "WW=" $2 } /Height:/ { print "WH=" $2 }')"
import -window root -crop "${WW}x${WH}+${WX}+${WY}" +repage "$WORK/window.png"
light_runs() {  # txt:- pixels along one line -> "start length" of each light run
    awk -F'[ ,:()]+' 'NR > 1 { i++; light = ($3 > 200 && $4 > 200 && $5 > 200)
                               if (light && !run) { run = 1; s = i - 1 }
                               if (!light && run) { run = 0; print s, i - 1 - s } }
                      END { if (run) print s, i - s }'
}
read -r BY BH < <(convert "$WORK/window.png" -crop "1x${WH}+$((WW / 2))+0" +repage txt:- |
                  light_runs | awk '$1 > 30 && $2 > 10 { print; exit }') || true
[ -n "${BY:-}" ] || { echo "measure.sh: the Play button was not found" >&2; exit 1; }
CY=$((BY + BH / 2))
read -r BX BW < <(convert "$WORK/window.png" -crop "${WW}x1+0+${CY}" +repage txt:- |
                  light_runs | awk '$2 > 10 { print; exit }') || true
CX=$((WX + BX + BW / 2)); CY=$((WY + CY))

# One pixel read straight from the server (XGetImage of 1x1 through libX11):
# a whole-screen grab each time would hold the server up and delay the game.
centre_light() {  # is a button showing at the board's centre?
    python3 - "$CX" "$CY" <<'PY'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XGetImage.restype = ctypes.c_void_p
x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                        ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x.XGetPixel.restype = ctypes.c_ulong
x.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
d = x.XOpenDisplay(None)
image = x.XGetImage(d, x.XDefaultRootWindow(d), int(sys.argv[1]), int(sys.argv[2]), 1, 1, 0xFFFFFFFF, 2)  # ZPixmap
pixel = x.XGetPixel(image, 0, 0) if image else 0
sys.exit(0 if all((pixel >> shift) & 255 > 200 for shift in (16, 8, 0)) else 1)
PY
}
click_centre() { xdotool mousemove "$CX" "$CY" click 1; }

# The player: the pointer sweeps the board; whenever a button shows at the
# centre (Drop after a lost puck, Play after the game ends) it is clicked, and
# a high-score entry is accepted.
player() {
    local step=0 x y id
    while :; do
        for _ in $(seq 15); do
            step=$((step + 1))
            x=$((CX + (step * 37 % 300) - 150)); y=$((CY + 60 + (step * 13 % 80)))
            xdotool mousemove "$x" "$y"
            sleep 0.02
        done
        if id=$(xdotool search --onlyvisible --name '^Congrats' 2>/dev/null | head -n 1) && [ -n "$id" ]; then
            xdotool key --window "$id" Return
        fi
        centre_light && click_centre
    done
}
click_centre
sleep 0.5
player &
DRIVER=$!
CPU_PLAY=$(cpu_percent "$APP" $SAMPLE)
stop_pid "$DRIVER"; DRIVER=""
close_app "$WIN"
stop_display

# The last SAMPLE seconds of intervals are the play.
[ -s "$TICKS" ] || { echo "measure.sh: the game wrote no tick log" >&2; exit 1; }
tac "$TICKS" | awk -v span=$((SAMPLE * 1000000)) '{ if (sum + $1 > span) exit; sum += $1; print }' | sort -n >"$WORK/play-ticks"
read -r TICK_RATE TICK_P50 TICK_P99 TICK_MAX TICK_N < <(awk '{ v[NR] = $1; sum += $1 }
    END { p50 = v[int(0.50 * (NR - 1)) + 1]; p99 = v[int(0.99 * (NR - 1) + 0.5) + 1]
          printf "%.3f %.3f %.3f %.3f %d\n", NR / (sum / 1e6), p50 / 1000, p99 / 1000, v[NR] / 1000, NR }' "$WORK/play-ticks")

# ---- Report ------------------------------------------------------------------
ms() { awk -v us="$1" 'BEGIN { printf "%.1f", us / 1000 }'; }
mb() { awk -v kb="$1" 'BEGIN { printf "%.1f", kb / 1024 }'; }
RATIO=$(awk -v g="$STARTUP_GAME" -v e="$STARTUP_EMPTY" 'BEGIN { printf "%.2f", g / e }')
verdict() { awk "BEGIN { exit !($1) }" && echo met || echo MISSED; }

printf '%-34s %12s %12s  %s\n' "figure" "game" "empty Qt" "target"
printf '%-34s %12s %12s  %s\n' "start-up to mapped, median (ms)" "$(ms "$STARTUP_GAME")" "$(ms "$STARTUP_EMPTY")" \
    "ratio $RATIO <= 1.2: $(verdict "$RATIO <= 1.2")"
printf '%-34s %12s %12s  %s\n' "resident memory at 5 s (MB)" "$(mb "$RSS_GAME")" "$(mb "$RSS_EMPTY")" \
    "<= 45: $(verdict "$RSS_GAME <= 45 * 1024")"
printf '%-34s %12s %12s\n' "CPU, attract / idle (% of a core)" "$CPU_ATTRACT" "$CPU_EMPTY"
printf '%-34s %12s %12s  %s\n' "CPU, playing (% of a core)" "$CPU_PLAY" "" "<= 3: $(verdict "$CPU_PLAY <= 3")"
printf '%-34s %12s %12s  %s\n' "tick rate in play (per s)" "$TICK_RATE" "" \
    "64 +- 0.5 %: $(verdict "$TICK_RATE >= 63.68 && $TICK_RATE <= 64.32")"
printf '%-34s %12s %12s\n' "tick interval p50 (ms)" "$TICK_P50" ""
printf '%-34s %12s %12s  %s\n' "tick interval p99 (ms)" "$TICK_P99" "" "<= 17: $(verdict "$TICK_P99 <= 17")"
printf '%-34s %12s %12s\n' "tick interval max (ms)" "$TICK_MAX" ""
printf 'machine: %s cores, %s\n' "$(nproc)" "$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)"

cat >"$OUT" <<EOF
{
  "machine": { "cores": $(nproc), "cpu": "$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo | tr -d '"\\')" },
  "startup_ms": { "game": $(ms "$STARTUP_GAME"), "empty_window": $(ms "$STARTUP_EMPTY"), "ratio": $RATIO,
                  "game_launches": [$(paste -sd, "$WORK/startup-game")], "empty_launches": [$(paste -sd, "$WORK/startup-empty")],
                  "launch_unit": "us" },
  "rss_at_5s_kb": { "game": $RSS_GAME, "empty_window": $RSS_EMPTY },
  "cpu_percent_of_core": { "game_attract": $CPU_ATTRACT, "game_playing": $CPU_PLAY, "empty_window": $CPU_EMPTY,
                           "sample_s": $SAMPLE },
  "ticks_in_play": { "count": $TICK_N, "rate_per_s": $TICK_RATE, "interval_p50_ms": $TICK_P50,
                     "interval_p99_ms": $TICK_P99, "interval_max_ms": $TICK_MAX }
}
EOF
echo "written: $OUT"
