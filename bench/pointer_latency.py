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
# A paddle that follows the pointer's motion rather than its place (it moves
# by the jump's length, whatever place the pointer is at, and stops at the
# walls) never lands at the target: --track Y --span X0,X1 measures it on row
# Y of the screen between columns X0 and X1 (the board). First, untimed, the
# pointer jumps A -> B: the columns of the row that changed split, at a run of
# unchanged ones, into the paddle's place before and after the jump (so A and
# B must lie further apart than the paddle is wide); the jump's direction says
# which is which. From then on each jump is timed to the paddle's pixels at
# the place it goes to: the probe is that place's span of the row (read whole,
# one XGetImage), and it shows the paddle when at least --share of its pixels
# differ from before the jump, and still do --hold-ms later. After each jump
# the whole row, compared with before the jump, tells both places again; a
# jump whose paddle went elsewhere than the probe expected (it stopped at a
# wall, say) is made again with the places found, not counted.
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
#   --track Y        the paddle that follows the pointer's motion, on row Y
#   --span X0,X1     the columns of the row to look at (with --track)
#   --share F        the part of the probe that must change (--track; 0.5)
#   --gap PX         unchanged columns that part two places (--track; 8)
#   --seed N         the random waits' seed (default: the clock)
#   --each           print every jump's time on stderr
# Prints one line: "median p90 max jumps timeouts retries" in ms, and with
# --json a JSON object instead.
#
# As a module: measure(targets, probe, predicate, ...) and
# measure_tracked(targets, row, span, ...) -> (list of ms, timeouts, retries).
import argparse
import array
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


class XImage(ctypes.Structure):  # the head of Xlib's XImage, up to what is read here
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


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

    def row(self, px, py, width):
        """The screen's pixels px .. px + width - 1 of row py, as a list of
        0xRRGGBB (one round trip)."""
        image = x.XGetImage(self.display, self.root, px, py, width, 1, 0xFFFFFFFF, 2)
        if not image:
            return [-1] * width
        head = ctypes.cast(image, ctypes.POINTER(XImage)).contents
        if head.bits_per_pixel == 32:
            values = array.array("I", ctypes.string_at(head.data, 4 * width))
            if (head.byte_order == 0) != (sys.byteorder == "little"):  # 0: LSBFirst
                values.byteswap()
            values = [v & 0xFFFFFF for v in values]
        else:
            values = [x.XGetPixel(image, i, 0) & 0xFFFFFF for i in range(width)]
        x.XDestroyImage(image)
        return values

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


def places(before, after, gap=8):
    """The paddle's places before and after a move along a row, from the row's
    pixels before and after it: the changed columns split at their widest run
    of unchanged ones, which must be at least `gap` long. Returns the left and
    the right place as (first, last) column indices, or None when the change
    is not two places (nothing moved, the move was shorter than the paddle, or
    something else changed the row too)."""
    changed = [i for i, (a, b) in enumerate(zip(before, after)) if a != b]
    if len(changed) < 2:
        return None
    runs = [(changed[k + 1] - changed[k] - 1, k) for k in range(len(changed) - 1)]
    widest, k = max(runs)
    if widest < gap or sum(1 for run, _ in runs if run >= gap) != 1:
        return None
    return (changed[0], changed[k]), (changed[k + 1], changed[-1])


def measure_tracked(targets, row, span, jumps=40, settle_ms=60.0, phase_ms=16.0, timeout_ms=250.0,
                    hold_ms=12.0, share=0.5, gap=8, seed=None, each=None, screen=None):
    """The latency of a paddle that follows the pointer's motion, on screen row
    `row` between the columns `span`: each jump of the pointer between the two
    `targets` is timed to the moment that `share` of the paddle's place at the
    end of the jump (learnt from the jumps before) differs from before. Returns
    the times in ms, the timeouts and the jumps made again."""
    screen = screen or Screen()
    rng = random.Random(seed)
    x0, x1 = span
    width = x1 - x0
    read = lambda: screen.row(x0, row, width)
    rightwards = targets[1][0] > targets[0][0]  # the jump from A to B

    def assign(found, at):
        """The places as [place at A, place at B] from the two places found
        (left, right), the paddle having just gone to targets[at]."""
        left, right = found
        moved_right = (at == 1) == rightwards
        went, came = (right, left) if moved_right else (left, right)
        return [went, came] if at == 0 else [came, went]

    place = None
    at = 0
    screen.move(*targets[at])
    time.sleep(0.3)
    # Until two jumps running find the same two places (a paddle that
    # started at a wall, or a screen still fading in, settles in a jump or two).
    seen = None
    for _ in range(20):
        before = read()
        at = 1 - at
        screen.move(*targets[at])
        time.sleep(0.25)
        found = places(before, read(), gap)
        now = assign(found, at) if found else None
        if now and seen and all(abs(a - b) <= 2 for p, q in zip(now, seen) for a, b in zip(p, q)):
            place = now
            break
        seen = now
    if place is None:
        sys.exit("pointer_latency.py: no paddle moving on row %d between columns %d and %d" % (row, x0, x1))

    times, timeouts, retries = [], 0, 0
    while len(times) < jumps:
        if retries > 5 * jumps:
            sys.exit("pointer_latency.py: the paddle's places could not be followed (%d jumps made again)" % retries)
        at = 1 - at
        first, last = place[at]
        share_of = max(1, int(share * (last - first + 1) + 0.5))
        probe = lambda: screen.row(x0 + first, row, last - first + 1)
        shows = lambda b, n: sum(1 for p, q in zip(b, n) if p != q) >= share_of
        time.sleep((settle_ms + rng.uniform(0.0, phase_ms)) / 1000.0)
        whole = read()
        before = whole[first:last + 1]
        t0 = time.monotonic_ns()
        screen.move(*targets[at])
        limit = t0 + int(timeout_ms * 1e6)
        shown = None
        while True:
            now = probe()
            t1 = time.monotonic_ns()
            if shows(before, now):
                shown = t1
                break
            if t1 >= limit:
                break
        time.sleep(hold_ms / 1000.0)
        held = shows(before, probe())
        found = places(whole, read(), gap)
        went = assign(found, at) if found else None
        if went:
            place = went
        if shown is not None and held and went and went[at][0] <= last and went[at][1] >= first:
            times.append((shown - t0) / 1e6)
        elif shown is None and (went is None or (went[at][0] <= last and went[at][1] >= first)):
            # Not shown in time where it was expected (or not at all): a timeout.
            timeouts += 1
            times.append(timeout_ms)
        else:
            retries += 1  # it went elsewhere, or what showed did not hold: once more
            continue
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
    parser.add_argument("--track", type=int)
    parser.add_argument("--span", type=point)
    parser.add_argument("--share", type=float, default=0.5)
    parser.add_argument("--gap", type=int, default=8)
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
    if args.track is not None:
        if not args.span:
            parser.error("--track needs --span X0,X1")
        times, timeouts, retries = measure_tracked((args.a, args.b), args.track, args.span, args.jumps,
                                                   args.settle_ms, args.phase_ms, args.timeout_ms, args.hold_ms,
                                                   args.share, args.gap, args.seed, each)
    else:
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
