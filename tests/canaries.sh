#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole suite (CTest's tests and the page's) run with HOME and every XDG
# base directory pointing at canaries: folders made read-only (which root
# ignores) whose every file and time is noted before. Fails, naming what
# changed, if a test wrote there: every test keeps to folders of its own.
#
#   tests/canaries.sh BUILD_DIR        (make test-canaries; CI runs it)
set -uo pipefail
build=$(cd "$1" && pwd)
top=$(cd "$(dirname "$0")/.." && pwd)
canary=$(mktemp -d "${TMPDIR:-/tmp}/zonkball-canary.XXXXXX")
trap 'chmod -R u+w "$canary"; rm -rf "$canary"' EXIT
dirs=(home config data cache state runtime)
for d in "${dirs[@]}"; do
    mkdir -p "$canary/$d"
    echo "a canary: no test writes here" > "$canary/$d/canary"
done
chmod -R a-w "$canary"
listing() { find "$canary" -printf '%p %s %T@ %m\n' | sort; }
before=$(listing)

export HOME=$canary/home XDG_CONFIG_HOME=$canary/config XDG_DATA_HOME=$canary/data \
    XDG_CACHE_HOME=$canary/cache XDG_STATE_HOME=$canary/state XDG_RUNTIME_DIR=$canary/runtime
status=0
(cd "$build" && ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 2)") || status=1
bash "$top/tests/web/run.sh" "$build" || status=1

changed=$(diff <(echo "$before") <(listing) | grep '^[<>]')
if [ -n "$changed" ]; then
    echo "tests/canaries.sh: a test wrote into the canaries (the player's folders):"
    echo "$changed"
    status=1
else
    echo "tests/canaries.sh: the canaries (HOME and every XDG base directory) are as they were"
fi
exit $status
