#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the fair floor's repaint log (bench/repaints_in_play.log, read by
# bench/zonkball_empty_window and measure.sh): the game of a build configured
# with -DZONKBALL_LOG_REPAINTS=ON is played for a few seconds on a private X
# server with openbox, as measure.sh's player plays it (Play clicked, the
# pointer across the lower board every 20 ms, Drop clicked whenever a puck
# is lost, a new best's entry taken), silent, then closed through the window manager; its log of the
# board's paints in play is written to OUT.
#
# Usage: bench/record_repaints.sh LOGGING-BUILD [OUT] [SECONDS]
#   (default OUT bench/repaints_in_play.log, SECONDS 5)
# With SHOT=file.png set, a screenshot of the screen is taken before the close.
# Needs: Xvfb, openbox, xdotool, wmctrl, xwininfo, ImageMagick, python3.
set -euo pipefail
BUILD=${1:?usage: record_repaints.sh LOGGING-BUILD [OUT] [SECONDS]}
OUT=${2:-$(dirname "$0")/repaints_in_play.log}
SECONDS_OF_PLAY=${3:-5}
[ -x "$BUILD/zonkball" ] || { echo "record_repaints.sh: $BUILD/zonkball is not built" >&2; exit 1; }
WORK=$(mktemp -d "${TMPDIR:-/tmp}/zonkball-repaints.XXXXXX")
XPID="" WMPID="" APP=""
cleanup() {
    for pid in $APP $WMPID $XPID; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$WORK"
}
trap cleanup EXIT

mkfifo "$WORK/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/displayfd" >/dev/null 2>&1 &
XPID=$!
read -r -t 20 n <"$WORK/displayfd"
export DISPLAY=":$n"
for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.05; done
openbox >/dev/null 2>&1 &
WMPID=$!
for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.05; done

mkdir -p "$WORK/home" && chmod 700 "$WORK/home"
env HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home" XDG_DATA_HOME="$WORK/home" XDG_CACHE_HOME="$WORK/home" \
    XDG_STATE_HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/home" PULSE_SERVER="unix:$WORK/nobody-answers" \
    ZONKBALL_REPAINT_LOG="$WORK/log" "$BUILD/zonkball" >/dev/null 2>&1 &
APP=$!
win=""
for _ in $(seq 600); do
    win=$(xdotool search --onlyvisible --name '^Zonkball' 2>/dev/null | head -n 1) && [ -n "$win" ] && break
    sleep 0.05
done
[ -n "$win" ] || { echo "record_repaints.sh: no window" >&2; exit 1; }
sleep 1
# The Play button: the first light run of more than 10 pixels below the menu
# bar, down the board's middle column.
eval "$(xwininfo -id "$win" | awk '/Absolute upper-left X/ { print "WX=" $4 } /Absolute upper-left Y/ { print "WY=" $4 }
                                  /Width:/ { print "WW=" $2 } /Height:/ { print "WH=" $2 }')"
by=$(import -window root -crop "1x${WH}+$((WX + WW / 2))+${WY}" +repage txt:- |
     awk -F'[ ,:()]+' 'NR > 1 { i++; if ($3 > 200 && $4 > 200 && $5 > 200) { if (!s) s = i; n++ }
                               else { if (s > 30 && n > 10 && !found) { print s + int(n / 2); found = 1 } s = 0; n = 0 } }') || true
[ -n "$by" ] || { echo "record_repaints.sh: the Play button was not found" >&2; exit 1; }
CX=$((WX + WW / 2)); CY=$((WY + by))
light() {
    python3 - "$CX" "$CY" <<'PY'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XDefaultRootWindow.restype, x.XDefaultRootWindow.argtypes = ctypes.c_ulong, [ctypes.c_void_p]
x.XGetImage.restype = ctypes.c_void_p
x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                        ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x.XGetPixel.restype, x.XGetPixel.argtypes = ctypes.c_ulong, [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
d = x.XOpenDisplay(None)
image = x.XGetImage(d, x.XDefaultRootWindow(d), int(sys.argv[1]), int(sys.argv[2]), 1, 1, 0xFFFFFFFF, 2)
pixel = x.XGetPixel(image, 0, 0) if image else 0
sys.exit(0 if all((pixel >> s) & 255 > 200 for s in (16, 8, 0)) else 1)
PY
}
echo "record_repaints.sh: Play at $CX,$CY" >&2
xdotool mousemove "$CX" "$CY" click 1
end=$(( $(date +%s) + SECONDS_OF_PLAY ))
step=0
while [ "$(date +%s)" -lt "$end" ]; do
    for _ in $(seq 15); do
        step=$((step + 1))
        xdotool mousemove $((CX + (step * 37 % 300) - 150)) $((CY + 60 + (step * 13 % 80)))
        sleep 0.02
    done
    # A new best's entry: Return, once it has the focus.
    if id=$(xdotool search --onlyvisible --name '^Congrats' 2>/dev/null | head -n 1) && [ -n "$id" ]; then
        xdotool windowfocus --sync "$id" 2>/dev/null; xdotool key Return; sleep 0.3
    fi
    if light; then xdotool mousemove "$CX" "$CY" click 1; fi
done
if id=$(xdotool search --onlyvisible --name '^Congrats' 2>/dev/null | head -n 1) && [ -n "$id" ]; then
    xdotool windowfocus --sync "$id" 2>/dev/null; xdotool key Return; sleep 0.3
fi
[ -z "${SHOT:-}" ] || import -window root "$SHOT"
wmctrl -i -c "$win"
for _ in $(seq 200); do kill -0 "$APP" 2>/dev/null || break; sleep 0.05; done
kill -0 "$APP" 2>/dev/null && { echo "record_repaints.sh: the game did not end on its window's close" >&2; exit 1; }
APP=""
[ -s "$WORK/log" ] || { echo "record_repaints.sh: the game wrote no repaint log (built without ZONKBALL_LOG_REPAINTS?)" >&2; exit 1; }
cp "$WORK/log" "$OUT"
awk '$1 != "size" { frames++; rects += NF - 1; last = $1 } END { printf "record_repaints.sh: %d frames over %.2f s, %.1f per s, %.1f rectangles a frame\n", frames, last / 1e6, frames / (last / 1e6), rects / frames }' "$OUT" >&2
