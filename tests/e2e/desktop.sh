# SPDX-License-Identifier: GPL-3.0-or-later
# A private desktop for the end-to-end checks, sourced by each of them: an
# X server on a display number the server picks itself (so checks can run
# side by side), a window manager (openbox, xfwm4 or none), and the game
# started on it as a player would, on the X platform whatever the caller's
# environment says. Every process started here is ended by its pid.
#
#   . desktop.sh; desktop_start openbox; game_start PROGRAM; game_window; ... "$win"
#
# Needs: Xvfb, xdpyinfo, xdotool, wmctrl, xwininfo, xprop; xfwm4 and
# dbus-launch for xfwm4.

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/zonkball-e2e.XXXXXX")
xpid="" wmpid="" buspid="" game=""
# HOME and every XDG base directory of the check's own: nothing of the
# player's is read or written, whatever the caller's environment says.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache \
    XDG_STATE_HOME=$work/state XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR" "$work/empty" &&
    chmod 700 "$XDG_RUNTIME_DIR"
ini=$XDG_CONFIG_HOME/Zonkball/Zonkball.ini

desktop_cleanup() {
    local pid
    for pid in $game $wmpid $buspid $xpid; do kill "$pid" 2>/dev/null; done
    for pid in $game $wmpid $buspid $xpid; do
        for _ in $(seq 40); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
        kill -9 "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    rm -rf "$work"
}
trap desktop_cleanup EXIT
trap 'exit 1' INT TERM

fail() {
    echo "FAIL: $*" >&2
    [ -s "$work/game.log" ] && { echo "--- game log"; tail -n 20 "$work/game.log"; } >&2
    # ZONKBALL_E2E_KEEP=FOLDER keeps the screen as it was at the failure.
    if [ -n "${ZONKBALL_E2E_KEEP:-}" ] && [ -n "${DISPLAY:-}" ]; then
        mkdir -p "$ZONKBALL_E2E_KEEP" && import -window root "$ZONKBALL_E2E_KEEP/$(basename "$0" .sh)-$$.png" 2>/dev/null
    fi
    exit 1
}
need() {
    local tool
    for tool in "$@"; do command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }; done
}

# Polls a command until it succeeds, every 20 ms for at most `seconds`.
poll() {  # seconds command...
    local end=$((SECONDS + $1)); shift
    until "$@"; do
        [ $SECONDS -lt $end ] || return 1
        sleep 0.02
    done
}

wm_ready() { wmctrl -m >/dev/null 2>&1; }

# Starts the X server and the window manager `wm` (openbox, xfwm4 or none).
desktop_start() {  # wm [screen-size]
    local wm=$1 size=${2:-1024x768}
    need Xvfb xdpyinfo xdotool xwininfo xprop
    mkfifo "$work/displayfd"
    # -noreset: without a window manager the server would otherwise forget
    # every root property each time its last client leaves.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3> "$work/displayfd" > "$work/xvfb.log" 2>&1 &
    xpid=$!
    local number=""
    read -r -t 20 number < "$work/displayfd"
    [ -n "$number" ] || fail "Xvfb gave no display number: $(cat "$work/xvfb.log")"
    export DISPLAY=":$number"
    unset WAYLAND_DISPLAY
    poll 10 xdpyinfo >/dev/null 2>&1 || fail "the X server on $DISPLAY does not answer"
    case $wm in
    openbox)
        need openbox wmctrl
        openbox --sm-disable > "$work/wm.log" 2>&1 &
        wmpid=$!
        ;;
    xfwm4)
        need xfwm4 dbus-launch wmctrl
        # xfwm4 wants a session bus; this one is ours alone.
        eval "$(dbus-launch --sh-syntax)"
        buspid=$DBUS_SESSION_BUS_PID
        xfwm4 --compositor=off --sm-client-disable > "$work/wm.log" 2>&1 &
        wmpid=$!
        ;;
    none) return 0 ;;
    *) fail "no such window manager: $wm" ;;
    esac
    poll 20 wm_ready || fail "$wm did not start: $(tail -n 5 "$work/wm.log")"
}

# Starts the game from an empty folder with this desktop's settings, on the
# X platform (or `game_platform`): a caller's QT_QPA_PLATFORM (offscreen,
# say) must not reach it.
game_start() {  # program [VAR=value...]
    local program; program=$(realpath "$1"); shift
    (cd "$work/empty" && exec env QT_QPA_PLATFORM="${game_platform:-xcb}" "$@" "$program") >> "$work/game.log" 2>&1 &
    game=$!
}

visible_window() {  # name-pattern: prints the first visible match
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 | grep .
}

# The main window's id in `win`, once it is mapped (at most 60 s: a sanitizer
# build on a machine busy with the whole suite can take long to start). Its
# caption starts with "Zonkball", or with "Watching" while a game is watched.
game_window() {
    win=""
    for _ in $(seq 3000); do
        win=$(visible_window '^(Zonkball|Watching the game of)') && return 0
        kill -0 "$game" 2>/dev/null || fail "the game ended before its window showed"
        sleep 0.02
    done
    fail "no main window within 60 s"
}

# Waits (at most 10 s) for the game to end and forgets it.
game_wait_end() {
    for _ in $(seq 500); do
        kill -0 "$game" 2>/dev/null || { wait "$game" 2>/dev/null; game=""; return 0; }
        sleep 0.02
    done
    fail "the program did not end after its window closed"
}

# Closes a window as its close button does: through the window manager, or
# without one by the same WM_DELETE_WINDOW message.
window_close() {  # window
    if wm_ready; then wmctrl -i -c "$1"; else python3 "$E2E_DIR/xclient.py" delete "$1"; fi
}

# A key that closes the window it is typed into (Return in a dialog), typed
# as a player types it: into the window once it has the focus. Not `xdotool
# key --window`: that presses the key into the focused window through the X
# server but sends the release to the window itself, which is gone by then;
# the server then holds the key down and repeats it into whatever window has
# the focus next (the game's main window, where Return presses Play).
key_closing() {  # window key
    xdotool windowfocus --sync "$1" 2>/dev/null
    xdotool key "$2"
}

# The client area on the screen: x y width height.
client_geometry() {  # window
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
                             /^  Width:/ { w = $NF } /^  Height:/ { h = $NF } END { print x, y, w, h }'
}

# The window manager's frame around it: left right top bottom (0 0 0 0 without one).
frame_extents() {  # window
    local e
    e=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ,)
    echo "${e:-0 0 0 0}"
}

# The outer frame on the screen: x y width height.
outer_geometry() {  # window
    local x y w h l r t b
    read -r x y w h < <(client_geometry "$1")
    read -r l r t b < <(frame_extents "$1")
    echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
}

shot() { import -window root "$work/$1.png"; }  # name
pixel() { convert "$work/$1.png" -format "%[pixel:p{$2,$3}]" info:; }  # shot x y
