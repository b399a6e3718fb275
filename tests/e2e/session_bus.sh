#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game and the desktop's session bus, started and closed as a player
# would on a desktop of its own:
#   absent:       no bus anywhere (a console, ssh, a container). The game
#                 does without one and leaves no bus daemon of its own behind.
#   live-bus:     a real bus daemon of this desktop's own: the game connects
#                 to it and says nothing about it.
#   live-sound:   a real sound server of the check's own (a null sink): the
#                 game plays through it and says nothing about it.
#   wedged-bus:   the bus is a socket that takes every connection and never
#                 answers. The window shows and plays, the game says once
#                 that it goes without the bus, SIGTERM ends it at once and
#                 the settings are saved.
#   wedged-sound: the same with the sound server (PULSE_SERVER): the game
#                 plays silent, says so once, and ends at once.
#
#   session_bus.sh PROGRAM absent|live-bus|live-sound|wedged-bus|wedged-sound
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

# The hung service's socket at `path`, listening until the check ends.
wedge_start() {  # path
    python3 "$E2E_DIR/wedged_socket.py" "$1" 600 > "$work/wedge.out" 2>&1 &
    buspid=$!  # ended with the desktop
    poll 10 grep -q listening "$work/wedge.out" || fail "the hung service's socket did not listen"
}

# The lines of the game's standard error matching a pattern, counted.
said() { grep -c -- "$1" "$work/game.log"; }

# Presses Play (Return) and plays two seconds (the board ticks 64 times a
# second in play; the tick log says how many came), then ends the game with
# SIGTERM: it must be gone within 3 s with exit code 0, its settings saved.
play_then_terminate() {
    xdotool windowfocus --sync "$win" 2>/dev/null
    xdotool key Return
    sleep 2
    kill -TERM "$game"
    local _ rc
    for _ in $(seq 150); do kill -0 "$game" 2>/dev/null || break; sleep 0.02; done
    kill -0 "$game" 2>/dev/null && fail "the game did not end within 3 s of SIGTERM"
    wait "$game"; rc=$?; game=""
    [ "$rc" = 0 ] || fail "the game ended with $rc on SIGTERM"
    grep -q '^Width=' "$ini" 2>/dev/null || fail "the settings were not saved: $(cat "$ini" 2>/dev/null)"
    local ticks; ticks=$(wc -l < "$work/ticks")
    # Two seconds are 128 ticks; a busy machine may lose a good few.
    [ "$ticks" -ge 64 ] || fail "the game played $ticks ticks in the 2 s after its window showed"
    echo "played $ticks ticks in 2 s, ended on SIGTERM, settings saved"
}

case $mode in
live-bus)
    command -v dbus-daemon >/dev/null && command -v dbus-send >/dev/null || { echo "SKIP: no dbus-daemon"; exit 77; }
    dbus-daemon --session --nofork --print-address=4 4> "$work/bus.address" > "$work/bus.log" 2>&1 &
    buspid=$!
    poll 10 test -s "$work/bus.address" || fail "the bus daemon gave no address"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus.address")
    export DBUS_SESSION_BUS_ADDRESS
    game_start "$program"
    game_window
    # Each connection on the bus, by the process that holds it.
    holds_connection() {
        local name
        for name in $(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
                          org.freedesktop.DBus.ListNames | grep -o '":[0-9.]*"' | tr -d '"'); do
            dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
                org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null |
                awk '/uint32/ { print $2 }'
        done | grep -qx "$game"
    }
    poll 10 holds_connection || fail "the game holds no connection on the live bus"
    [ "$(said 'does not answer')" = 0 ] || fail "the game said the live bus does not answer"
    window_close "$win"
    game_wait_end
    echo "with a live bus the game connects to it and says nothing of it"
    ;;
live-sound)
    command -v pulseaudio >/dev/null && command -v pactl >/dev/null || { echo "SKIP: no pulseaudio"; exit 77; }
    . "$E2E_DIR/nullsink.sh"
    nullsink_start "$work/pulse" livesink || { echo "SKIP: the sound server did not start"; exit 77; }
    buspid=$nullsink_pid  # ended with the desktop
    export DBUS_SESSION_BUS_ADDRESS=disabled:
    game_start "$program"
    game_window
    plays_through_server() { pactl list clients 2>/dev/null | grep -q "application.process.id = \"$game\""; }
    poll 10 plays_through_server || fail "the game is no client of the live sound server"
    [ "$(said 'does not answer')" = 0 ] || fail "the game said the live sound server does not answer"
    window_close "$win"
    game_wait_end
    echo "with a live sound server the game plays through it and says nothing of it"
    ;;
wedged-bus | wedged-sound)
    wedge_start "$work/hung-service"
    if [ "$mode" = wedged-bus ]; then
        export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/hung-service" what="session bus"
        export PULSE_SERVER="unix:$work/no-sound-server"  # nobody there: libpulse gives up at once
    else
        export DBUS_SESSION_BUS_ADDRESS=disabled: PULSE_SERVER="unix:$work/hung-service" what="sound server"
    fi
    game_start "$program" ZONKBALL_TICK_LOG="$work/ticks"
    game_window
    play_then_terminate
    [ "$(said "$what.*does not answer")" = 1 ] || fail "the game did not say once that the $what does not answer"
    [ "$(said 'does not answer')" = 1 ] || fail "the game said more than that one line"
    echo "with a hung $what the game shows, plays and ends at once"
    ;;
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
