#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-program figures of the game against the floor: an empty Qt window of
# ours (bench/zonkball_empty_window) with a 64 Hz timer repainting a 16 x 16
# square; and against the fair floor: the same window repainting, frame by
# frame at the game's times, the rectangles the game's board repainted in
# play (a log made by bench/record_repaints.sh, bench/repaints_in_play.log).
# The three run interleaved, each on a private X server with openbox
# and (when pulseaudio is installed) a private sound server with a null sink,
# for the same number of rounds, under the same pointer sweep. Per round and
# program: start-up until the main window is mapped; resident memory 5 s after
# the launch; CPU of the program, of the X server and of the sound server
# with the pointer still and while the pointer sweeps (the game in play:
# Play clicked, Drop clicked whenever a puck is lost). For the game also the
# delivered ticks in play: the rate and the interval percentiles between the
# explosions (whose pauses are the game's own) and overall; and the time from
# the window manager's close of the main window, after some play, until the
# process has ended, with and without a sound server. And, in play, the
# latency from a jump of the pointer to the paddle's pixels at its new place
# on the screen (bench/pointer_latency.py: XTest motion at a random phase of
# the tick, then the screen read back until the pixels change), 40 jumps a
# round.
# Other programs can be put in the same rounds (--rival): each is started as
# the game is (the private X server, openbox, the sound server), brought into
# play by its recipe below, and gets the same player and the same figures,
# printed in a column of its own beside the game and the floors (no tick log
# and no close-to-exit runs: those are the game's own).
# Prints every figure, its median over the rounds and its ratio to the floor,
# and writes <build>/whole-program.json.
#
# Usage: bench/measure.sh [build-folder] [options]   (default folder: build)
#   --rounds N      rounds of each program (default 5)
#   --sample S      seconds of each CPU sample (default 10)
#   --cpus LIST     pin the program, the X server and the window manager to
#                   these cores (taskset -c LIST), e.g. 0,1
#   --screen WxH    the X screen's size (default 1280x1024)
#   --maximise      maximise both windows before the samples
#   --out FILE      the JSON file (default <build>/whole-program.json)
#   --profile FILE  also record the sweep sample of the first round with perf
#                   (perf record -g -p): the game's into FILE, the floor's
#                   into FILE.floor
#   --threads       also print, for every round, each thread of the program
#                   and of the X server over the sweep sample: its CPU and
#                   how often it was switched to (its wake-ups)
#   --game-env VAR=VALUE  start the game with this in its environment (for
#                   trying a setting; may be given more than once)
#   --exits N       close-to-exit runs of the game, with the sound server and
#                   again without one (default 10 each)
#   --repaints FILE the fair floor's repaint log (default
#                   bench/repaints_in_play.log)
#   --jumps N       pointer jumps a round for the latency (default 40)
#   --rival NAME[=COMMAND]  put another program in the rounds, by the recipe
#                   NAME (see rival_recipe below: lbreakout2, kbreakout),
#                   started as COMMAND (default: the recipe's, its Debian
#                   package's program); may be given more than once. A name
#                   RECIPE.LABEL runs RECIPE's recipe under its own name, to
#                   measure one program two ways (kbreakout.gl=/usr/games/kbreakout)
#   --shots DIR     a screenshot of every program's window at the end of
#                   each sweep, DIR/round-R-KIND.png, to see it was in play
#
# Rivals' recipes (rival_recipe): how to find the window, how to put a game in
# play once the 5 s memory figure is taken (clicks and keys at places of the
# window, fixed since each start has fresh settings), what the player does
# every 0.3 s instead of the game's Drop and Play (fire a ball, which the
# rivals need after each lost one), the centre of its board for the sweep, and
# how the latency is measured:
#   lbreakout2  (SDL, 640 x 480) Local Game is clicked, then Start Original
#               Set; the player clicks (a click fires the ball). Its paddle
#               follows the pointer's motion, not its place, so the latency
#               is pointer_latency.py --track on the paddle's row: the time
#               to the paddle's pixels at the place the jump takes it to.
#   kbreakout   (Qt 5 Quick and KDE's frameworks, 750 x 500) in play at once;
#               the player presses Space (which fires the ball), and at the
#               end of a game (some 20 s in) answers the high-score dialog
#               with Return and Escape, after which the next game begins by
#               itself. Its paddle
#               is at the pointer's column, so the latency is measured as
#               the game's is: the pixel 12 px right of the target on the
#               paddle's row (--row). Started with Qt Quick's software
#               renderer (QT_QUICK_BACKEND=software), the game's way of
#               drawing: under Xvfb its default OpenGL is Mesa's llvmpipe,
#               whose rendering threads cost more than a core.
# A rival runs with HOME and every XDG folder of its own, and with a private
# session bus of the run (no service activation), which KDE's programs ask
# for (without one they start a bus of their own that outlives them); the
# game and the floors are started as before, without it. The rivals keep
# their own window size (--maximise maximises the game and the floors).
# Rivals are studied for measurement only: install them for the run
# (apt-get install lbreakout2 kbreakout) and remove them after.
# Needs: Xvfb, openbox, xdotool, xwininfo, wmctrl, ImageMagick (import,
# convert), python3 (one-pixel reads through libX11); taskset for --cpus;
# dbus-daemon for a rival of KDE's.
set -euo pipefail

BUILD=build
ROUNDS=5
SAMPLE=10
CPUS=""
SCREEN=1280x1024
MAXIMISE=0
OUT=""
PROFILE=""
EXITS=10
THREADS=0
GAME_ENV=()
REPAINTS=$(dirname "$0")/repaints_in_play.log
JUMPS=40
RIVALS=() RIVAL_COMMANDS=()
SHOTS=""
while [ $# -gt 0 ]; do
    case $1 in
    --rounds) ROUNDS=$2; shift 2 ;;
    --sample) SAMPLE=$2; shift 2 ;;
    --cpus) CPUS=$2; shift 2 ;;
    --screen) SCREEN=$2; shift 2 ;;
    --maximise) MAXIMISE=1; shift ;;
    --out) OUT=$2; shift 2 ;;
    --profile) PROFILE=$2; shift 2 ;;
    --exits) EXITS=$2; shift 2 ;;
    --threads) THREADS=1; shift ;;
    --game-env) GAME_ENV+=("$2"); shift 2 ;;
    --repaints) REPAINTS=$2; shift 2 ;;
    --jumps) JUMPS=$2; shift 2 ;;
    --rival) RIVALS+=("${2%%=*}"); if [ "${2#*=}" != "$2" ]; then RIVAL_COMMANDS+=("${2#*=}"); else RIVAL_COMMANDS+=(""); fi; shift 2 ;;
    --shots) SHOTS=$2; shift 2 ;;
    -*) echo "measure.sh: unknown option $1" >&2; exit 2 ;;
    *) BUILD=$1; shift ;;
    esac
done
GAME=$BUILD/zonkball
FLOOR=$BUILD/bench/zonkball_empty_window
OUT=${OUT:-$BUILD/whole-program.json}

for tool in Xvfb openbox xdotool xwininfo wmctrl import convert awk python3; do
    command -v "$tool" >/dev/null || { echo "measure.sh: $tool is missing" >&2; exit 1; }
done
[ -z "$CPUS" ] || command -v taskset >/dev/null || { echo "measure.sh: taskset is missing" >&2; exit 1; }
for program in "$GAME" "$FLOOR"; do
    [ -x "$program" ] || { echo "measure.sh: $program is not built (run make first)" >&2; exit 1; }
done
[ -r "$REPAINTS" ] || { echo "measure.sh: no repaint log $REPAINTS for the fair floor" >&2; exit 1; }
LATENCY=$(dirname "$0")/pointer_latency.py

# What it takes to measure a rival (see the header). Sets, for <name>:
#   R_COMMAND   the program (its Debian package's)
#   R_FIND      xdotool search's arguments for its main window
#   R_START     xdotool steps, at places of the window ("click X Y", "key K",
#               "sleep S"), that put a game in play
#   R_FIRE      what the player does every 0.3 s (xdotool's arguments)
#   R_DIALOG    a title (a regular expression, as wmctrl -l shows it) of the
#               dialog at the end of a game, as the game's Congrats, and
#   R_ANSWER    the keys that answer it and start the next game
#   R_CENTRE    "X Y": the board's centre in the window, for the sweep
#   R_LATENCY   pointer_latency.py's arguments, with A and B (the jump's two
#               places) and every row and column in the window's coordinates
#               written as wX+N and wY+N
rival_recipe() {  # name
    case $1 in
    lbreakout2)
        R_COMMAND=/usr/games/lbreakout2
        R_FIND=(--name '^LBreakout2$')
        R_START="click 180 271; sleep 1; click 182 279; sleep 2"  # Local Game; Start Original Set
        R_FIRE="click 1"
        R_DIALOG="" R_ANSWER=""  # a player who stays in play for a round loses no game
        R_CENTRE="320 250"
        R_LATENCY="--track wY+449 --span wX+40,wX+600 wX+200,wY+400 wX+440,wY+400" ;;
    kbreakout)
        R_COMMAND="env QT_QUICK_BACKEND=software /usr/games/kbreakout"
        R_FIND=(--class '^kbreakout$')
        R_START="sleep 1"
        R_FIRE="key space"
        # The high score of a lost game: Remember, Close; the next one starts.
        R_DIALOG="High Scores" R_ANSWER="Return Escape"
        R_CENTRE="375 250"
        R_LATENCY="--row wY+466 --probe 12,0 wX+255,wY+400 wX+495,wY+400" ;;
    *) echo "measure.sh: no recipe for the rival $1 (there are: lbreakout2, kbreakout)" >&2; exit 2 ;;
    esac
}
for i in "${!RIVALS[@]}"; do
    rival_recipe "${RIVALS[$i]%%.*}"
    [ -n "${RIVAL_COMMANDS[$i]}" ] || RIVAL_COMMANDS[i]=$R_COMMAND
    command -v "${RIVAL_COMMANDS[$i]%% *}" >/dev/null ||
        { echo "measure.sh: ${RIVAL_COMMANDS[$i]%% *} is missing (apt-get install ${RIVALS[$i]})" >&2; exit 1; }
done
[ -z "$SHOTS" ] || mkdir -p "$SHOTS"
PIN=()
[ -z "$CPUS" ] || PIN=(taskset -c "$CPUS")

LOAD_BEFORE=$(cut -d" " -f1-3 /proc/loadavg)
WORK=$(mktemp -d "${TMPDIR:-/tmp}/zonkball-measure.XXXXXX")
XPID="" WMPID="" APP="" PULSE="" DRIVER="" BUS=""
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
    stop_pid "$DRIVER"
    stop_display
    stop_pid "$PULSE"
    stop_pid "$BUS"
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

now_us() { local t; t=$(date +%s%N); echo $((t / 1000)); }
# The system's monotonic clock, which the game's tick log is written in.
mono_ns() { python3 -c 'import time; print(time.monotonic_ns())'; }

# A sound server of our own with a null sink, as a desktop has one: the cost
# of the game's audio output shows, in the game and in the server.
if command -v pulseaudio >/dev/null && command -v pactl >/dev/null; then
    . "$(dirname "$0")/../tests/e2e/nullsink.sh"
    if nullsink_start "$WORK/pulse" measure; then PULSE=$nullsink_pid; else
        echo "measure.sh: the sound server did not start; measuring without sound" >&2
    fi
fi

# A session bus of our own for the rivals, with no services to start: a
# desktop has one, and a program of KDE's without one starts its own.
RIVAL_BUS="unix:path=$WORK/no-bus"
if [ ${#RIVALS[@]} -gt 0 ] && command -v dbus-daemon >/dev/null; then
    cat >"$WORK/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$WORK/bus</listen>
  <policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/></policy>
</busconfig>
EOF
    dbus-daemon --config-file="$WORK/bus.conf" --nofork --nosyslog </dev/null >/dev/null 2>&1 &
    BUS=$!
    RIVAL_BUS="unix:path=$WORK/bus"
fi

# A display of our own: the X server picks a free number itself and says
# which (so that two measurements side by side never share one).
start_display() {
    local n
    rm -f "$WORK/displayfd" && mkfifo "$WORK/displayfd"
    "${PIN[@]}" Xvfb -displayfd 3 -screen 0 "${SCREEN}x24" -nolisten tcp 3>"$WORK/displayfd" >"$WORK/xvfb.log" 2>&1 &
    XPID=$!
    read -r -t 20 n <"$WORK/displayfd" || { echo "measure.sh: Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$n"
    for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.05; done
    xwininfo -root >/dev/null 2>&1 || { echo "measure.sh: Xvfb on :$n did not start" >&2; exit 1; }
    "${PIN[@]}" openbox >"$WORK/openbox.log" 2>&1 &
    WMPID=$!
    for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.05; done
}

# Starts a program with a fresh settings folder; APP is its pid. The
# program's arguments, if any, are in ARGS.
ARGS=()
launch() {  # program [env assignments...]
    local program=$1; shift
    local config; config=$(mktemp -d "$WORK/config.XXXXXX")
    chmod 700 "$config"
    env XDG_CONFIG_HOME="$config" XDG_DATA_HOME="$config" XDG_RUNTIME_DIR="$config" "$@" "${PIN[@]}" "$program" "${ARGS[@]}" >>"$WORK/app.log" 2>&1 &
    APP=$!
}

# A rival, with a home and every XDG folder of its own and the rivals' bus;
# APP is its pid. The command is split into words (it may set variables
# with env, or give options).
launch_rival() {  # command
    local home; home=$(mktemp -d "$WORK/home.XXXXXX")
    chmod 700 "$home"
    # shellcheck disable=SC2086
    env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" \
        XDG_STATE_HOME="$home/.local/state" XDG_RUNTIME_DIR="$home" DBUS_SESSION_BUS_ADDRESS="$RIVAL_BUS" \
        "${PIN[@]}" $1 >>"$WORK/app.log" 2>&1 &
    APP=$!
}

# Prints the window id once a visible window titled <pattern> exists.
wait_window() {  # pattern timeout-seconds
    wait_search "$2" --name "$1"
}
# The same for any of xdotool search's ways of finding a window.
wait_search() {  # timeout-seconds search-arguments...
    local deadline=$(( $(now_us) + $1 * 1000000 )) id
    shift
    while [ "$(now_us)" -lt $deadline ]; do
        if id=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n 1) && [ -n "$id" ]; then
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
    if kill -0 "$APP" 2>/dev/null; then
        echo "measure.sh: the window's close did not end $APP within 5 s; ended by signal" >&2
    fi
    stop_pid "$APP"
    wait "$APP" 2>/dev/null || true
    APP=""
}

# Each thread of <pid>: "tid:name cpu-ns switches".
thread_lines() {  # pid
    local t
    for t in /proc/"$1"/task/*; do
        printf '%s:%s %s %s\n' "${t##*/}" "$(tr ' ' _ <"$t/comm")" "$(cut -d' ' -f1 "$t/schedstat")" \
            "$(awk '/ctxt_switches/ { s += $2 } END { print s }' "$t/status")"
    done 2>/dev/null
}
# What each thread did between two thread_lines: "name cpu-ms switches".
thread_delta() {  # before after label
    join <(sort "$1") <(sort "$2") |
        awk -v label="$3" '{ printf "  %-8s %-24s %8.1f ms %6d switches\n", label, $1, ($4 - $2) / 1e6, $5 - $3 }' >&2
}

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
# Nanoseconds on a CPU of all the threads of <pid> (0 without a pid).
cpu_ns() {
    local sum=0 ns f
    [ -n "$1" ] || { echo 0; return; }
    for f in /proc/"$1"/task/*/schedstat; do
        read -r ns _ <"$f" 2>/dev/null && sum=$((sum + ns))
    done
    echo $sum
}
# CPU over the next <seconds> as % of one core: "program X-server sound-server".
cpu_sample() {  # seconds
    local a0 x0 p0 a1 x1 p1 t0 t1
    a0=$(cpu_ns "$APP"); x0=$(cpu_ns "$XPID"); p0=$(cpu_ns "$PULSE"); t0=$(date +%s%N)
    sleep "$1"
    a1=$(cpu_ns "$APP"); x1=$(cpu_ns "$XPID"); p1=$(cpu_ns "$PULSE"); t1=$(date +%s%N)
    awk -v a=$((a1 - a0)) -v x=$((x1 - x0)) -v p=$((p1 - p0)) -v t=$((t1 - t0)) \
        'BEGIN { printf "%.2f %.2f %.2f\n", 100 * a / t, 100 * x / t, 100 * p / t }'
}

# The window's place: WX WY WW WH.
window_geometry() {  # window
    eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { print "WX=" $4 } /Absolute upper-left Y/ { print "WY=" $4 }
                                     /Width:/ { print "WW=" $2 } /Height:/ { print "WH=" $2 }')"
}

# Writes wX+N and wY+N of a recipe's text as screen coordinates of the window
# at WX, WY.
at_window() {  # text
    awk -v wx="$WX" -v wy="$WY" '{ while (match($0, /w[XY]\+[0-9]+/)) {
            t = substr($0, RSTART, RLENGTH); v = (substr(t, 2, 1) == "X" ? wx : wy) + substr(t, 4)
            $0 = substr($0, 1, RSTART - 1) v substr($0, RSTART + RLENGTH) }
          print }' <<<"$1"
}
# A recipe's steps, "click X Y", "key K" and "sleep S" parted by ";", the
# places in the window at WX, WY.
rival_steps() {  # steps
    local step
    local -a words
    IFS=';' read -ra steps <<<"$1"
    for step in "${steps[@]}"; do
        read -ra words <<<"$step"
        case ${words[0]:-} in
        click) xdotool mousemove $((WX + words[1])) $((WY + words[2])); sleep 0.3; xdotool click 1 ;;
        key) xdotool key "${words[1]}" ;;
        sleep) sleep "${words[1]}" ;;
        "") ;;
        *) echo "measure.sh: a recipe's step $step is not click, key or sleep" >&2; exit 2 ;;
        esac
    done
}

# The board's centre, where the game's Play button sits: down the window's
# middle column, the first light run of more than 10 pixels below the menu
# bar is the button; across its middle row, its light run gives the x.
find_play_button() {  # window -> CX CY
    window_geometry "$1"
    import -window root -crop "${WW}x${WH}+${WX}+${WY}" +repage "$WORK/window.png"
    light_runs() {  # txt:- pixels along one line -> "start length" of each light run
        awk -F'[ ,:()]+' 'NR > 1 { i++; light = ($3 > 200 && $4 > 200 && $5 > 200)
                                   if (light && !run) { run = 1; s = i - 1 }
                                   if (!light && run) { run = 0; print s, i - 1 - s } }
                          END { if (run) print s, i - s }'
    }
    local by bh bx bw
    read -r by bh < <(convert "$WORK/window.png" -crop "1x${WH}+$((WW / 2))+0" +repage txt:- |
                      light_runs | awk '$1 > 30 && $2 > 10 { print; exit }') || true
    [ -n "${by:-}" ] || { echo "measure.sh: the Play button was not found" >&2; exit 1; }
    CY=$((by + bh / 2))
    read -r bx bw < <(convert "$WORK/window.png" -crop "${WW}x1+0+${CY}" +repage txt:- |
                      light_runs | awk '$2 > 10 { print; exit }') || true
    CX=$((WX + bx + bw / 2)); CY=$((WY + CY))
}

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

# Return into the high-score entry, typed once it has the focus, press and
# release alike: `xdotool key --window` sends the release to the entry, gone
# by then, and the X server goes on repeating Return into the main window
# (where it presses Play).
congrats_return() {  # window
    xdotool windowfocus --sync "$1" 2>/dev/null
    xdotool key Return
}

# A rival's dialog at the end of a game, answered by its recipe's keys.
rival_answer() {
    [ -n "$R_DIALOG" ] || return 0
    local id
    id=$(wmctrl -l 2>/dev/null | awk -v re="$R_DIALOG" '$0 ~ re { print $1; exit }')
    [ -n "$id" ] || return 0
    xdotool windowfocus --sync "$id" 2>/dev/null || true
    for key in $R_ANSWER; do xdotool key "$key"; sleep 0.3; done
}

# The player, the same for every program: every 0.3 s a button showing at the
# centre (Drop after a lost puck, Play after the game ends) is clicked and a
# high-score entry accepted, or for a rival what its recipe does (FIRE); with
# "sweep" the pointer meanwhile moves across the lower board every 20 ms,
# with "still" it rests at the centre.
FIRE=""
player() {  # sweep|still
    local step=0 x y id
    while :; do
        if [ "$1" = sweep ]; then
            for _ in $(seq 15); do
                step=$((step + 1))
                x=$((CX + (step * 37 % 300) - 150)); y=$((CY + 60 + (step * 13 % 80)))
                xdotool mousemove "$x" "$y"
                sleep 0.02
            done
        else
            sleep 0.3
        fi
        if [ -n "$FIRE" ]; then
            rival_answer
            # shellcheck disable=SC2086
            xdotool $FIRE
            continue
        fi
        if id=$(xdotool search --onlyvisible --name '^Congrats' 2>/dev/null | head -n 1) && [ -n "$id" ]; then
            congrats_return "$id"
        fi
        if centre_light; then
            xdotool mousemove "$CX" "$CY" click 1
        fi
    done
}

# One round of one program: appends a line of figures to <results>.
#   startup_us rss_kb still_app still_x still_pulse sweep_app sweep_x sweep_pulse
# and for the game writes the tick log's play span to <ticks> and the
# pointer's jumps (ms) to $WORK/latency (a rival's to $WORK/latency.<rival>).
run_round() {  # game|floor|fair|<rival> results ticks
    local kind=$1 program title t0 t1 win rss still sweep ticks_log=$WORK/ticks.txt since rival=""
    ARGS=()
    FIRE=""
    case $kind in
    game) program=$GAME; title='^Zonkball' ;;
    floor) program=$FLOOR; title='^Zonkball yardstick$' ;;
    fair) program=$FLOOR; title='^Zonkball fair yardstick$'; ARGS=("$REPAINTS") ;;
    *) rival=$(rival_index "$kind"); rival_recipe "${RIVALS[$rival]%%.*}"; program=${RIVAL_COMMANDS[$rival]} ;;
    esac
    start_display
    rm -f "$ticks_log"
    t0=$(now_us)
    if [ "$kind" = game ]; then launch "$program" ZONKBALL_TICK_LOG="$ticks_log" "${GAME_ENV[@]}"
    elif [ -n "$rival" ]; then launch_rival "$program"
    else launch "$program"; fi
    if [ -n "$rival" ]; then
        win=$(wait_search 30 "${R_FIND[@]}") || { echo "measure.sh: no window for $program" >&2; exit 1; }
    else
        win=$(wait_window "$title" 30) || { echo "measure.sh: no window for $program" >&2; exit 1; }
    fi
    t1=$(now_us)
    if [ "$MAXIMISE" = 1 ] && [ -z "$rival" ]; then
        wmctrl -i -r "$win" -b add,maximized_vert,maximized_horz
    fi
    since=$(( ($(now_us) - t0) / 1000 ))
    sleep "$(awk -v ms=$((5000 - since)) 'BEGIN { print (ms > 0 ? ms / 1000 : 0) }')"
    rss=$(rss_kb "$APP")
    if [ "$kind" = game ]; then
        find_play_button "$win"
        xdotool mousemove "$CX" "$CY" click 1
    elif [ -n "$rival" ]; then
        window_geometry "$win"
        rival_steps "$R_START"
        local cx cy
        read -r cx cy <<<"$R_CENTRE"
        CX=$((WX + cx)); CY=$((WY + cy))
        xdotool mousemove "$CX" "$CY"
        FIRE=$R_FIRE
    else
        window_geometry "$win"
        CX=$((WX + WW / 2)); CY=$((WY + WH / 2))
        xdotool mousemove "$CX" "$CY"
    fi
    sleep 0.5
    local m0 m1 m2
    player still & DRIVER=$!
    m0=$(mono_ns)
    still=$(cpu_sample "$SAMPLE")
    m1=$(mono_ns)
    stop_pid "$DRIVER"; DRIVER=""
    player sweep & DRIVER=$!
    local perf=""
    if [ -n "$PROFILE" ] && [ "$round" = 1 ]; then
        local file=$PROFILE
        [ "$kind" = game ] || file=$PROFILE.$kind
        perf record -q -F 999 --call-graph dwarf,16384 -p "$APP" -o "$file" -- sleep "$SAMPLE" >/dev/null 2>&1 & perf=$!
    fi
    if [ "$THREADS" = 1 ]; then thread_lines "$APP" >"$WORK/threads0"; thread_lines "$XPID" >"$WORK/xthreads0"; fi
    sweep=$(cpu_sample "$SAMPLE")
    if [ "$THREADS" = 1 ]; then
        thread_lines "$APP" >"$WORK/threads1"; thread_lines "$XPID" >"$WORK/xthreads1"
        echo "round $round, $kind: each thread over the ${SAMPLE} s sweep" >&2
        thread_delta "$WORK/threads0" "$WORK/threads1" "$kind"
        thread_delta "$WORK/xthreads0" "$WORK/xthreads1" "X"
    fi
    [ -z "$perf" ] || wait "$perf" || true
    m2=$(mono_ns)
    if [ -n "$SHOTS" ]; then
        window_geometry "$win"
        import -window root -crop "${WW}x${WH}+${WX}+${WY}" +repage "$SHOTS/round-$round-$kind.png" 2>/dev/null || true
    fi
    stop_pid "$DRIVER"; DRIVER=""
    if [ -n "$rival" ]; then
        # The recipe's jumps, in play after the sweep as for the game.
        rival_answer
        # shellcheck disable=SC2086
        xdotool $FIRE
        sleep 0.3
        window_geometry "$win"
        # shellcheck disable=SC2046
        python3 "$LATENCY" --jumps "$JUMPS" --json $(at_window "$R_LATENCY") >"$WORK/jumps.json" ||
            { echo "measure.sh: the latency measure of $kind failed" >&2; exit 1; }
        python3 -c 'import json, sys; print("\n".join(str(t) for t in json.load(open(sys.argv[1]))["jumps_ms"]))' \
            "$WORK/jumps.json" >>"$WORK/latency.$kind"
        python3 -c 'import json, sys; j = json.load(open(sys.argv[1])); print(j["median_ms"], j["p90_ms"], j["max_ms"], j["timeouts"], j["retries"])' \
            "$WORK/jumps.json" >>"$WORK/latency-rounds.$kind"
        stop_pid "$APP"
        wait "$APP" 2>/dev/null || true
        APP=""
        stop_display
        echo "$((t1 - t0)) $rss $still $sweep" >>"$2"
        return
    fi
    if [ "$kind" = game ]; then
        # The pointer jumps across the lower board, where the sweep went; the
        # paddle's pixels are read 12 px right of the pointer's hot spot.
        local entry
        if entry=$(xdotool search --onlyvisible --name '^Congrats' 2>/dev/null | head -n 1) && [ -n "$entry" ]; then
            congrats_return "$entry"; sleep 0.3
        fi
        if centre_light; then xdotool mousemove "$CX" "$CY" click 1; sleep 0.1; fi
        python3 "$LATENCY" --jumps "$JUMPS" --json "$((CX - 120)),$((CY + 100))" "$((CX + 120)),$((CY + 100))" >"$WORK/jumps.json" ||
            { echo "measure.sh: the latency measure failed" >&2; exit 1; }
        python3 -c 'import json, sys; print("\n".join(str(t) for t in json.load(open(sys.argv[1]))["jumps_ms"]))' \
            "$WORK/jumps.json" >>"$WORK/latency"
        python3 -c 'import json, sys; j = json.load(open(sys.argv[1])); print(j["median_ms"], j["p90_ms"], j["max_ms"], j["timeouts"], j["retries"])' \
            "$WORK/jumps.json" >>"$WORK/latency-rounds"
    fi
    # A high-score entry the player had no time for would hold the close up.
    local entry
    if entry=$(xdotool search --onlyvisible --name '^Congrats' 2>/dev/null | head -n 1) && [ -n "$entry" ]; then
        congrats_return "$entry"; sleep 0.3
    fi
    close_app "$win"
    stop_display
    echo "$((t1 - t0)) $rss $still $sweep" >>"$2"
    if [ "$kind" = game ]; then
        [ -s "$ticks_log" ] || { echo "measure.sh: the game wrote no tick log" >&2; exit 1; }
        # Each interval, whether the tick before it was held (an explosion, or
        # not in play), and which sample it fell in.
        awk -v m0="$m0" -v m1="$m1" -v m2="$m2" 'NR > 1 && prev >= m0 && $1 <= m2 {
                printf "%.3f %d %s\n", ($1 - prev) / 1000, held, ($1 <= m1 ? "still" : "sweep") }
            { prev = $1; held = $2 }' "$ticks_log" >>"$3"
    fi
}

rival_index() {  # rival's name -> its index in RIVALS
    local i
    for i in "${!RIVALS[@]}"; do [ "${RIVALS[$i]}" != "$1" ] || { echo "$i"; return; }; done
    echo "measure.sh: no rival $1" >&2; exit 2
}
KINDS=(game floor fair "${RIVALS[@]}")
for kind in "${KINDS[@]}"; do : >"$WORK/$kind"; done
for rival in "${RIVALS[@]}"; do : >"$WORK/latency.$rival"; : >"$WORK/latency-rounds.$rival"; done
: >"$WORK/ticks" ; : >"$WORK/latency" ; : >"$WORK/latency-rounds"
for round in $(seq "$ROUNDS"); do
    # The order turned round by one at every round, so that a drift of the
    # machine's load falls on them all alike.
    turn=$(( (round - 1) % ${#KINDS[@]} ))
    order="${KINDS[*]:$turn} ${KINDS[*]:0:$turn}"
    for kind in $order; do run_round "$kind" "$WORK/$kind" "$WORK/ticks"; done
    echo "round $round of $ROUNDS done" >&2
done

# ---- Close to exit ----------------------------------------------------------------
# The game after 3 s of play (the sweep, Drop and Play clicked), closed through
# the window manager: milliseconds until its process is gone. With the sound
# server, then with none (a server address where nobody answers).
exit_ms() {  # -> ms
    local win t0 t1
    start_display
    launch "$GAME"
    win=$(wait_window '^Zonkball' 30) || { echo "measure.sh: no window for the game" >&2; exit 1; }
    find_play_button "$win"
    xdotool mousemove "$CX" "$CY" click 1
    player sweep & DRIVER=$!
    sleep 3
    stop_pid "$DRIVER"; DRIVER=""
    if id=$(xdotool search --onlyvisible --name '^Congrats' 2>/dev/null | head -n 1) && [ -n "$id" ]; then
        congrats_return "$id"
    fi
    t0=$(date +%s%N)
    wmctrl -i -c "$win"
    while kill -0 "$APP" 2>/dev/null && [ $(( ($(date +%s%N) - t0) / 1000000 )) -lt 10000 ]; do sleep 0.001; done
    t1=$(date +%s%N)
    if kill -0 "$APP" 2>/dev/null; then
        # A high-score entry that came up after the look for one holds the
        # close (as it should): not a close to time.
        echo "measure.sh: the game had not ended 10 s after its close (a Congrats came up?); the run is left out" >&2
        stop_pid "$APP"; wait "$APP" 2>/dev/null || true; APP=""
        stop_display
        return 0
    fi
    wait "$APP" 2>/dev/null || true
    stop_pid "$APP"; APP=""
    stop_display
    awk -v ns=$((t1 - t0)) 'BEGIN { printf "%.1f\n", ns / 1e6 }'
}
: >"$WORK/exit-sound" ; : >"$WORK/exit-silent"
for _ in $(seq "$EXITS"); do
    [ -n "$PULSE" ] && exit_ms >>"$WORK/exit-sound"
    (export PULSE_SERVER="unix:$WORK/nobody-answers"; exit_ms) >>"$WORK/exit-silent"
done
echo "close-to-exit runs done" >&2

# ---- Report ------------------------------------------------------------------
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column_median() { awk -v c="$2" '{ print $c }' "$1" | median; }
column_list() { awk -v c="$2" '{ print $c }' "$1" | paste -sd, -; }
# Tick figures over the intervals of <sample> (still, sweep or all) not
# following a held tick ("between") or all of them ("all"):
#   count rate p50 p99 max
tick_figures() {  # between|all sample
    awk -v which="$1" -v sample="$2" '(sample == "all" || $3 == sample) && (which == "all" || $2 == 0) { print $1 }' "$WORK/ticks" |
        sort -n | awk '{ v[NR] = $1; sum += $1 }
            END { if (!NR) { print "0 0 0 0 0"; exit }
                  printf "%d %.3f %.3f %.3f %.3f\n", NR, NR / (sum / 1e6), v[int(0.50 * (NR - 1)) + 1] / 1000,
                         v[int(0.99 * (NR - 1) + 0.5) + 1] / 1000, v[NR] / 1000 }'
}
ratio() { awk -v g="$1" -v f="$2" 'BEGIN { if (f > 0) printf "%.2f", g / f; else print "-" }'; }
verdict() { awk "BEGIN { exit !($1) }" && echo met || echo MISSED; }

names=("start-up to mapped (ms)" "resident memory at 5 s (MB)"
       "CPU still, program (% of a core)" "CPU still, X server" "CPU still, sound server"
       "CPU sweep, program" "CPU sweep, X server" "CPU sweep, sound server")
scale=(0.001 0.0009765625 1 1 1 1 1 1)
targets=("1.1" "1.3" "1.2" "1.2" "" "1.3" "1.3" "")
# Against the fair floor: the game's CPU in play, its X server's.
fair_targets=("" "" "" "" "" "1.3" "1.1" "")
keys=(startup_ms rss_mb cpu_still_program cpu_still_x cpu_still_sound cpu_sweep_program cpu_sweep_x cpu_sweep_sound)
echo
printf 'rounds: %s, samples of %s s, screen %s%s%s\n' "$ROUNDS" "$SAMPLE" "$SCREEN" \
    "$([ "$MAXIMISE" = 1 ] && echo ', maximised')" "$([ -n "$CPUS" ] && echo ", on cores $CPUS")"
[ -n "$PULSE" ] || echo "no sound server: the sound figures are 0"
# The rivals' columns (medians), printed after the game's and the floors'.
rival_columns() {  # c scale -> RC (" value value ...") and RIVAL_JSON
    local rival v out=""
    RC="" RIVAL_JSON=""
    for rival in "${RIVALS[@]}"; do
        v=$(awk -v v="$(column_median "$WORK/$rival" "$1")" -v s="$2" 'BEGIN { printf "%.2f", v * s }')
        out+=$(printf ' %12s' "$v")
        RIVAL_JSON+="${RIVAL_JSON:+, }\"$rival\": { \"median\": $v, \"rounds\": [$(column_list "$WORK/$rival" "$1")] }"
    done
    RC=$out
}
printf '%-34s %10s %10s %7s %10s %7s' "figure (median)" "game" "floor" "ratio" "fair floor" "ratio"
[ ${#RIVALS[@]} = 0 ] || printf ' %12s' "${RIVALS[@]}"
printf '  %s\n' "target"
JSON_FIGURES=""
for i in "${!names[@]}"; do
    c=$((i + 1))
    g=$(awk -v v="$(column_median "$WORK/game" $c)" -v s="${scale[$i]}" 'BEGIN { printf "%.2f", v * s }')
    f=$(awk -v v="$(column_median "$WORK/floor" $c)" -v s="${scale[$i]}" 'BEGIN { printf "%.2f", v * s }')
    ff=$(awk -v v="$(column_median "$WORK/fair" $c)" -v s="${scale[$i]}" 'BEGIN { printf "%.2f", v * s }')
    r=$(ratio "$g" "$f")
    rf=$(ratio "$g" "$ff")
    t=""
    [ -z "${targets[$i]}" ] || [ "$r" = - ] || t="<= ${targets[$i]} x floor: $(verdict "$r <= ${targets[$i]}")"
    [ -z "${fair_targets[$i]}" ] || [ "$rf" = - ] || t+="${t:+, }<= ${fair_targets[$i]} x fair: $(verdict "$rf <= ${fair_targets[$i]}")"
    rival_columns $c "${scale[$i]}"
    printf '%-34s %10s %10s %7s %10s %7s%s  %s\n' "${names[$i]}" "$g" "$f" "$r" "$ff" "$rf" "$RC" "$t"
    JSON_FIGURES+="    \"${keys[$i]}\": { \"game\": $g, \"floor\": $f, \"ratio\": \"$r\", \"fair_floor\": $ff, \"ratio_fair\": \"$rf\", \"game_rounds\": [$(column_list "$WORK/game" $c)], \"floor_rounds\": [$(column_list "$WORK/floor" $c)], \"fair_rounds\": [$(column_list "$WORK/fair" $c)]${RIVAL_JSON:+, \"rivals\": { $RIVAL_JSON \}} },"$'\n'
done

# The pointer's jumps to the paddle on the screen, all rounds' together.
echo
jump_figures() {  # file of jumps (ms) -> "count median p90 max"
    sort -n "$1" | awk '{ v[NR] = $1 }
    END { if (!NR) { print "0 0 0 0"; exit }
          printf "%d %.3f %.3f %.3f\n", NR, (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2,
                 v[int(0.9 * (NR - 1) + 0.5) + 1], v[NR] }'
}
jump_rounds_json() {  # file of rounds' lines
    awk '{ printf "%s{ \"median_ms\": %s, \"p90_ms\": %s, \"max_ms\": %s, \"timeouts\": %s, \"made_again\": %s }", (NR > 1 ? ", " : ""), $1, $2, $3, $4, $5 }' "$1"
}
read -r ln lmed lp90 lmax < <(jump_figures "$WORK/latency")
printf '%-40s %7s %8s %8s %8s  %s\n' "pointer jump to the paddle on the screen" "jumps" "median" "p90" "max ms" "target"
printf '%-40s %7s %8s %8s %8s  %s\n' "all rounds" "$ln" "$lmed" "$lp90" "$lmax" \
    "median <= 1: $(verdict "$lmed <= 1"), max <= 3: $(verdict "$lmax <= 3")"
r=0
while read -r med p90 max timeouts retries; do
    r=$((r + 1))
    printf '%-40s %7s %8s %8s %8s  %s\n' "round $r" "$JUMPS" "$med" "$p90" "$max" "timeouts $timeouts, made again $retries"
done <"$WORK/latency-rounds"
JSON_LATENCY="    \"jumps\": $ln, \"median_ms\": $lmed, \"p90_ms\": $lp90, \"max_ms\": $lmax,
    \"rounds\": [$(jump_rounds_json "$WORK/latency-rounds")]"
JSON_RIVALS=""
for rival in "${RIVALS[@]}"; do
    read -r ln lmed lp90 lmax < <(jump_figures "$WORK/latency.$rival")
    printf '%-40s %7s %8s %8s %8s  %s\n' "$rival, all rounds" "$ln" "$lmed" "$lp90" "$lmax" \
        "$(rival_recipe "${rival%%.*}"; case $R_LATENCY in --track*) echo "its paddle's place on its row (--track)" ;; *) echo "the pixel beside the target" ;; esac)"
    r=0
    while read -r med p90 max timeouts retries; do
        r=$((r + 1))
        printf '%-40s %7s %8s %8s %8s  %s\n' "$rival, round $r" "$JUMPS" "$med" "$p90" "$max" "timeouts $timeouts, made again $retries"
    done <"$WORK/latency-rounds.$rival"
    JSON_RIVALS+="${JSON_RIVALS:+,
}      \"$rival\": { \"jumps\": $ln, \"median_ms\": $lmed, \"p90_ms\": $lp90, \"max_ms\": $lmax, \"rounds\": [$(jump_rounds_json "$WORK/latency-rounds.$rival")] }"
done
[ -z "$JSON_RIVALS" ] || JSON_LATENCY+=",
    \"rivals\": {
$JSON_RIVALS
    }"

echo
printf '%-40s %7s %9s %8s %8s %8s  %s\n' "ticks in play (all rounds)" "count" "per s" "p50 ms" "p99 ms" "max ms" "target"
JSON_TICKS=""
for sample in still sweep all; do
    for which in between all; do
        read -r n rate p50 p99 max < <(tick_figures "$which" "$sample")
        t=""
        [ "$which" = between ] &&
            t="64.0 +- 0.5 %: $(verdict "$rate >= 63.68 && $rate <= 64.32"), p99 <= 17: $(verdict "$p99 <= 17")"
        printf '%-40s %7s %9s %8s %8s %8s  %s\n' "pointer $sample, $([ "$which" = between ] && echo 'between explosions' || echo 'everything')" \
            "$n" "$rate" "$p50" "$p99" "$max" "$t"
        JSON_TICKS+="    \"${sample}_${which}\": { \"count\": $n, \"rate_per_s\": $rate, \"p50_ms\": $p50, \"p99_ms\": $p99, \"max_ms\": $max },"$'\n'
    done
done
echo
printf '%-40s %7s %8s %8s %8s  %s\n' "close to exit, after 3 s of play" "runs" "median" "max ms" "" "target"
JSON_EXITS=""
for kind in sound silent; do
    [ -s "$WORK/exit-$kind" ] || continue
    n=$(grep -c . "$WORK/exit-$kind"); m=$(median <"$WORK/exit-$kind"); x=$(sort -n "$WORK/exit-$kind" | tail -n 1)
    printf '%-40s %7s %8s %8s %8s  %s\n' "$([ $kind = sound ] && echo 'with the sound server' || echo 'without a sound server')" \
        "$n" "$m" "$x" "" "every run < 100: $(verdict "$x < 100")"
    JSON_EXITS+="    \"$kind\": { \"runs_ms\": [$(paste -sd, "$WORK/exit-$kind")], \"median_ms\": $m, \"max_ms\": $x },"$'\n'
done
printf 'machine: %s cores, %s; load before: %s\n' "$(nproc)" "$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)" \
    "$LOAD_BEFORE"

cat >"$OUT" <<EOF
{
  "machine": { "cores": $(nproc), "cpu": "$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo | tr -d '"\\')" },
  "setup": { "rounds": $ROUNDS, "rivals": [$(for i in "${!RIVALS[@]}"; do printf '%s{ "name": "%s", "command": "%s" }' "$([ "$i" = 0 ] || echo ', ')" "${RIVALS[$i]}" "${RIVAL_COMMANDS[$i]//\"/\\\"}"; done)], "sample_s": $SAMPLE, "repaint_log": "$(basename "$REPAINTS")", "jumps_a_round": $JUMPS, "screen": "$SCREEN", "maximised": $([ "$MAXIMISE" = 1 ] && echo true || echo false),
             "cpus": "$CPUS", "sound_server": $([ -n "$PULSE" ] && echo true || echo false) },
  "units": "start-up in ms, memory in MB, CPU in % of one core, latency in ms; the rounds' raw start-up in us and memory in kB",
  "figures": {
${JSON_FIGURES%,$'\n'}
  },
  "ticks": {
${JSON_TICKS%,$'\n'}
  },
  "pointer_to_paddle": {
$JSON_LATENCY
  },
  "close_to_exit": {
${JSON_EXITS%,$'\n'}
  }
}
EOF
echo "written: $OUT"
