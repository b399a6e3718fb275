#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A picture of a game in play, for the README: the program started on a
# private desktop (X server and openbox) from an empty settings folder;
# Play pressed, two jester mines dropped, the paddle swept along under the
# puck; then the main window, frame and all, is captured.
#
#   tools/screenshot.sh PROGRAM OUT.png        (make screenshot: docs/zonkball.png)
set -uo pipefail
program=$1
out=$2
. "$(dirname "$0")/../tests/e2e/desktop.sh"
need import

desktop_start openbox
game_start "$program"
game_window
sleep 0.5

# The board fills the client area below the menu bar and the score panel;
# Play stands in its centre, and Drop where Play stood.
read -r X Y _ _ < <(client_geometry "$win")
board_x=$((X + 7)) board_y=$((Y + 19 + 27)) board_w=441 board_h=313
centre_x=$((board_x + board_w / 2)) centre_y=$((board_y + board_h / 2))
# A pixel of the button's face, away from its caption.
colour_at_face() { import -window root -crop "1x1+$((centre_x - 60))+$centre_y" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}'; }
button_face=$(colour_at_face)
button_shows() { [ "$(colour_at_face)" = "$button_face" ]; }
sweep() {
    local step
    for step in $(seq 0 19); do
        xdotool mousemove $((board_x + 100 + step * 8)) $((board_y + 250 - step % 10 * 6))
        sleep 0.05
    done
}

xdotool mousemove "$centre_x" "$centre_y" click 1
sleep 0.3
xdotool mousemove $((board_x + 120)) $((board_y + 40)) click 1
sleep 0.2
xdotool mousemove $((board_x + 330)) $((board_y + 60)) click 1
sweep
# A puck lost this early is dropped again: the picture shows one in play.
for _ in 1 2 3; do
    button_shows || break
    xdotool mousemove "$centre_x" "$centre_y" click 1
    sleep 0.2
    sweep
done
sleep 0.3
import -frame -window "$win" "$work/shot.png" || fail "import"
mkdir -p "$(dirname "$out")" && mv "$work/shot.png" "$out"
echo "screenshot: $out"
