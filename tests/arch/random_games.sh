# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by tests/arch/run.sh and tests/wasm/run.sh: random games recorded
# on this machine, with what they replay to here, and their comparison with
# another machine's replay tool.

# record_games NATIVE_BUILD FOLDER: GAMES (40) random games into FOLDER, and
# each one's replay here next to it (game-N.here).
record_games() {
    local native=$1 folder=$2 game
    rm -rf "$folder"
    mkdir -p "$folder"
    "$native/tests/zonkball-random-games" "${GAMES:-40}" "$folder" > /dev/null
    for game in "$folder"/*.jsonl; do "$native/tools/replay/zonkball-replay" "$game" > "${game%.jsonl}.here"; done
}

# same_replays NAME FOLDER COMMAND...: each game of FOLDER replayed by
# COMMAND GAME, held against its replay here; false when one differs.
same_replays() {
    local name=$1 folder=$2 game same=0 differ=0
    shift 2
    for game in "$folder"/*.jsonl; do
        if "$@" "$game" | cmp -s - "${game%.jsonl}.here"; then
            same=$((same + 1))
        else
            differ=$((differ + 1))
            echo "$name: $(basename "$game") replays otherwise than here"
        fi
    done
    echo "$name: $same random games replay as here, $differ otherwise"
    [ $differ = 0 ]
}
