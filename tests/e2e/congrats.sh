#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A game played to its end with a new best score, on a desktop. While the
# Congrats dialog is open the windows behind it already show the game's end:
# the panel holds the final score (it does not change once the dialog is
# gone) and Play stands on the board. The dialog, frame and all, stands
# centred on the screen, and asks the window manager for no close, minimise
# or maximise box; a close the window manager offers anyway (openbox) stores
# the name as OK does.
#
#   congrats.sh openbox|xfwm4 PROGRAM
set -uo pipefail
. "$(dirname "$0")/desktop.sh"
need import convert compare python3
wm=$1 program=$2
desktop_start "$wm"
# Any score beats the stored best, so the game's end asks for a name.
mkdir -p "$(dirname "$ini")"
printf '[Pingolo]\nHighscore=-1\nHighscorer=Nobody\n' > "$ini"
game_start "$program"
game_window
read -r X Y W H < <(client_geometry "$win")

find_play() {  # -> play="x y w h" on the screen, from the shot named $1
    shot "$1"
    play=$(python3 "$E2E_DIR/picture.py" button "$work/$1.png" "$X" $((Y + H / 4)) "$W" $((H / 2)) 2>/dev/null)
}
poll 10 find_play start || fail "no Play button on the board"
read -r px py pw ph <<< "$play"
cx=$((px + pw / 2)) cy=$((py + ph / 2))
xdotool mousemove "$cx" "$cy" click 1

# The player: the pointer rests low on the board; Drop is clicked whenever
# it shows. Pucks are lost to the arses soon enough.
ended() { congrats=$(visible_window '^Congrats'); }
for _ in $(seq 600); do
    ended && break
    xdotool mousemove $((cx - 120)) $((py + 100))
    find_play drop 2>/dev/null && xdotool mousemove "$cx" "$cy" click 1
    sleep 0.2
done
ended || fail "the game did not end within two minutes"

# The dialog, frame and all, centred on the 1024 x 768 screen (twice the
# offsets: an odd size may lie half a pixel either way).
centred() {
    read -r fx fy fw fh < <(outer_geometry "$congrats")
    local dx=$((2 * fx + fw - 1024)) dy=$((2 * fy + fh - 768))
    [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ]
}
poll 5 centred || fail "Congrats' outer frame ($fx,$fy ${fw}x$fh) is not centred on the screen"

# MWM functions: 8 minimise, 16 maximise, 32 close.
IFS=, read -r flags functions _ < <(xprop -id "$congrats" _MOTIF_WM_HINTS | sed -n 's/.*= //p' | tr -d ' ')
(( flags & 1 )) && ! (( functions & (1 | 8 | 16 | 32) )) ||
    fail "Congrats asks for buttons: $(xprop -id "$congrats" _MOTIF_WM_HINTS)"

# Behind the dialog: Play on the board, and the panel as it stays.
sleep 0.3
find_play during || fail "Play is not on the board while Congrats is open"
panel=420x22+"$X"+$((Y + 21))  # the panel's labels, below the menu bar, above the board
convert "$work/during.png" -crop "$panel" +repage "$work/panel-during.png"
if [ "$wm" = openbox ]; then
    window_close "$congrats"
else
    key_closing "$congrats" Return
fi
gone() { ! visible_window '^Congrats' > /dev/null; }
poll 10 gone || fail "Congrats did not close"
sleep 1.5  # a few of the attract state's ticks, which write the panel
shot after
convert "$work/after.png" -crop "$panel" +repage "$work/panel-after.png"
changed=$(compare -metric AE "$work/panel-during.png" "$work/panel-after.png" null: 2>&1)
[ "${changed%% *}" = 0 ] || fail "the panel changed after Congrats closed ($changed pixels): it showed an old score behind it"
stored() { grep -q '^Highscorer=$' "$ini" && ! grep -q '^Highscore=-1$' "$ini"; }
poll 10 stored || fail "the name was not stored as OK stores it: $(cat "$ini")"
echo "$wm: Congrats centred, frame and all; the panel and Play behind it as they stay; no buttons asked for; $([ "$wm" = openbox ] && echo "the window manager's close" || echo Enter) stored the score"
