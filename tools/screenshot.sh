#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A picture of a game in play, for the README: the program started on a
# private X server with a window manager, from an empty settings folder;
# Play pressed, the paddle steered under the falling puck, two jester mines
# dropped; then the main window, frame and all, is captured.
#
#   tools/screenshot.sh PROGRAM OUT.png        (make screenshot: docs/zonkball.png)
set -uo pipefail
program=$(realpath "$1")
out=$2
for tool in Xvfb openbox xdotool xwininfo import; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 1; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/zonkball-shot.XXXXXX")
xpid="" wmpid="" game=""
cleanup() {
    for pid in $game $wmpid $xpid; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "screenshot: $*"; exit 1; }

display=""
for n in $(seq 71 99); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
done
[ -n "$display" ] || fail "no free display"
export DISPLAY=$display XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$work/empty" && chmod 700 "$XDG_RUNTIME_DIR"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xpid=$!
for _ in $(seq 100); do xwininfo -root > /dev/null 2>&1 && break; sleep 0.05; done
openbox > "$work/openbox.log" 2>&1 &
wmpid=$!
sleep 0.5

# From an empty folder, so that the sounds come from the program's own place.
(cd "$work/empty" && exec "$program") > "$work/game.log" 2>&1 &
game=$!
window=$(xdotool search --sync --onlyvisible --name '^Zonkball' 2>/dev/null | head -1)
[ -n "$window" ] || fail "no main window: $(cat "$work/game.log")"
sleep 0.5

# The board fills the client area below the menu bar and the score panel;
# Play stands in its centre.
read -r X Y < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }')
board_x=$((X + 7)) board_y=$((Y + 19 + 27)) board_w=441 board_h=313
# A pixel of the Play button's face, away from its caption; Drop stands in
# the same place.
face_x=$((board_x + board_w / 2 - 60)) face_y=$((board_y + board_h / 2))
colour_at_face() { import -window root -crop "1x1+$face_x+$face_y" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}'; }
button_face=$(colour_at_face)
xdotool mousemove $((board_x + board_w / 2)) $((board_y + board_h / 2)) click 1
sleep 0.3
# Two mines, dropped near the top, then the paddle swept along under the
# puck's fall for a second, so that the arses are on their way.
xdotool mousemove $((board_x + 120)) $((board_y + 40)) click 1
sleep 0.2
xdotool mousemove $((board_x + 330)) $((board_y + 60)) click 1
sweep() {
    for step in $(seq 0 19); do
        xdotool mousemove $((board_x + 100 + step * 8)) $((board_y + 250 - step % 10 * 6))
        sleep 0.05
    done
}
button_shows() { [ "$(colour_at_face)" = "$button_face" ]; }
sweep
# A puck lost this early is dropped again: the picture shows one in play.
for _ in 1 2 3; do
    button_shows || break
    xdotool mousemove $((board_x + board_w / 2)) $((board_y + board_h / 2)) click 1
    sleep 0.2
    sweep
done
sleep 0.3
import -frame -window "$window" "$work/shot.png" || fail "import"
mkdir -p "$(dirname "$out")" && mv "$work/shot.png" "$out"
echo "screenshot: $out"
