#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The core in WebAssembly: the core and the replay tool built with Debian's
# emscripten, every recording of tests/replays replayed under node and held
# byte for byte against its expected output (a bad one must be refused as
# here), and random games recorded on this machine replayed there as here.
#
#   tests/wasm/run.sh BUILD_DIR   (BUILD_DIR: this machine's build)
#   GAMES=N: how many random games (40)
set -euo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
native=$(cd "$1" && pwd)
dir=$native/wasm
# emcc's own steps run on node and find their modules there; the loader of
# emscripten 3.1.6 wants node's fetch off.
export NODE_PATH=/usr/share/nodejs
node=(node --no-experimental-fetch)
emcmake cmake -S "$src" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZONKBALL_CORE_ONLY=ON -DZONKBALL_TESTS=OFF \
    > "$dir.configure.log" 2>&1 || { tail -20 "$dir.configure.log"; exit 1; }
cmake --build "$dir" -j "$(nproc 2>/dev/null || echo 2)" > "$dir.build.log" 2>&1 || { tail -20 "$dir.build.log"; exit 1; }
tool=$dir/tools/replay/zonkball-replay.js

status=0
for expected in "$src"/tests/replays/*.expected; do
    recording=${expected%.expected}.jsonl
    if "${node[@]}" "$tool" "$recording" | cmp -s - "$expected"; then
        echo "$(basename "$recording"): as expected"
    else
        echo "$(basename "$recording"): otherwise than expected"
        status=1
    fi
done
for bad in malformed nul_byte; do
    code=0
    message=$("${node[@]}" "$tool" "$src/tests/replays/$bad.jsonl" 2>&1 >/dev/null) || code=$?
    here=$("$native/tools/replay/zonkball-replay" "$src/tests/replays/$bad.jsonl" 2>&1 >/dev/null || true)
    if [ $code = 2 ] && [ "$message" = "$here" ]; then
        echo "$bad.jsonl: refused as here"
    else
        echo "$bad.jsonl: exit $code, \"$message\"; here: \"$here\""
        status=1
    fi
done

. "$src/tests/arch/random_games.sh"
record_games "$native" "$dir/games"
same_replays WebAssembly "$dir/games" "${node[@]}" "$tool" || status=1
wasm=${tool%.js}.wasm
echo "sizes: $(stat -c %s "$wasm") bytes of .wasm ($(gzip -9c "$wasm" | wc -c) gzipped), $(stat -c %s "$tool") of .js ($(gzip -9c "$tool" | wc -c) gzipped)"
exit $status
