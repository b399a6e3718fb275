#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The core on Debian's other release architectures: built with Debian's
# cross compilers (the core, the replay tool and the core's tests, no Qt),
# its tests and every recording in tests/replays run under qemu-user, and
# random games recorded on this machine replayed there byte for byte as
# they replay here.
#
#   tests/arch/run.sh BUILD_DIR [ARCH...]   (BUILD_DIR: this machine's build)
#   GAMES=N: how many random games (40)
set -euo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
native=$(cd "$1" && pwd)
shift
archs=${*:-arm64 armhf i386 s390x ppc64el}
declare -A triple=([arm64]=aarch64-linux-gnu [armhf]=arm-linux-gnueabihf [i386]=i686-linux-gnu
    [s390x]=s390x-linux-gnu [ppc64el]=powerpc64le-linux-gnu)
declare -A emulator=([arm64]=aarch64 [armhf]=arm [i386]=i386 [s390x]=s390x [ppc64el]=ppc64le)
jobs=$(nproc 2>/dev/null || echo 2)
. "$src/tests/arch/random_games.sh"

games=$native/arch/games
record_games "$native" "$games"

status=0
for arch in $archs; do
    t=${triple[$arch]}
    qemu=qemu-${emulator[$arch]}-static
    dir=$native/arch/$arch
    echo "== $arch ($t)"
    started=$SECONDS
    cmake -S "$src" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZONKBALL_CORE_ONLY=ON -DZONKBALL_BENCH=OFF \
        -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR="${t%%-*}" \
        -DCMAKE_C_COMPILER="$t-gcc" -DCMAKE_CXX_COMPILER="$t-g++" \
        "-DCMAKE_CROSSCOMPILING_EMULATOR=$qemu;-L;/usr/$t" > "$dir.configure.log"
    cmake --build "$dir" -j "$jobs" > "$dir.build.log" || { tail -20 "$dir.build.log"; status=1; continue; }
    ctest --test-dir "$dir" -j "$jobs" --output-on-failure > "$dir.test.log" || status=1
    tail -1 "$dir.test.log" | grep -q . && grep -E "tests passed|tests failed" "$dir.test.log"
    same_replays "$arch" "$games" "$qemu" -L "/usr/$t" "$dir/tools/replay/zonkball-replay" || status=1
    echo "$arch: $((SECONDS - started)) s"
done
exit $status
