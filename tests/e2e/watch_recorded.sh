#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A game played as a player would, on a private X server with openbox and
# driven with xdotool, is kept in the data folder; zonkball-replay ends it
# at the score the game ended with; and `zonkball --watch` plays it again in
# the window, ending on the very same score panel, without making it a best
# of the watching run.
#
#   watch_recorded.sh BUILD_DIR
set -uo pipefail
build=$(realpath "$1")
. "$(dirname "$0")/desktop.sh"
need openbox xdotool wmctrl xwininfo import compare
desktop_start openbox

start() {  # [options...]: the game, its main window in $window, where it stands in X Y
    (cd "$work/empty" && exec env QT_QPA_PLATFORM=xcb "$build/zonkball" "$@") >> "$work/game.log" 2>&1 &
    game=$!
    game_window
    window=$win
    sleep 0.5
    read -r X Y < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }')
}
stop() {
    wmctrl -i -c "$window"
    game_wait_end
}
caption() { xdotool getwindowname "$window"; }
# The score panel: the band under the menu bar, above the board.
panel() { import -window root -crop 440x22+$((X + 8))+$((Y + 22)) +repage "$work/$1.png"; }

# ---- The game, played -------------------------------------------------------------
start
board_x=$((X + 7)) board_y=$((Y + 19 + 27)) board_w=441 board_h=313
centre() { xdotool mousemove $((board_x + board_w / 2)) $((board_y + board_h / 2)) click 1; }
centre  # Play
# The paddle waits in a corner until the arses have taken the three pucks;
# now and then a click at the centre, where Drop shows after each lost puck
# (elsewhere on the board it drops a mine: not too often).
entry=""
for i in $(seq 800); do
    xdotool mousemove $((board_x + 20)) $((board_y + board_h - 10))
    sleep 0.3
    entry=$(xdotool search --onlyvisible --name '^Congrats!$' 2>/dev/null | head -1)
    [ -n "$entry" ] && break
    [ $((i % 4)) = 0 ] && centre
done
[ -n "$entry" ] || fail "the game did not end in four minutes"
xdotool windowfocus --sync "$entry" 2>/dev/null
xdotool key --window "$entry" ctrl+a
xdotool type --window "$entry" Watcher
key_closing "$entry" Return
for _ in $(seq 40); do case "$(caption)" in *"by Watcher - "*) break ;; esac; sleep 0.1; done
best=$(caption)
score=${best##* - }
case "$best" in *"by Watcher - "*) ;; *) fail "the caption after the game: $best" ;; esac
sleep 0.3
panel played
stop

games=$XDG_DATA_HOME/Zonkball/games
recorded=$(ls "$games"/*.jsonl 2>/dev/null | tail -1)
[ -n "$recorded" ] || fail "no game recorded in $games"
replayed=$("$build/tools/replay/zonkball-replay" "$recorded" | tail -1)
# The best is the score the game was over with; once the game over is
# announced nothing scores any more, so the replay's last tick ends at it.
[[ $replayed =~ ^\{\"Score\":([0-9]+),\"Highscore\":([0-9]+), ]] ||
    fail "zonkball-replay ends at ${replayed:0:40}"
[ "${BASH_REMATCH[2]}" = "$score" ] && [ "${BASH_REMATCH[1]}" = "$score" ] ||
    fail "zonkball-replay ends at ${replayed:0:40}, not at the best $score"

# ---- The game, watched ----------------------------------------------------------
ticks=$(grep -c '"ev":"tick"' "$recorded")
start --watch "$recorded"
case "$(caption)" in "Watching the game of "[0-9]*) ;; *) fail "the watching window's caption: $(caption)" ;; esac
same=""
for _ in $(seq $((ticks / 32 + 40))); do
    sleep 0.5
    panel watched
    difference=$(compare -metric AE "$work/played.png" "$work/watched.png" null: 2>&1 || true)
    [ "${difference%% *}" = "0" ] && { same=yes; break; }
done
[ -n "$same" ] || fail "the watched game did not end on the played game's score panel"
# The watching over, the caption is the best's again, unchanged.
for _ in $(seq 40); do [ "$(caption)" = "$best" ] && break; sleep 0.1; done
[ "$(caption)" = "$best" ] || fail "after the watching the caption is $(caption), not $best"
stop
grep -q "^Highscorer=Watcher" "$ini" || fail "the best's holder was not kept"
echo "PASS: played to $score in $ticks ticks; watched to the same panel"
