#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built game on Qt's offscreen platform, with a settings folder of its
# own, ended as a desktop ends it; then its settings file is read.
#
#   close_and_keep.sh GAME signals     SIGTERM, SIGHUP and SIGINT each close the
#                                      game as its window's close does: the
#                                      settings are saved and it exits with 0
#   close_and_keep.sh GAME two-copies  two copies on one settings file, closed
#                                      in either order, keep the better best
#   close_and_keep.sh GAME watching    SIGTERM, SIGHUP and SIGINT while
#                                      `--watch` opens a recording (a 64 MiB
#                                      header, seconds of parsing) and while
#                                      it plays one (a long run of moves with
#                                      no tick): the game ends within 1 s with
#                                      0, its settings saved
#   close_and_keep.sh GAME closed-pipe the game's output into a pipe nobody
#                                      reads any more, a FIFO as its settings
#                                      file (a line on stderr at start): it
#                                      plays on and ends with 0 on SIGTERM
set -uo pipefail
game=$1 mode=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/zonkball-close.XXXXXX")
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
ini=$XDG_CONFIG_HOME/Zonkball/Zonkball.ini

# The waits are generous: a sanitizer build on a busy two-core machine
# starts and closes several times slower than a release build alone.
ready_seconds=60 end_seconds=30
program=$(readlink -f "$game")

# Starts a copy; `started` is its PID once it handles SIGTERM (its window is
# up). Until the shell's child has become the game, what /proc shows is the
# shell's own handlers: the game's are read only once it runs the game.
launcher=()  # what runs the game, if anything
arguments=()  # the game's own
start() {
    "${launcher[@]}" "$game" "${arguments[@]}" > "$work/game-$1.log" 2>&1 &
    started=$!
    pids+=("$started")
    local mask deadline=$((SECONDS + ready_seconds))
    while ((SECONDS < deadline)); do
        if [ "$(readlink "/proc/$started/exe" 2>/dev/null)" = "$program" ]; then
            mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$started/status" 2>/dev/null)
            [ -n "$mask" ] && (( (16#$mask >> 14) & 1 )) && return 0  # the bit of signal 15, SIGTERM
        fi
        kill -0 "$started" 2>/dev/null || fail "copy $1 ended at start: $(cat "$work/game-$1.log")"
        sleep 0.05
    done
    fail "copy $1 never got ready in ${ready_seconds} s"
}
# Sends the signal and waits (at most end_seconds) for the copy to end; it
# must end with 0.
end() {
    kill "-$2" "$1" || fail "cannot signal $1"
    local rc _
    for _ in $(seq $((end_seconds * 50))); do kill -0 "$1" 2>/dev/null || break; sleep 0.02; done
    kill -0 "$1" 2>/dev/null && fail "the game did not end on SIG$2 in ${end_seconds} s"
    wait "$1"; rc=$?
    [ "$rc" = 0 ] || fail "the game ended with $rc on SIG$2"
}
value() { awk -F= -v section="[$1]" -v key="$2" '/^\[/ { in_section = ($0 == section) } in_section && $1 == key { print substr($0, length(key) + 2) }' "$ini"; }

case $mode in
signals)
    for signal in TERM HUP INT; do
        rm -rf "$XDG_CONFIG_HOME"
        start "$signal"
        end "$started" "$signal"
        [ -f "$ini" ] || fail "SIG$signal: no settings file"
        for key in MDI:Top MDI:Width MDI:Windowstate Pingolo:Width Pingolo:Highscore Pingolo:Highscorer; do
            [ -n "$(value "${key%%:*}" "${key#*:}")" ] || fail "SIG$signal: ${key/:/\/} not saved: $(cat "$ini")"
        done
        echo "SIG$signal: closed, settings saved"
    done
    ;;
two-copies)
    for order in first-then-second second-then-first; do
        rm -rf "$XDG_CONFIG_HOME"
        start B; b=$started
        # Meanwhile the other copy has a new best, saved at once (a new file
        # renamed over the old, as the game saves); it reads it as it starts.
        mkdir -p "$(dirname "$ini")"
        printf '[Pingolo]\nHighscore=44650\nHighscorer=Winner\n' > "$ini.new" && mv "$ini.new" "$ini"
        start A; a=$started
        if [ "$order" = first-then-second ]; then end "$a" TERM; end "$b" TERM; else end "$b" TERM; end "$a" TERM; fi
        [ "$(value Pingolo Highscore)" = 44650 ] && [ "$(value Pingolo Highscorer)" = Winner ] ||
            fail "$order: the best is lost: $(cat "$ini")"
        [ -n "$(value MDI Width)" ] || fail "$order: the placements are not saved: $(cat "$ini")"
        echo "$order: 44650 by Winner kept"
    done
    ;;
watching)
    # Made and synced to the disk first, so that the game's own save at its
    # close does not wait behind them.
    python3 - "$work" <<'PY'
import sys
work = sys.argv[1]
with open(work + "/big-header.jsonl", "w") as f:  # 32 million draws on the header's line
    f.write('{"rnd":[' + "0," * 32_000_000 + '0]}\n{"ev":"tick"}\n')
with open(work + "/moves.jsonl", "w") as f:  # some ten seconds of moves with no tick between
    f.write('{"seed":40}\n' + '{"ev":"move","x":20,"y":560}\n' * 5_000_000)
PY
    sync "$work/big-header.jsonl" "$work/moves.jsonl"
    for signal in TERM HUP INT; do
        for state in opening playing; do
            rm -rf "$XDG_CONFIG_HOME"
            if [ $state = opening ]; then arguments=(--watch "$work/big-header.jsonl"); else arguments=(--watch "$work/moves.jsonl"); fi
            start "$state-$signal"
            [ $state = playing ] && sleep 1  # the moves are being played by now
            sent=$(date +%s%N)
            end_seconds=1 end "$started" "$signal"
            [ -n "$(value MDI Width)" ] || fail "SIG$signal while $state: the settings are not saved: $(cat "$ini")"
            echo "SIG$signal while $state: ended in $(( ($(date +%s%N) - sent) / 1000000 )) ms, settings saved"
        done
    done
    ;;
closed-pipe)
    rm -rf "$XDG_CONFIG_HOME"
    mkdir -p "$(dirname "$ini")" && mkfifo "$ini"
    # Standard output and error on a pipe whose reading end is closed
    # before the game runs: its first message meets a closed pipe. (Python
    # ignores SIGPIPE, which the game would inherit: it gets the default.)
    launcher=(python3 -c 'import os, signal, sys
signal.signal(signal.SIGPIPE, signal.SIG_DFL)
r, w = os.pipe()
os.close(r)
os.dup2(w, 1); os.dup2(w, 2); os.close(w)
os.execvp(sys.argv[1], sys.argv[1:])')
    start pipe
    sleep 1  # its messages are written by now; a broken pipe would have ended it
    kill -0 "$started" 2>/dev/null || { wait "$started"; fail "the game ended with $? writing to a closed pipe"; }
    end "$started" TERM
    [ -p "$ini" ] || fail "the FIFO was not left as it was"
    echo "closed pipe: the game played on and closed with 0"
    ;;
*) fail "unknown mode $mode" ;;
esac
