#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# What the end-to-end checks ask of the X server that the command-line tools
# cannot do, through libX11 alone:
#   xclient.py delete WINDOW   asks the window to close (WM_DELETE_WINDOW), as
#                              a window manager's close button does
import ctypes
import sys

x = ctypes.CDLL("libX11.so.6")
P, U = ctypes.c_void_p, ctypes.c_ulong
x.XOpenDisplay.restype, x.XOpenDisplay.argtypes = P, [ctypes.c_char_p]
x.XInternAtom.restype, x.XInternAtom.argtypes = U, [P, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [P, U, ctypes.c_int, ctypes.c_long, P]
x.XCloseDisplay.argtypes = [P]


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", U), ("send_event", ctypes.c_int), ("display", P),
                ("window", U), ("message_type", U), ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]


def delete(window):
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("no display")
    event = Event()
    event.client.type = 33  # ClientMessage
    event.client.window = window
    event.client.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.client.format = 32
    event.client.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x.XCloseDisplay(display)


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "delete":
        delete(int(sys.argv[2], 0))
    else:
        sys.exit(__doc__ or "usage: xclient.py delete WINDOW")
