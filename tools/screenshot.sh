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

sweep() {
    local step
    for step in $(seq 0 19); do
        xdotool mousemove $((board_x + 100 + step * 8)) $((board_y + 250 - step % 10 * 6))
        sleep 0.05
    done
}
# A pixel of the Play or Drop button's face, away from its caption (both
# stand in the board's centre).
colour_at_face() { import -window root -crop "1x1+$((centre_x - 60))+$centre_y" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}'; }
# Play or Drop on the board: their face is light, where the board is black.
button_shows() { [[ "$(colour_at_face)" == \#[C-F]?[C-F]?[C-F]? ]]; }
# In play: no button on the board and no dialog over the main window.
in_play() { ! button_shows && [ "$(xdotool getactivewindow 2>/dev/null)" = "$win" ]; }

# One game: the capture when a puck is in play after a sweep. A lost puck is
# dropped again, twice at most (a third would end the game, and a score then
# asks for the player's name). A button or a dialog never goes away by
# itself, so one that is not there after the capture was not there in it.
one_game() {
    rm -rf "${XDG_CONFIG_HOME:?}"/*  # every game from empty settings: no best score yet
    game_start "$program"
    game_window
    # The board fills the client area below the menu bar and the score
    # panel; Play stands in its centre, and Drop where Play stood.
    read -r X Y _ _ < <(client_geometry "$win")
    board_x=$((X + 7)) board_y=$((Y + 19 + 27)) board_w=441 board_h=313
    centre_x=$((board_x + board_w / 2)) centre_y=$((board_y + board_h / 2))
    poll 10 button_shows || fail "no Play button at $centre_x,$centre_y"
    xdotool mousemove "$centre_x" "$centre_y" click 1
    sleep 0.3
    xdotool mousemove $((board_x + 120)) $((board_y + 40)) click 1
    sleep 0.2
    xdotool mousemove $((board_x + 330)) $((board_y + 60)) click 1
    for _ in 1 2 3; do
        sweep
        if in_play; then
            import -frame -window "$win" "$work/shot.png" || fail "import"
            in_play && return 0
        fi
        xdotool mousemove "$centre_x" "$centre_y" click 1
        sleep 0.2
    done
    return 1
}

desktop_start openbox
taken=""
for _ in 1 2 3 4 5; do
    one_game && { taken=1; break; }
    kill "$game" 2>/dev/null; wait "$game" 2>/dev/null; game=""
done
[ -n "$taken" ] || fail "five games and never a puck in play at the capture"
mkdir -p "$(dirname "$out")" && mv "$work/shot.png" "$out"
echo "screenshot: $out"
