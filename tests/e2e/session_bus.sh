#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game and the desktop's session bus, started and closed as a player
# would on a desktop of its own:
#   absent: no bus anywhere (a console, ssh, a container). The game does
#           without one and leaves no bus daemon of its own behind.
#
#   session_bus.sh PROGRAM absent
set -uo pipefail
. "$(dirname "$0")/desktop.sh"
need xdotool
program=$1 mode=${2:-absent}
desktop_start openbox 1024x768

# The bus daemons started for this desktop's display, by whoever started them.
bus_daemons() {
    local pid
    for pid in $(pgrep -x dbus-daemon; pgrep -x dbus-launch); do
        grep -q '^[0-9]* ([^)]*) Z' "/proc/$pid/stat" 2>/dev/null && continue  # ended, not yet reaped
        tr '\0' '\n' < "/proc/$pid/environ" 2>/dev/null | grep -qx "DISPLAY=$DISPLAY" && echo "$pid"
    done
}

case $mode in
absent)
    unset DBUS_SESSION_BUS_ADDRESS
    for round in 1 2; do
        game_start "$program"
        game_window
        sleep 1
        window_close "$win"
        game_wait_end
        left=$(bus_daemons)
        [ -z "$left" ] || { kill $left 2>/dev/null; fail "round $round left a bus daemon behind: $left"; }
    done
    echo "without a session bus the game starts, closes and leaves no process behind"
    ;;
*) fail "no such mode: $mode" ;;
esac
