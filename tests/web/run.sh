#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's tests (make web-test): bash tests/web/run.sh BUILD_DIR [NAME...]
# Plays the page built in BUILD_DIR/web in Debian's chromium, headless,
# driven by playwright-core (web/tests/), against the desktop's own tools
# built in BUILD_DIR (the replay tool, zonkball-backbuffer). One line a
# test; exits non-zero if any failed. NAME runs only the tests whose name
# holds it. CHROMIUM names another chromium than the one on PATH.
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: tests/web/run.sh BUILD_DIR [NAME...]" >&2
  exit 2
fi
build=$1
shift
top=$(cd "$(dirname "$0")/../.." && pwd)

missing=0
for need in "$build/web/index.html" "$build/web/main.js" "$build/web/zonkball-web.wasm"; do
  [ -f "$need" ] || { echo "tests/web: $need is missing: build the page first (make web)" >&2; missing=1; }
done
for need in "$build/tools/replay/zonkball-replay" "$build/tests/zonkball-backbuffer"; do
  [ -x "$need" ] || { echo "tests/web: $need is missing: build the desktop first (make build)" >&2; missing=1; }
done
[ -d "$top/web/node_modules/playwright-core" ] ||
  { echo "tests/web: playwright-core is not installed: cd web && npm ci" >&2; missing=1; }
if [ -z "${CHROMIUM:-}" ] && ! command -v chromium >/dev/null; then
  echo "tests/web: no chromium on PATH (apt-get install chromium, or set CHROMIUM)" >&2
  missing=1
fi
[ "$missing" = 0 ] || exit 2

# HOME and every XDG base directory of the run's own, for chromium and the
# desktop's tools alike: nothing of the player's is read or written.
own=$(mktemp -d "${TMPDIR:-/tmp}/zonkball-web-tests.XXXXXX")
trap 'rm -rf "$own"' EXIT
export HOME=$own/home XDG_CONFIG_HOME=$own/config XDG_DATA_HOME=$own/data XDG_CACHE_HOME=$own/cache \
    XDG_STATE_HOME=$own/state XDG_RUNTIME_DIR=$own/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
node "$top/web/tests/run.mjs" "$build" "$@"
