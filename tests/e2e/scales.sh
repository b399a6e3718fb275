#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game at the scale factors a desktop may set (QT_SCALE_FACTOR): at each
# the board's Play button shows at its designed size times the scale, and
# the score panel's green digits show. Below 1 the game draws at 1 (Qt's
# widgets draw nothing there), so 0.5 looks as 1 does.
#
#   scales.sh PROGRAM
set -uo pipefail
. "$(dirname "$0")/desktop.sh"
need import convert python3
program=$1
desktop_start openbox 2048x1600
for factor in 0.5 1.25 1.5 2 3; do
    game_start "$program" QT_SCALE_FACTOR=$factor
    game_window
    drawn=$(awk -v f=$factor 'BEGIN { print (f < 1 ? 1 : f) }')
    # The face inside the button's border: 143 x 39 px at 1.
    want_w=$(awk -v f="$drawn" 'BEGIN { printf "%d", 143 * f }') want_h=$(awk -v f="$drawn" 'BEGIN { printf "%d", 39 * f }')
    shown() {
        local x y w h
        read -r x y w h < <(client_geometry "$win")
        shot board
        play=$(python3 "$E2E_DIR/picture.py" button "$work/board.png" "$x" $((y + h / 4)) "$w" $((h / 2)) 2>/dev/null) || return 1
        set -- $play
        [ $(($3 - want_w)) -le 3 ] && [ $((want_w - $3)) -le 3 ] && [ $(($4 - want_h)) -le 3 ] && [ $((want_h - $4)) -le 3 ] || return 1
        # The panel's "0" in green, below the menu bar.
        [ "$(python3 "$E2E_DIR/picture.py" count "$work/board.png" "$x" "$y" $((w / 2)) $((h / 4)) 0 255 0 60)" -gt 3 ]
    }
    poll 10 shown || fail "at $factor: no Play button of $want_w x $want_h px (found: ${play:-none}) or no score on the panel"
    window_close "$win"
    game_wait_end
done
echo "Play and the panel drawn at 0.5 (as 1), 1.25, 1.5, 2 and 3"
