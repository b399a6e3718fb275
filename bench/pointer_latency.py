#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# From a jump of the pointer to the pixels that follow it on the screen, for
# any program on the X display in $DISPLAY: the pointer jumps between two
# places A and B through XTest (XTestFakeMotionEvent, as xdotool mousemove
# sends it), each jump after a random wait so that it falls at a random phase
# of the program's frames; then the screen is read back, one pixel at a time
# through XGetImage, at a probe point near the target until the pixel there
# shows what follows the pointer. The time of each jump is from the motion's
# request to the reply of the first read that shows it.
#
# What counts as shown (the pixel predicate):
#   changed (default)  the probe differs from what it showed just before the
#                      jump, and still does --hold-ms later (so that
#                      something passing over the probe, a ball, is not
#                      taken for it: such a jump is made again)
#   colour RRGGBB      the probe shows this colour (then held as above)
# The probe is the target plus --probe DX,DY; with --row Y it is read on row
# Y of the screen at the target's column plus DX, for a paddle that only
# moves sideways.
#
# Usage: pointer_latency.py [options] AX,AY BX,BY     (screen coordinates)
#   --jumps N        jumps (default 40)
#   --probe DX,DY    the probe's offset from the target (default 12,1)
#   --row Y          read on screen row Y (plus DY) instead of the target's
#   --colour RRGGBB  the predicate "colour"
#   --settle-ms MS   the least wait before each jump (default 60)
#   --phase-ms MS    a random part of the wait, up to this (default 16, the
#                    length of a frame at 64 Hz or less)
#   --timeout-ms MS  a jump not shown in this long is counted as this long
#                    and reported (default 250)
#   --hold-ms MS     (default 12)
#   --seed N         the random waits' seed (default: the clock)
#   --each           print every jump's time on stderr
# Prints one line: "median p90 max jumps timeouts retries" in ms, and with
# --json a JSON object instead.
#
# As a module: measure(targets, probe, predicate, ...) -> list of ms.
import argparse
import ctypes
import json
import random
import sys
import time

x = ctypes.CDLL("libX11.so.6")
xt = ctypes.CDLL("libXtst.so.6")
P, U = ctypes.c_void_p, ctypes.c_ulong
x.XOpenDisplay.restype, x.XOpenDisplay.argtypes = P, [ctypes.c_char_p]
x.XDefaultRootWindow.restype, x.XDefaultRootWindow.argtypes = U, [P]
x.XFlush.argtypes = [P]
x.XSync.argtypes = [P, ctypes.c_int]
x.XGetImage.restype = P
x.XGetImage.argtypes = [P, U, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint, U, ctypes.c_int]
x.XGetPixel.restype, x.XGetPixel.argtypes = U, [P, ctypes.c_int, ctypes.c_int]
x.XDestroyImage.argtypes = [P]
xt.XTestFakeMotionEvent.argtypes = [P, ctypes.c_int, ctypes.c_int, ctypes.c_int, U]


class Screen:
    def __init__(self):
        self.display = x.XOpenDisplay(None)
        if not self.display:
            sys.exit("pointer_latency.py: no X display")
        self.root = x.XDefaultRootWindow(self.display)

    def pixel(self, px, py):
        """The screen's pixel at px, py as 0xRRGGBB (a round trip to the server)."""
        image = x.XGetImage(self.display, self.root, px, py, 1, 1, 0xFFFFFFFF, 2)  # ZPixmap
        if not image:
            return -1
        value = x.XGetPixel(image, 0, 0) & 0xFFFFFF
        x.XDestroyImage(image)
        return value

    def move(self, px, py):
        xt.XTestFakeMotionEvent(self.display, -1, px, py, 0)
        x.XFlush(self.display)


def changed(before, now):
    return now != before


def colour(rgb):
    return lambda before, now: now == rgb


def measure(targets, probe, predicate=changed, jumps=40, settle_ms=60.0, phase_ms=16.0, timeout_ms=250.0,
            hold_ms=12.0, seed=None, each=None, screen=None):
    """Jumps the pointer between the two `targets` (screen points) `jumps` times;
    `probe(target)` gives the screen point to read for a target. Returns the
    times in ms (a timed-out jump counts as `timeout_ms`), the timeouts and the
    jumps made again because what showed did not hold."""
    screen = screen or Screen()
    rng = random.Random(seed)
    times, timeouts, retries = [], 0, 0
    at = 0
    screen.move(*targets[at])
    time.sleep(0.2)
    while len(times) < jumps:
        at = 1 - at
        target = targets[at]
        px, py = probe(target)
        time.sleep((settle_ms + rng.uniform(0.0, phase_ms)) / 1000.0)
        before = screen.pixel(px, py)
        if predicate(before, before):
            # Already showing (the colour predicate): no jump to time here.
            retries += 1
            screen.move(*targets[1 - at])
            at = 1 - at
            continue
        t0 = time.monotonic_ns()
        screen.move(*target)
        limit = t0 + int(timeout_ms * 1e6)
        shown = None
        while True:
            now = screen.pixel(px, py)
            t1 = time.monotonic_ns()
            if predicate(before, now):
                shown = t1
                break
            if t1 >= limit:
                break
        if shown is None:
            timeouts += 1
            times.append(timeout_ms)
        else:
            time.sleep(hold_ms / 1000.0)
            if not predicate(before, screen.pixel(px, py)):
                retries += 1  # something passed over the probe: once more
                continue
            times.append((shown - t0) / 1e6)
        if each:
            each(len(times), times[-1])
    return times, timeouts, retries


def percentile(values, q):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(q * (len(ordered) - 1) + 0.5))]


def median(values):
    ordered = sorted(values)
    n = len(ordered)
    return ordered[n // 2] if n % 2 else (ordered[n // 2 - 1] + ordered[n // 2]) / 2


def point(text):
    a, b = text.split(",")
    return int(a), int(b)


def main():
    parser = argparse.ArgumentParser(description="pointer jump to pixels on the screen")
    parser.add_argument("a", type=point)
    parser.add_argument("b", type=point)
    parser.add_argument("--jumps", type=int, default=40)
    parser.add_argument("--probe", type=point, default=(12, 1))
    parser.add_argument("--row", type=int)
    parser.add_argument("--colour")
    parser.add_argument("--settle-ms", type=float, default=60.0)
    parser.add_argument("--phase-ms", type=float, default=16.0)
    parser.add_argument("--timeout-ms", type=float, default=250.0)
    parser.add_argument("--hold-ms", type=float, default=12.0)
    parser.add_argument("--seed", type=int)
    parser.add_argument("--each", action="store_true")
    parser.add_argument("--json", action="store_true")
    args = parser.parse_args()
    dx, dy = args.probe
    if args.row is None:
        probe = lambda t: (t[0] + dx, t[1] + dy)
    else:
        probe = lambda t: (t[0] + dx, args.row + dy)
    predicate = colour(int(args.colour, 16)) if args.colour else changed
    each = (lambda n, ms: print(f"jump {n}: {ms:.3f} ms", file=sys.stderr)) if args.each else None
    times, timeouts, retries = measure((args.a, args.b), probe, predicate, args.jumps, args.settle_ms,
                                       args.phase_ms, args.timeout_ms, args.hold_ms, args.seed, each)
    figures = {"median_ms": round(median(times), 3), "p90_ms": round(percentile(times, 0.9), 3),
               "max_ms": round(max(times), 3), "jumps": len(times), "timeouts": timeouts, "retries": retries,
               "jumps_ms": [round(t, 3) for t in times]}
    if args.json:
        print(json.dumps(figures))
    else:
        print(f"{figures['median_ms']:.3f} {figures['p90_ms']:.3f} {figures['max_ms']:.3f} "
              f"{len(times)} {timeouts} {retries}")


if __name__ == "__main__":
    main()
