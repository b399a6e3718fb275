#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A service that has hung: a unix socket that accepts every connection and
# never answers on any of them (nor closes one), as a session bus or a sound
# server does when it is wedged. It ends by itself after `seconds`, or when
# it is killed.
#
#   wedged_socket.py PATH [seconds]      (default 300 s)
#
# PATH is made afresh; once it is listening, "listening" is printed.
import os
import socket
import sys
import time

path = sys.argv[1]
deadline = time.monotonic() + (float(sys.argv[2]) if len(sys.argv) > 2 else 300.0)
try:
    os.unlink(path)
except FileNotFoundError:
    pass
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(path)
server.listen(64)
server.settimeout(0.2)
print("listening", flush=True)
held = []  # every connection stays open, unanswered
while time.monotonic() < deadline:
    try:
        connection, _ = server.accept()
        held.append(connection)
    except socket.timeout:
        pass
