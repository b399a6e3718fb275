#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on Wayland: a headless Weston of our own, the game on Qt's
# Wayland platform. It shows its board (Play on it, the score on the panel),
# closes cleanly (as a desktop ends it, with SIGTERM: there is no pointer to
# click its close box with), writes its settings, and a second run keeps
# them as they were: the size restored, the position (the compositor's, which
# the game is never told) left as stored. Its window's app_id (as the
# client's own WAYLAND_DEBUG log shows it sent) is the desktop entry's id, so
# that the compositor ties the window to its launcher.
#
#   wayland.sh PROGRAM DESKTOP-FILE
set -uo pipefail
. "$(dirname "$0")/desktop.sh"
need weston weston-screenshooter convert python3
program=$1 entry=$2
socket=zonkball-$$
unset DISPLAY
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --socket="$socket" \
    --idle-time=0 --debug > "$work/weston.log" 2>&1 &
wmpid=$!
ready() { [ -S "$XDG_RUNTIME_DIR/$socket" ]; }
poll 20 ready || fail "weston did not start: $(tail -n 5 "$work/weston.log")"
export WAYLAND_DISPLAY=$socket
game_platform=wayland
mkdir -p "$work/shots"

for run in 1 2; do
    # The first run logs the protocol: the app_id it sends.
    if [ $run = 1 ]; then game_start "$program" WAYLAND_DEBUG=client; else game_start "$program"; fi
    # The whole screen, as the compositor draws it.
    board_shown() {
        kill -0 "$game" 2>/dev/null || fail "run $run: the game ended at start"
        rm -f "$work/shots/"*.png
        (cd "$work/shots" && weston-screenshooter) > /dev/null 2>&1 || return 1
        local shot; shot=$(ls "$work/shots/"*.png 2>/dev/null | head -n 1)
        [ -n "$shot" ] && cp "$shot" "$work/screen.png" || return 1
        python3 "$E2E_DIR/picture.py" button "$work/screen.png" 0 200 1024 568 > /dev/null 2>&1 &&
            [ "$(python3 "$E2E_DIR/picture.py" count "$work/screen.png" 0 0 1024 768 0 255 0 60)" -gt 3 ]
    }
    poll 30 board_shown || fail "run $run: no board with Play and the panel's score on the screen"
    kill -TERM "$game"
    for _ in $(seq 500); do kill -0 "$game" 2>/dev/null || break; sleep 0.02; done
    kill -0 "$game" 2>/dev/null && fail "run $run: the game did not end on SIGTERM"
    wait "$game"; rc=$?; game=""
    [ $rc = 0 ] || fail "run $run: the game ended with $rc"
    grep -q '^\[MDI\]' "$ini" && grep -q '^\[Pingolo\]' "$ini" || fail "run $run: no settings written"
    if [ $run = 1 ]; then
        app_ids=$(grep -o 'xdg_toplevel@[0-9]*\.set_app_id("[^"]*")' "$work/game.log" | sed 's/.*set_app_id("\(.*\)")/\1/' | sort -u)
        echo "app_id: $(grep -o 'xdg_toplevel@[0-9]*\.set_app_id("[^"]*")' "$work/game.log" | head -n 1)"
        [ "$app_ids" = "$(basename "$entry" .desktop)" ] ||
            fail "the windows' app_id is '$(echo $app_ids)', not $(basename "$entry" .desktop)"
        value() { sed -n "/^\[MDI\]/,/^\[/s/^$1=//p" "$ini"; }
        [ "$(value Width) $(value Height) $(value Left) $(value Top)" = "7000 6000 300 300" ] ||
            fail "a first run stored $(value Width) x $(value Height) at $(value Left), $(value Top), not 7000 x 6000 at 300, 300"
        cp "$ini" "$work/first.ini"
    else
        cmp -s "$work/first.ini" "$ini" || fail "the second run changed the settings: $(diff "$work/first.ini" "$ini" | tr '\n' ' ')"
    fi
done
echo "Wayland: the board shown, closed cleanly twice, the settings written and kept"
