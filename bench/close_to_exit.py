#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# One batch of close-to-exit runs of the built game on the X display in
# $DISPLAY (bench/close_to_exit.sh makes it, with openbox, and a sound server
# or none). Each run starts the game as a new player would (a home and XDG
# folders of its own, nothing in them), brings it into STATE, then quits it:
# Ctrl+Q pressed through XTest ("key") or SIGTERM ("term"), and times from
# that moment to the main window's unmap and to the end of the process. Then
# it reads what the player keeps: the settings file (the placements and the
# best) and, when a game was played, its recording (read back whole by
# zonkball-replay).
#
# One line a run on stdout:
#   STATE HOW RUN unmap-ms exit-ms exit-code settings recording where
# where the ms are "-" when it did not happen within 10 s, settings and
# recording "kept", "LOST" or "-" (nothing to keep), and `where` tells what
# the game was doing when the quit arrived, read from its tick log: "wait"
# (its last tick was still running: the explosion's pauses or a dialog),
# "tick" (between ticks of play) or "idle" (no game ticking).
#
# Usage: close_to_exit.py GAME REPLAY STATE HOW RUNS WORK
# States:
#   startup     in the first second after the window shows (the cues still
#               decoding, the start-up threads)
#   attract     2 s after start, nobody played
#   after-play  a game played to its end (Congrats answered), then 1 s
#   play        a puck in play, after 1 to 3 s of play
#   cue         right after Play, while its first cue starts (drop.wav):
#               0 to 45 ms after the click
#   explosion   in play, the quit 0 to 60 ms after an explosion's first
#               frame shows on the screen: inside its pauses
#   recording   a long game (12 s), the quit on a flush of the recording
#   help        the help window open (F1) during play
#   question    the New Game question open (Ctrl+N) during play
#   bestscores  the Best Scores table open during play
#   congrats    Congrats open after a new best
#   about       the About box open, after some play
import ctypes
import glob
import os
import random
import select
import signal
import subprocess
import sys
import time

x = ctypes.CDLL("libX11.so.6")
xt = ctypes.CDLL("libXtst.so.6")
P, U = ctypes.c_void_p, ctypes.c_ulong
x.XOpenDisplay.restype, x.XOpenDisplay.argtypes = P, [ctypes.c_char_p]
x.XDefaultRootWindow.restype, x.XDefaultRootWindow.argtypes = U, [P]
x.XSelectInput.argtypes = [P, U, ctypes.c_long]
x.XSync.argtypes = [P, ctypes.c_int]
x.XFlush.argtypes = [P]
x.XPending.argtypes = [P]
x.XNextEvent.argtypes = [P, P]
x.XConnectionNumber.argtypes = [P]
x.XKeysymToKeycode.restype, x.XKeysymToKeycode.argtypes = ctypes.c_ubyte, [P, U]
x.XStringToKeysym.restype, x.XStringToKeysym.argtypes = U, [ctypes.c_char_p]
x.XGetImage.restype = P
x.XGetImage.argtypes = [P, U, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint, U, ctypes.c_int]
x.XGetPixel.restype, x.XGetPixel.argtypes = U, [P, ctypes.c_int, ctypes.c_int]
x.XDestroyImage.argtypes = [P]
x.XTranslateCoordinates.argtypes = [P, U, U, ctypes.c_int, ctypes.c_int, ctypes.POINTER(ctypes.c_int),
                                    ctypes.POINTER(ctypes.c_int), ctypes.POINTER(U)]
x.XGetGeometry.argtypes = [P, U, ctypes.POINTER(U), ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                           ctypes.POINTER(ctypes.c_uint), ctypes.POINTER(ctypes.c_uint),
                           ctypes.POINTER(ctypes.c_uint), ctypes.POINTER(ctypes.c_uint)]
xt.XTestFakeKeyEvent.argtypes = [P, ctypes.c_uint, ctypes.c_int, U]
xt.XTestFakeButtonEvent.argtypes = [P, ctypes.c_uint, ctypes.c_int, U]
xt.XTestFakeMotionEvent.argtypes = [P, ctypes.c_int, ctypes.c_int, ctypes.c_int, U]


class Image(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class AnyEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", U), ("send_event", ctypes.c_int), ("display", P),
                ("event", U), ("window", U)]


class Event(ctypes.Union):
    _fields_ = [("any", AnyEvent), ("pad", ctypes.c_long * 24)]


DestroyNotify, UnmapNotify, StructureNotifyMask = 17, 18, 1 << 17
display = x.XOpenDisplay(None)
if not display:
    sys.exit("close_to_exit.py: no X display")
root = x.XDefaultRootWindow(display)


def now_ns():
    return time.monotonic_ns()  # the game's tick log is on the same clock


def keycode(name):
    return x.XKeysymToKeycode(display, x.XStringToKeysym(name.encode()))


def key(*names):
    """Presses the keys in order, releases them in reverse: key("Control_L", "q")."""
    codes = [keycode(n) for n in names]
    for c in codes:
        xt.XTestFakeKeyEvent(display, c, 1, 0)
    for c in reversed(codes):
        xt.XTestFakeKeyEvent(display, c, 0, 0)
    x.XFlush(display)


def move(px, py):
    xt.XTestFakeMotionEvent(display, -1, px, py, 0)
    x.XFlush(display)


def click(px, py):
    move(px, py)
    xt.XTestFakeButtonEvent(display, 1, 1, 0)
    xt.XTestFakeButtonEvent(display, 1, 0, 0)
    x.XFlush(display)


def light(px, py):
    """Whether the screen is light (a button) at px, py."""
    image = x.XGetImage(display, root, px, py, 1, 1, 0xFFFFFFFF, 2)
    pixel = x.XGetPixel(image, 0, 0) if image else 0
    if image:
        x.XDestroyImage(image)
    return all((pixel >> s) & 255 > 200 for s in (16, 8, 0))


# Two colours of the explosion's frames that no other picture of the game
# has (tools/artgen/art/imgExplosion*.txt: orange #ff7010, red #e82010), as
# the 32-bit pixels of the X server's images (blue, green, red, pad).
EXPLOSION_PIXELS = (b"\x10\x70\xff", b"\x10\x20\xe8")


def explosion_showing(area):
    """Whether an explosion's frame is on the screen in area (x, y, w, h)."""
    image = x.XGetImage(display, root, *area, 0xFFFFFFFF, 2)
    if not image:
        return False
    header = Image.from_address(image)
    try:
        if header.bits_per_pixel != 32:
            return False
        data = ctypes.string_at(header.data, header.bytes_per_line * header.height)
        for pattern in EXPLOSION_PIXELS:
            at = data.find(pattern)
            while at >= 0:
                if at % 4 == 0:
                    return True
                at = data.find(pattern, at + 1)
        return False
    finally:
        x.XDestroyImage(image)


def windows(pattern):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                         capture_output=True, text=True).stdout.split()
    return [int(w) for w in out]


def wait_for(condition, seconds, step=0.01):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(step)
    return None


def geometry(window):
    """The client area on the screen: x, y, width, height."""
    r, cx, cy = U(), ctypes.c_int(), ctypes.c_int()
    gx, gy, w, h, b, d = ctypes.c_int(), ctypes.c_int(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
    x.XGetGeometry(display, window, ctypes.byref(r), ctypes.byref(gx), ctypes.byref(gy), ctypes.byref(w),
                   ctypes.byref(h), ctypes.byref(b), ctypes.byref(d))
    child = U()
    x.XTranslateCoordinates(display, window, root, 0, 0, ctypes.byref(cx), ctypes.byref(cy), ctypes.byref(child))
    return cx.value, cy.value, w.value, h.value


class Run:
    def __init__(self, game, work, index):
        self.home = os.path.join(work, "run%d" % index)
        for sub in ("home", "config", "data", "runtime", "cache"):
            os.makedirs(os.path.join(self.home, sub), mode=0o700, exist_ok=True)
        self.ticks = os.path.join(self.home, "ticks.txt")
        env = dict(os.environ, HOME=self.home + "/home", XDG_CONFIG_HOME=self.home + "/config",
                   XDG_DATA_HOME=self.home + "/data", XDG_RUNTIME_DIR=self.home + "/runtime",
                   XDG_CACHE_HOME=self.home + "/cache", QT_QPA_PLATFORM="xcb", ZONKBALL_TICK_LOG=self.ticks)
        self.log = open(os.path.join(self.home, "game.log"), "wb")
        self.process = subprocess.Popen([game], env=env, cwd=self.home, stdout=self.log, stderr=subprocess.STDOUT)
        self.pidfd = os.pidfd_open(self.process.pid)
        self.played = False
        self.main = wait_for(lambda: next(iter(windows("^Zonkball High Score")), None), 60)
        if not self.main:
            self.process.kill()
            sys.exit("close_to_exit.py: no main window")
        self.shown = now_ns()
        self.centre = None

    def alive(self):
        return self.process.poll() is None

    def find_play(self):
        """The board's centre, where Play and Drop stand: down the middle
        column, the first light run of more than 10 pixels below the menus."""
        wx, wy, ww, wh = geometry(self.main)
        image = x.XGetImage(display, root, wx + ww // 2, wy, 1, wh, 0xFFFFFFFF, 2)
        runs, start = [], None
        for i in range(wh):
            p = x.XGetPixel(image, 0, i)
            is_light = all((p >> s) & 255 > 200 for s in (16, 8, 0))
            if is_light and start is None:
                start = i
            if not is_light and start is not None:
                runs.append((start, i - start))
                start = None
        x.XDestroyImage(image)
        for s, n in runs:
            if s > 30 and n > 10:
                self.centre = (wx + ww // 2, wy + s + n // 2)
                return True
        return False

    def button_at(self):
        """Where to click the button showing at the board's centre (Play and
        Drop both stand there, of different sizes), or None: down the middle
        column, a light run of at least 6 pixels, above the button's text."""
        cx, cy = self.centre
        image = x.XGetImage(display, root, cx, cy - 40, 1, 80, 0xFFFFFFFF, 2)
        if not image:
            return None
        try:
            run = 0
            for i in range(80):
                p = x.XGetPixel(image, 0, i)
                if all((p >> s) & 255 > 200 for s in (16, 8, 0)):
                    run += 1
                elif run >= 6:
                    return cx, cy - 40 + i - run // 2 - 1
                else:
                    run = 0
            return (cx, cy - 40 + 80 - run // 2 - 1) if run >= 6 else None
        finally:
            x.XDestroyImage(image)

    def button_showing(self):
        return self.button_at() is not None

    def play(self):
        """Clicks Play until the game starts (a click that comes while the
        window is still being set up can go unheard)."""
        if not wait_for(self.find_play, 10):
            raise RuntimeError("no Play button")
        for _ in range(20):
            move(*self.centre)
            time.sleep(0.03)
            click(*self.centre)
            self.play_clicked = now_ns()
            if wait_for(lambda: not light(*self.centre), 0.3, 0.005):
                self.played = True
                return
        raise RuntimeError("Play started no game")

    def player(self, seconds, until=None):
        """Plays for `seconds` (or until `until()`): the pointer low on the
        board, Drop or Play clicked whenever one shows, Congrats answered."""
        end = time.monotonic() + seconds
        cx, cy = self.centre
        step = 0
        while time.monotonic() < end:
            if until and until():
                return True
            button = self.button_at()
            if button:
                click(*button)  # Drop, or Play after a game's end
            elif step % 10 == 0 and windows("^Congrats"):
                key("Return")
            step += 1
            move(cx - 150 + step * 37 % 300, cy + 70 + step * 13 % 60)
            time.sleep(0.02)
        return False

    def in_play(self):
        return not self.button_showing() and not windows("^Congrats")

    def quit(self, how):
        """Quits and times it: (unmap ms, exit ms, exit code)."""
        x.XSelectInput(display, self.main, StructureNotifyMask)
        x.XSync(display, 0)
        while x.XPending(display):
            x.XNextEvent(display, ctypes.byref(Event()))
        self.quit_at = now_ns()
        if how == "key":
            key("Control_L", "q")
        else:
            os.kill(self.process.pid, signal.SIGTERM)
        unmapped = gone = None
        fd, event = x.XConnectionNumber(display), Event()
        while gone is None and now_ns() - self.quit_at < 10_000_000_000:
            ready, _, _ = select.select([fd, self.pidfd], [], [], 0.05)
            while x.XPending(display):
                x.XNextEvent(display, ctypes.byref(event))
                if event.any.type in (UnmapNotify, DestroyNotify) and event.any.window == self.main and not unmapped:
                    unmapped = now_ns()
            if self.pidfd in ready:
                gone = now_ns()
        code = "-"
        if gone is None:
            self.process.kill()
        else:
            code = str(self.process.wait())
        self.process.wait()
        os.close(self.pidfd)
        self.log.close()
        ms = lambda t: "%.1f" % ((t - self.quit_at) / 1e6) if t else "-"
        return ms(unmapped), ms(gone), code

    def where(self):
        """What the game was doing when the quit came, from its tick log."""
        try:
            ticks = [(int(t), mark == "1") for t, mark in (line.split() for line in open(self.ticks))]
        except (OSError, ValueError):
            return "-"
        before = [(t, held) for t, held in ticks if t <= self.quit_at]
        if not before:
            return "idle"
        last, held = before[-1]
        # The last tick of the run, marked: it was still waiting inside
        # itself (an explosion's pauses, a dialog) when the program closed.
        if held and len(before) == len(ticks):
            return "wait"
        # In play a tick comes every 15.6 ms (attract: 600 ms).
        if (self.quit_at - last) / 1e6 <= 17:
            return "tick"
        playing = len(before) >= 2 and before[-1][0] - before[-2][0] < 20_000_000
        return "wait" if playing else "idle"

    def kept(self, code):
        ini = os.path.join(self.home, "config", "Zonkball", "Zonkball.ini")
        try:
            text = open(ini).read()
        except OSError:
            text = ""
        settings = "kept" if all(k in text for k in ("[MDI]", "Width=", "Windowstate=", "[Pingolo]", "Highscore=")) else "LOST"
        recording = "-"
        if self.played:
            games = sorted(glob.glob(os.path.join(self.home, "data", "Zonkball", "Zonkball", "games", "*.jsonl")))
            ok = bool(games) and all(subprocess.run([REPLAY, g], stdout=subprocess.DEVNULL,
                                                    stderr=subprocess.DEVNULL).returncode == 0 for g in games)
            recording = "kept" if ok else "LOST"
        return settings, recording


def menu(run, alt, entry):
    key("Alt_L", alt)
    time.sleep(0.15)
    key(entry)


def one_run(game, state, how, index, work):
    rnd = random.Random(index * 7919 + hash(state) % 1000)
    run = Run(game, work, index)
    if state == "startup":
        time.sleep((index * 97 % 1000) / 1000)
    elif state == "attract":
        time.sleep(2)
    elif state == "after-play":
        run.play()
        if not run.player(180, until=lambda: windows("^Congrats")):
            raise RuntimeError("the game did not end")
        key("Return")
        wait_for(lambda: not windows("^Congrats"), 5)
        time.sleep(1)
    elif state == "play":
        run.play()
        run.player(1 + 2 * rnd.random())
        wait_for(run.in_play, 5, 0.005)
    elif state == "cue":
        wait_for(run.find_play, 10)
        time.sleep(0.5)
        click(*run.centre)
        run.played = True
        time.sleep((index * 11 % 46) / 1000)
    elif state == "explosion":
        pass  # handled by the caller: tried until it lands
    elif state == "recording":
        run.play()
        run.player(11.5)
        # The recording is written once a second from the game's Play.
        due = run.play_clicked + 12_000_000_000
        while now_ns() < due - 2_000_000:
            time.sleep(0.001)
        while now_ns() < due + index % 4 * 1_000_000:
            pass
    elif state in ("help", "question", "bestscores", "about", "congrats"):
        run.play()
        if state == "congrats":
            if not run.player(180, until=lambda: windows("^Congrats")):
                raise RuntimeError("the game did not end")
            time.sleep(0.3)
        else:
            run.player(1 + rnd.random())
            wait_for(run.in_play, 5, 0.005)
            if state == "help":
                key("F1")
                title = "^Help$"
            elif state == "question":
                key("Control_L", "n")
                title = "^Zonkball$"
            elif state == "bestscores":
                menu(run, "g", "b")
                title = "^Best Scores$"
            else:
                menu(run, "h", "a")
                title = "^About"
            if not wait_for(lambda: windows(title), 5):
                raise RuntimeError("%s did not open" % state)
            time.sleep(0.2)
    return run


def explosion_run(game, how, index, work):
    """Plays, watching the board for an explosion's frames, and quits a
    moment after the first shows (0 to 60 ms, so that the quit lands early
    and late in its pauses). The tick log tells afterwards whether it did."""
    run = Run(game, work, index)
    run.play()
    wx, wy, ww, wh = geometry(run.main)
    board = (wx, wy + 50, ww, wh - 50)  # below the menus and the score panel
    cx, cy = run.centre
    end, step, last = time.monotonic() + 120, 0, 0.0
    while time.monotonic() < end:
        if explosion_showing(board):
            time.sleep((index * 13 % 61) / 1000)
            return run, run.quit(how)
        if time.monotonic() - last > 0.02:
            last = time.monotonic()
            button = run.button_at()
            if button:
                click(*button)  # Drop, or Play after a game's end
            elif step % 10 == 0 and windows("^Congrats"):
                key("Return")
            step += 1
            move(cx - 150 + step * 37 % 300, cy + 70 + step * 13 % 60)
        time.sleep(0.002)
    raise RuntimeError("no explosion in two minutes")


def main():
    global REPLAY
    game, REPLAY, state, how, runs, work = sys.argv[1:7]
    for index in range(1, int(runs) + 1):
        try:
            if state == "explosion":
                run, (unmapped, gone, code) = explosion_run(game, how, index, work)
            else:
                run = one_run(game, state, how, index, work)
                unmapped, gone, code = run.quit(how)
        except RuntimeError as e:
            print("%s %s %d - - - - - failed:%s" % (state, how, index, str(e).replace(" ", "_")), flush=True)
            continue
        settings, recording = run.kept(code)
        print(state, how, index, unmapped, gone, code, settings, recording, run.where(), flush=True)


if __name__ == "__main__":
    main()
