#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The running game is known by its launcher on X11: the main window's
# WM_CLASS names the desktop entry's id as its instance and the entry's
# StartupWMClass as its class, and so does a dialog opened later (the About
# box). A desktop ties a window to its entry, and shows the entry's icon
# for it in the dock and the task switcher, by either of these.
#
#   launcher.sh PROGRAM DESKTOP-FILE
set -uo pipefail
. "$(dirname "$0")/desktop.sh"
program=$1 entry=$2
id=$(basename "$entry" .desktop)
class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$class" ] || fail "$entry has no StartupWMClass"
desktop_start openbox
game_start "$program"
game_window

wm_class() { xprop -id "$1" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = //p'; }
wanted="\"$id\", \"$class\""
echo "main window: WM_CLASS = $(wm_class "$win")"
[ "$(wm_class "$win")" = "$wanted" ] || fail "the main window's WM_CLASS is $(wm_class "$win"), not $wanted"

xdotool windowfocus --sync "$win" 2>/dev/null
xdotool key --window "$win" alt+h
sleep 0.2
xdotool key a
opened() { about=$(visible_window '^About'); }
poll 10 opened || fail "the About box did not open"
echo "About box: WM_CLASS = $(wm_class "$about")"
[ "$(wm_class "$about")" = "$wanted" ] || fail "the About box's WM_CLASS is $(wm_class "$about"), not $wanted"
echo "X11: the main window and the About box are $wanted, as $(basename "$entry") says"
