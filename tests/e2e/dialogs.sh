#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The dialogs' title bars on a desktop. What each asks the window manager for
# (_MOTIF_WM_HINTS): the help window only to be moved (no close, minimise or
# maximise box), the About box to be moved and closed (no minimise or
# maximise box). A window manager may show buttons of its own anyway
# (openbox does); those must stay harmless: minimising the help window takes
# the main window with it, activating the main window brings both back with
# the help window still modal, and the window manager's close of the help
# window ends it as Close does (its place is saved). The About box's client
# area opens at its designed place on the screen.
#
#   dialogs.sh openbox|xfwm4 PROGRAM
set -uo pipefail
. "$(dirname "$0")/desktop.sh"
wm=$1 program=$2
desktop_start "$wm"
game_start "$program"
game_window

# MWM hints: flags, functions, decorations. Functions: 1 all, 2 resize,
# 4 move, 8 minimise, 16 maximise, 32 close; decorations: 32 minimise, 64 maximise.
hints() { xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.*= //p' | tr -d ' '; }
asks() {  # window function-bit -> whether the window asks for that function
    local flags functions
    IFS=, read -r flags functions _ < <(hints "$1")
    (( flags & 1 )) || return 0  # no functions named: all of them
    (( functions & 1 )) && return 0
    (( functions & $2 ))
}
shows() {  # window decoration-bit
    local flags _f decorations
    IFS=, read -r flags _f decorations _ < <(hints "$1")
    (( flags & 2 )) || return 0
    (( decorations & 1 )) && return 0
    (( decorations & $2 ))
}
opened() { dialog=$(visible_window "$1"); }
menu() {  # key of the Help menu's entry
    xdotool windowfocus --sync "$win" 2>/dev/null
    xdotool key --window "$win" alt+h
    sleep 0.2
    xdotool key "$1"
}

# The About box: moved and closed, never minimised or maximised.
menu a
poll 10 opened '^About' || fail "the About box did not open"
about=$dialog
# Its client area at its designed place on the screen (2340, 1935 twips),
# the window manager's frame around it.
about_placed() { read -r ax ay _ < <(client_geometry "$about"); [ "$ax $ay" = "156 129" ]; }
poll 5 about_placed || fail "the About box's client area is at $ax,$ay on the screen, not at 156,129"
asks "$about" 32 || fail "the About box asks for no close box: $(hints "$about")"
for bit in 8 16; do asks "$about" $bit && fail "the About box asks to be minimised or maximised: $(hints "$about")"; done
for bit in 32 64; do shows "$about" $bit && fail "the About box asks for a minimise or maximise button: $(hints "$about")"; done
window_close "$about"
gone() { ! visible_window "$1" >/dev/null; }
poll 10 gone '^About' || fail "the window manager's close did not close the About box"

# The help window: only moved (and sized, which its fixed size refuses).
menu Return
poll 10 opened '^Help$' || fail "the help window did not open"
help=$dialog
for bit in 8 16 32; do asks "$help" $bit && fail "the help window asks for a button ($bit): $(hints "$help")"; done

state() { xprop -id "$1" WM_STATE | sed -n 's/.*window state: //p'; }
is_state() { [ "$(state "$1")" = "$2" ]; }
modal() { xprop -id "$help" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL; }
# Its minimise (the window manager's, whatever the hints say) takes the main
# window along; activating the main window brings both back. A window
# manager that keeps to the hints (xfwm4) refuses to minimise it at all.
xdotool windowminimize "$help"
if [ "$wm" = openbox ]; then
    poll 10 is_state "$help" Iconic || fail "the help window did not minimise"
    poll 10 is_state "$win" Iconic || fail "the main window stayed while the help window was minimised"
    wmctrl -i -a "$win"
    poll 10 is_state "$win" Normal || fail "the main window did not come back"
    poll 10 is_state "$help" Normal || fail "the help window did not come back with the main window"
else
    sleep 0.5
    is_state "$help" Normal || fail "$wm minimised the help window that asks for no minimise"
fi
viewable() { xwininfo -id "$help" | grep -q IsViewable; }
poll 10 viewable || fail "the help window is not viewable after the main window came back"
modal || fail "the help window is no longer modal"
# The game does not take input meanwhile: the Help menu does not open again.
xdotool key --window "$win" alt+h
sleep 0.3
[ "$(xdotool search --onlyvisible --name '^Help$' | wc -l)" = 1 ] || fail "a second help window opened"

# The window manager's close ends it as Close does: its place is saved.
window_close "$help"
poll 10 gone '^Help$' || fail "the window manager's close did not close the help window"
saved() { grep -q '^\[Help\]' "$ini" 2>/dev/null; }
poll 10 saved || fail "the help window's place was not saved: $(cat "$ini" 2>/dev/null)"
echo "$wm: About's client area at 156,129, it asks for move and close only, Help for move only; Help's minimise harmless, its close saves as Close does"
