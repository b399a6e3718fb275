#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Ctrl+Q pressed on a desktop (openbox, the keys through the X server) while
# one of the game's windows is in front during play: the help window, the
# New Game question, Best Scores, the About box. Each time the game ends
# (with 0, within 10 s), its settings are saved and the game in progress is
# kept: its recording replays in zonkball-replay.
#
#   quit_keeps.sh BUILD_DIR
set -uo pipefail
build=$(realpath "$1")
. "$(dirname "$0")/desktop.sh"
need openbox xdotool wmctrl xwininfo import python3
desktop_start openbox

value() { awk -F= -v section="[$1]" -v key="$2" '/^\[/ { in_section = ($0 == section) } in_section && $1 == key { print substr($0, length(key) + 2) }' "$ini"; }

# name|keys that open it|its title
cases=(
    "the help window|F1|^Help$"
    "the New Game question|ctrl+n|^Zonkball$"
    "Best Scores|alt+g b|^Best Scores$"
    "the About box|alt+h a|^About"
)
for c in "${cases[@]}"; do
    IFS='|' read -r what keys title <<< "$c"
    rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
    game_start "$build/zonkball"
    game_window
    read -r X Y W H < <(client_geometry "$win")
    find_play() { shot board; play=$(python3 "$E2E_DIR/picture.py" button "$work/board.png" "$X" $((Y + H / 4)) "$W" $((H / 2)) 2>/dev/null); }
    poll 10 find_play || fail "$what: no Play button"
    read -r px py pw ph <<< "$play"
    # Play, until the game is under way (the button gone).
    start_playing() {
        for _ in $(seq 20); do
            xdotool mousemove $((px + pw / 2)) $((py + 4)) click 1
            sleep 0.3
            find_play || break
        done
        xdotool mousemove $((px + pw / 2)) $((py + ph + 60))
    }
    dialog=""
    opened() { dialog=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | grep -vx "$win" | head -n 1 | grep .); }
    # A busy machine can be slow to open a menu before its key comes, or to
    # start the game (New Game asks only while one is under way): the game
    # is started again if it is not, and the keys tried again (Esc closes a
    # menu left open).
    for attempt in 1 2 3; do
        find_play && start_playing
        xdotool windowactivate --sync "$win" 2>/dev/null
        for key in $keys; do xdotool key --clearmodifiers "$key"; sleep 0.4; done
        poll 5 opened && break
        xdotool key Escape; sleep 0.2
    done
    [ -n "$dialog" ] || fail "$what did not open"
    xdotool windowactivate --sync "$dialog" 2>/dev/null
    xdotool key --clearmodifiers ctrl+q
    ended=""
    for _ in $(seq 500); do kill -0 "$game" 2>/dev/null || { ended=1; break; }; sleep 0.02; done
    [ -n "$ended" ] || fail "$what: Ctrl+Q did not end the game within 10 s"
    wait "$game"; rc=$?; game=""
    [ "$rc" = 0 ] || fail "$what: the game ended with $rc"
    for key in MDI:Width MDI:Windowstate Pingolo:Width Pingolo:Highscore; do
        [ -n "$(value "${key%%:*}" "${key#*:}")" ] || fail "$what: ${key/:/\/} not saved: $(cat "$ini" 2>/dev/null)"
    done
    recorded=$(ls "$XDG_DATA_HOME"/Zonkball/games/*.jsonl 2>/dev/null | tail -n 1)
    [ -n "$recorded" ] || fail "$what: the game in progress was not kept"
    "$build/tools/replay/zonkball-replay" "$recorded" > /dev/null || fail "$what: its recording does not replay"
    echo "$what: Ctrl+Q ended the game; settings saved, the game kept"
done
