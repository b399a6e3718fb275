#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The samples of perf profiles (bench/measure.sh --profile FILE: the game's in
# FILE, the floors' in FILE.floor and FILE.fair) counted by what the program
# was doing: each sample in the first bucket below that one of its stack's
# frames names, so that every sample counts once. Prints a Markdown table,
# one column a profile, samples and share.
#
# Usage: bench/profile_buckets.py PROFILE...   (needs perf)
import collections
import subprocess
import sys

BUCKETS = [
    ("sound (libpulse's thread and the game's feed)", ["pa_", "PulseOutput", "SoundCues"]),
    ("mouse moves and keys", ["sendWindowSystemEvents", "processMouseEvent"]),
    ("the tick: rules and the back buffer's paints", ["Timer1_Timer", "timerDue", "TickTimer"]),
    ("widget paint (the board's paintEvent, labels, buttons)", ["drawWidget"]),
    ("QBackingStore::beginPaint", ["QBackingStore::beginPaint"]),
    ("QBackingStore::flush", ["QBackingStore::flush"]),
    ("other repaint bookkeeping", ["paintAndFlush", "handOver", "RepaintQueue"]),
    ("event loop", ["processEvents", "QEventLoop", "g_main", "poll"]),
]
OTHER = "other"


def stacks(path):
    """Each sample's frames, innermost first."""
    out = subprocess.run(["perf", "script", "-i", path, "-F", "comm,tid,ip,sym"],
                         capture_output=True, text=True, check=True).stdout
    for block in out.strip().split("\n\n"):
        lines = [line.strip() for line in block.splitlines() if line.strip()]
        if lines:
            yield lines[1:]


def count(path):
    counts = collections.Counter()
    total = 0
    for frames in stacks(path):
        total += 1
        bucket = next((name for name, names in BUCKETS
                       if any(n in frame for frame in frames for n in names)), OTHER)
        counts[bucket] += 1
    return total, counts


def main(paths):
    if not paths:
        sys.exit("usage: profile_buckets.py PROFILE...")
    results = [count(p) for p in paths]
    print("| bucket | " + " | ".join(paths) + " |")
    print("| --- |" + " --- |" * len(paths))
    for name in [b[0] for b in BUCKETS] + [OTHER]:
        cells = [f"{c[name]} ({100 * c[name] / max(t, 1):.0f} %)" for t, c in results]
        print(f"| {name} | " + " | ".join(cells) + " |")
    print("| total | " + " | ".join(str(t) for t, _ in results) + " |")


if __name__ == "__main__":
    main(sys.argv[1:])
