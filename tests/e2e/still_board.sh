#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A board whose ticks are held still shows what it holds. A game in play
# goes full screen (F11) and back with Esc, which pauses it: the resizes
# have cleared the board and no tick comes to paint it again, yet the
# paddle (where the pointer last moved it, low on the board) shows, and
# "Paused" over it. Then minimised and restored, still paused: the same.
#
#   still_board.sh PROGRAM
set -uo pipefail
. "$(dirname "$0")/desktop.sh"
need import convert python3 xdotool
program=$1
desktop_start openbox 1280x1024
game_start "$program"
game_window
read -r X Y W H < <(client_geometry "$win")
find_button() {  # shot-name -> button="x y w h"
    shot "$1"
    button=$(python3 "$E2E_DIR/picture.py" button "$work/$1.png" "$X" $((Y + H / 4)) "$W" $((H / 2)) 2>/dev/null)
}
poll 10 find_button start || fail "no Play button on the board"
read -r px py pw ph <<< "$button"
xdotool mousemove $((px + pw / 2)) $((py + ph / 2)) click 1
sleep 0.3
# The pointer low on the board, left of the middle: the paddle stands there.
mx=$((X + W / 3)) my=$((Y + H * 2 / 3))
xdotool mousemove "$mx" "$my"
sleep 0.5

# What the board shows: the paddle's light pixels in the lower third of
# the board (below the Drop button), and "Paused" in orange.
paddle() { python3 "$E2E_DIR/picture.py" count "$work/$1.png" "$X" $((Y + H * 6 / 10)) "$W" $((H * 4 / 10 - 4)) 255 255 255 100; }
paused() { python3 "$E2E_DIR/picture.py" count "$work/$1.png" "$X" "$Y" "$W" "$H" 255 128 0 30; }
still() {  # shot-name what
    local p o
    sleep 1
    shot "$1"
    p=$(paddle "$1") o=$(paused "$1")
    [ "$p" -gt 20 ] && [ "$o" -gt 300 ] ||
        fail "$2: the paused board shows $p pixels of the paddle and $o of \"Paused\""
}
xdotool key F11
sleep 1.5
xdotool key Escape
still after-full-screen "out of full screen with Esc"
xdotool windowminimize "$win"
sleep 1
wmctrl -i -a "$win" 2>/dev/null || xdotool windowactivate "$win"
still after-restore "minimised and restored"
window_close "$win"
game_wait_end
echo "the paused board shows its sprites after full screen and after a restore"
