#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The board's layout follows the main window's outer frame, from the first
# show on: Play stands where the outer size puts it (the board 380 twips
# narrower than the frame, at 100 twips from the client area's left, its
# drawing surface inside a 3-px dialog border that shows round it), and it
# stands there still after the window was minimised and restored. Return
# then presses it.
#
#   layout.sh openbox|xfwm4 PROGRAM
set -uo pipefail
. "$(dirname "$0")/desktop.sh"
need import convert python3
wm=$1 program=$2
desktop_start "$wm"
game_start "$program"
game_window

find_play() {  # -> play="x y w h" in the client area, once it is drawn
    local x y w h
    read -r x y w h < <(client_geometry "$win")
    shot play
    play=$(python3 "$E2E_DIR/picture.py" button "$work/play.png" "$x" $((y + 40)) "$w" $((h - 40)) 2>/dev/null) || return 1
    set -- $play
    play="$(($1 - x)) $(($2 - y)) $3 $4"
}
settled() { [ "$(outer_geometry "$win")" = "20 20 467 400" ]; }
poll 10 settled || fail "the window did not take its first-run frame: $(outer_geometry "$win")"
poll 10 find_play || fail "no Play button on the board"
first=$play
# The first-run frame is 7000 twips wide: the board 6620 twips (441 px) wide
# at 100 twips (7 px), its drawing surface 435 px wide inside the 3-px dialog
# border, so the 145-px button centred on it has its face 7 + 3 + 145 + 1 px in.
[ "${first%% *}" = 156 ] || fail "Play's face starts ${first%% *} px into the client area, not 156: laid out from the wrong size"

# The board's dialog border, 3 px each side of its 441 x 313 px place, whose
# drawing surface (435 x 307 px) Play is centred on: light grey and white
# outside on the top and left, dark grey and grey on the bottom and right,
# then the face's light grey. Nothing the game draws reaches it.
read -r fx fy _ _ <<< "$first"
bx=$((fx - 1 - (435 - 145) / 2 - 3)) by=$((fy - 1 - (307 - 41) / 2 - 3))
read -r X Y _ _ < <(client_geometry "$win")
at() { echo "$((X + bx + $1)),$((Y + by + $2))"; }
border=$(python3 "$E2E_DIR/picture.py" colours "$work/play.png" \
    "$(at 0 150)" "$(at 1 150)" "$(at 2 150)" "$(at 200 0)" "$(at 200 1)" "$(at 200 2)" \
    "$(at 440 150)" "$(at 439 150)" "$(at 438 150)" "$(at 200 312)" "$(at 200 311)" "$(at 200 310)" | tr '\n' ' ')
want="#c0c0c0 #ffffff #c0c0c0 #c0c0c0 #ffffff #c0c0c0 #404040 #808080 #c0c0c0 #404040 #808080 #c0c0c0 "
[ "$border" = "$want" ] || fail "the board's border at ($bx,$by) in the client area: left, top, right, bottom: $border, not $want"

is_state() { xprop -id "$win" WM_STATE | grep -q "window state: $1"; }
xdotool windowminimize "$win"
poll 10 is_state Iconic || fail "the window did not minimise"
wmctrl -i -a "$win"
poll 10 is_state Normal || fail "the window did not come back"
same_place() { find_play && [ "$play" = "$first" ]; }
poll 5 same_place || fail "after a minimise Play moved from ($first) to ($play)"

# Return, typed as a player types it into the window that has the focus,
# presses Play: the game starts and the button goes.
xdotool windowfocus --sync "$win" 2>/dev/null
xdotool key Return
started() { ! find_play; }
poll 5 started || fail "Return did not press Play ($play)"
echo "$wm: Play at ($first) in the client area on the first show and after a minimise; Return pressed it"
