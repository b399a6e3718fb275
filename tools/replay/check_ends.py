#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# How zonkball-replay ends when its reader goes or it is told to:
#   - its output into a pipe whose reader has gone: it stops at once, says
#     nothing and exits with 141 (a broken pipe, as the shell counts it);
#   - a message into a closed stderr (a bad file): still exit code 2, not a
#     death by SIGPIPE;
#   - SIGTERM while it checks a long recording, and while it plays one: it
#     ends promptly, with a non-zero code.
# The waits are generous deadlines against a tool that hangs or loops, not
# speed targets.
#
#   check_ends.py TOOL REPLAYS-FOLDER
import os
import signal
import subprocess
import sys
import tempfile
import time

tool, replays = sys.argv[1], sys.argv[2]
failures = []


def check(what, ok, detail=""):
    print(("ok   " if ok else "FAIL ") + what + (": " + detail if detail and not ok else ""))
    if not ok:
        failures.append(what)


def closed_pipe():
    """A pipe whose reading end is already closed."""
    r, w = os.pipe()
    os.close(r)
    return w


# The tool as a shell would start it: SIGPIPE at its default (Python's own
# runs ignore it, and a child would inherit that).
def start(args, **kw):
    return subprocess.Popen([tool] + args, preexec_fn=lambda: signal.signal(signal.SIGPIPE, signal.SIG_DFL), **kw)


def ended_within(process, seconds):
    try:
        return process.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        return None


with tempfile.TemporaryDirectory() as work:
    # A long game: the attract mode's ticks, each printing a line.
    ticks = os.path.join(work, "ticks.jsonl")
    with open(ticks, "w") as f:
        f.write('{"seed":40}\n' + '{"ev":"tick"}\n' * 300_000)
    # A long check: a run of moves with no tick (nothing printed until it has been read).
    moves = os.path.join(work, "moves.jsonl")
    with open(moves, "w") as f:
        f.write('{"seed":40}\n' + '{"ev":"move","x":20,"y":560}\n' * 1_000_000)

    # Its output's reader gone.
    w = closed_pipe()
    with open(os.path.join(work, "err"), "w+") as err:
        p = start([ticks], stdout=w, stderr=err)
        os.close(w)
        code = ended_within(p, 60)
        err.seek(0)
        said = err.read()
    check("a closed stdout ends the replay", code is not None, "still running after 60 s")
    check("a closed stdout exits with 141", code == 141, "exit code %s" % code)
    check("a closed stdout is not talked about", said == "", repr(said))

    # A bad file's message into a closed stderr.
    w = closed_pipe()
    p = start([os.path.join(replays, "malformed.jsonl")], stdout=subprocess.DEVNULL, stderr=w)
    os.close(w)
    code = ended_within(p, 60)
    check("a message into a closed stderr still ends with 2", code == 2, "exit code %s" % code)

    # SIGTERM in the checking pass (nothing printed yet), and in the playing
    # pass (once its first line is out).
    for what, recording in (("checking", moves), ("playing", ticks)):
        p = start([recording], stdout=subprocess.PIPE if what == "playing" else subprocess.DEVNULL,
                  stderr=subprocess.DEVNULL)
        if what == "playing":
            p.stdout.readline()
        else:
            time.sleep(0.3)
        running = p.poll() is None
        sent = time.monotonic()
        p.send_signal(signal.SIGTERM)
        code = ended_within(p, 5)
        took = time.monotonic() - sent
        check("SIGTERM while %s finds it running" % what, running)
        check("SIGTERM while %s ends it" % what, code is not None, "still running after 5 s")
        check("SIGTERM while %s ends it with a non-zero code" % what, code not in (None, 0), "exit code %s" % code)
        print("     (ended %.3f s after SIGTERM)" % took)
        if p.stdout:
            p.stdout.close()

sys.exit(1 if failures else 0)
