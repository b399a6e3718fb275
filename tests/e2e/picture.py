#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads screenshots for the end-to-end checks (through ImageMagick's convert,
# which turns any picture into a plain pixel map):
#   picture.py button SHOT X Y W H   the first light button in the region:
#                                    prints its x y w h
#   picture.py count SHOT X Y W H R G B [TOLERANCE]
#                                    how many pixels of the region have that
#                                    colour (each part within the tolerance)
#   picture.py colours SHOT X,Y...   each point's colour as #rrggbb, one a line
import subprocess
import sys


def load(path):
    data = subprocess.run(["convert", path, "ppm:-"], check=True, capture_output=True).stdout
    # P6 header: magic, width, height, maximum, then the bytes
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        start = at
        while not data[at:at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[at + 1:]


class Picture:
    def __init__(self, path):
        self.width, self.height, self.data = load(path)

    def rgb(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def light(self, x, y):
        return all(c > 200 for c in self.rgb(x, y))


def runs(values):
    """(start, length) of each run of true values."""
    start = None
    for i, v in enumerate(list(values) + [False]):
        if v and start is None:
            start = i
        elif not v and start is not None:
            yield start, i - start
            start = None


def button(picture, x, y, w, h):
    """The first block of over 10 rows whose light runs of over 10 px add up to over
    60 px (a button's face, its caption cutting it into pieces); a thinner block is
    a line (a frame's highlight), no button."""
    found = []
    for row in range(y, y + h + 1):
        long = [(x + a, n) for a, n in runs(picture.light(col, row) for col in range(x, x + w)) if n > 10] \
            if row < y + h else []
        if sum(n for _, n in long) > 60:
            found.append((row, min(a for a, _ in long), max(a + n for a, n in long)))
        elif len(found) > 10:
            break
        else:
            found = []
    if not found:
        return None
    left, right = min(f[1] for f in found), max(f[2] for f in found)
    return left, found[0][0], right - left, len(found)


def count(picture, x, y, w, h, colour, tolerance):
    return sum(1 for row in range(y, y + h) for col in range(x, x + w)
               if all(abs(a - b) <= tolerance for a, b in zip(picture.rgb(col, row), colour)))


def main(argv):
    if len(argv) >= 7 and argv[1] == "button":
        found = button(Picture(argv[2]), *map(int, argv[3:7]))
        if not found:
            sys.exit("no button")
        print(*found)
    elif len(argv) >= 10 and argv[1] == "count":
        x, y, w, h, r, g, b = map(int, argv[3:10])
        tolerance = int(argv[10]) if len(argv) > 10 else 0
        print(count(Picture(argv[2]), x, y, w, h, (r, g, b), tolerance))
    elif len(argv) >= 4 and argv[1] == "colours":
        picture = Picture(argv[2])
        for point in argv[3:]:
            print("#%02x%02x%02x" % picture.rgb(*map(int, point.split(","))))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
