#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed game, as a player meets it: installed into a temporary
# prefix, started on a private X server (with a window manager) from an empty
# working directory and an empty settings folder, and driven with xdotool.
#
#   play_installed.sh BUILD_DIR [PROGRAM_DIR]   (PROGRAM_DIR: bin or games)
set -uo pipefail
build=$1
program_dir=${2:-bin}
for tool in Xvfb openbox xdotool wmctrl xwininfo import convert compare; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/zonkball-e2e.XXXXXX")
xpid="" wmpid="" game=""
cleanup() {
    for pid in $game $wmpid $xpid; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
# Tries a check again until it holds, for at most `seconds`: what the game
# shows after a key or a click comes as soon as it has handled it, later on
# a busy machine or in a sanitizer build.
within() {  # seconds check...
    local end=$((SECONDS + $1)); shift
    until "$@"; do
        [ $SECONDS -lt $end ] || return 1
        sleep 0.1
    done
}
# A menu of the game's is open: Qt shows a drop-down menu as a window of its
# own that the window manager leaves alone (override-redirect).
menu_open() {
    local w
    for w in $(xdotool search --onlyvisible --class '^Zonkball$' 2>/dev/null); do
        xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
    done
    return 1
}

cmake --install "$build" --prefix "$work/prefix" > /dev/null || fail "cmake --install"
# The server picks a free display number itself and tells it: two checks
# (or two builds' suites) started at once never pick the same one.
mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/displayfd" > "$work/xvfb.log" 2>&1 &
xpid=$!
number=""
read -r -t 20 number < "$work/displayfd"
[ -n "$number" ] || fail "Xvfb gave no display number: $(cat "$work/xvfb.log")"
export DISPLAY=":$number" XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$work/empty" && chmod 700 "$XDG_RUNTIME_DIR"
for _ in $(seq 200); do xdpyinfo > /dev/null 2>&1 && break; sleep 0.05; done
openbox > "$work/openbox.log" 2>&1 &
wmpid=$!
for _ in $(seq 400); do wmctrl -m > /dev/null 2>&1 && break; sleep 0.05; done
wmctrl -m > /dev/null 2>&1 || fail "openbox did not start: $(tail -n 5 "$work/openbox.log")"

# On this X server whatever platform the caller's environment names.
(cd "$work/empty" && unset WAYLAND_DISPLAY && exec env QT_QPA_PLATFORM=xcb "$work/prefix/$program_dir/zonkball") > "$work/game.log" 2>&1 &
game=$!
caption="Zonkball High Score by Tumblewick - 0"
window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$caption\$" 2>/dev/null | head -1)
[ -n "$window" ] || fail "no main window with the caption \"$caption\""
sleep 0.5

# The board's centre holds the Play button; the board fills the client area
# below the menu bar and the score panel.
# Where the window's client area stands on the screen (inside its frame).
origin() { xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }'; }
read -r X Y < <(origin "$window")
shot() { import -window root "$work/$1.png"; }
pixel() { convert "$work/$1.png" -format "%[pixel:p{$2,$3}]" info:; }
shot before
board_x=$((X + 7)) board_y=$((Y + 19 + 27))
board_w=441 board_h=313
xdotool mousemove $((board_x + board_w / 2)) $((board_y + board_h / 2)) click 1
sleep 0.3

# The paddle follows the pointer: a bar 32 px wide, its top 2 px above it.
px=$((board_x + 120)) py=$((board_y + 260))
xdotool mousemove "$px" "$py"
sleep 0.1
xdotool mousemove $((px + 1)) "$py"
paddle_shown() { shot paddle; [ "$(pixel paddle $((px + 1)) $((py - 1)))" != "srgb(0,0,0)" ]; }
within 10 paddle_shown || fail "no paddle under the pointer at $px,$py"

# The panel changed from level 0, lives 0 to level 1, lives 2.
convert "$work/before.png" -crop 150x24+$((X + 200))+$((Y + 20)) "$work/panel-before.png"
convert "$work/paddle.png" -crop 150x24+$((X + 200))+$((Y + 20)) "$work/panel-after.png"
difference=$(compare -metric AE "$work/panel-before.png" "$work/panel-after.png" null: 2>&1 || true)
[ "${difference%% *}" != "0" ] || fail "the score panel did not change after Play"

# The help window opens from the menu and closes with its Close button.
xdotool windowfocus --sync "$window" 2>/dev/null
xdotool key --window "$window" alt+h
within 10 menu_open || fail "Alt+H did not open the Help menu"
xdotool key Return
help=$(timeout 30 xdotool search --sync --onlyvisible --name '^Help$' 2>/dev/null | head -1)
[ -n "$help" ] || fail "the help window did not open"
read -r HELP_X HELP_Y < <(origin "$help")
shot help
xdotool mousemove $((HELP_X + 272 + 36)) $((HELP_Y + 384 + 12)) click 1
help_gone() { ! xdotool search --onlyvisible --name '^Help$' > /dev/null 2>&1; }
within 10 help_gone || fail "the help window did not close"

# The pause: P holds the board still (the puck, the arses, all of it), P
# again lets it move. The board's pixels alone are compared, a second apart.
board_shot() { import -window root -crop "${board_w}x${board_h}+${board_x}+${board_y}" +repage "$work/$1.png"; }
same() { [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1)" = "0" ]; }
orange() { convert "$work/$1.png" txt:- | grep -ci '#FF8000'; }
still() { board_shot "$1-a"; sleep 1; board_shot "$1-b"; same "$1-a" "$1-b"; }
moving() { board_shot "$1-a"; sleep 0.5; board_shot "$1-b"; ! same "$1-a" "$1-b"; }
xdotool windowfocus --sync "$window" 2>/dev/null
moving before-pause || fail "the board stood still before the pause"
shows_paused() { board_shot paused-label; [ "$(orange paused-label)" -gt 20 ]; }
xdotool key p
within 10 shows_paused || fail "no \"Paused\" on the board after P"
still paused || fail "the board moved while paused"
[ "$(orange paused-b)" -gt 20 ] || fail "no \"Paused\" on the paused board"
xdotool key p
within 10 moving resumed || fail "the board did not move again after P"

# Another program takes the focus: the game pauses, and stays paused when
# the focus comes back, until a click on the board.
xmessage -name other "another program" > /dev/null 2>&1 &
other=$!
other_window=$(timeout 30 xdotool search --sync --onlyvisible --classname '^other$' 2>/dev/null | head -1)
[ -n "$other_window" ] || fail "the other program's window did not show"
xdotool windowactivate --sync "$other_window" 2>/dev/null || xdotool windowfocus --sync "$other_window"
within 10 still away || fail "the board moved while another program had the focus"
kill "$other" 2>/dev/null; wait "$other" 2>/dev/null
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
sleep 0.6
still back || fail "the board moved when the focus came back, before the player took it up"
xdotool mousemove $((board_x + 60)) $((board_y + 60)) click 1
within 10 moving clicked || fail "a click on the board did not take the game up again"

# The About box is one of the game's own windows: the game goes on behind it.
xdotool key alt+h
within 10 menu_open || fail "Alt+H did not open the Help menu"
xdotool key a
about=$(timeout 30 xdotool search --sync --onlyvisible --name '^About Zonkball$' 2>/dev/null | head -1)
[ -n "$about" ] || fail "the About box did not open"
sleep 0.6
moving about || fail "the game paused for the About box"
# Typed into the box once it has the focus, press and release alike
# (`key --window` would send the release to the box, gone by then, and the
# X server would go on repeating Return into the main window).
xdotool windowfocus --sync "$about" 2>/dev/null
xdotool key Return
about_gone() { ! xdotool search --onlyvisible --name '^About Zonkball$' > /dev/null 2>&1; }
within 10 about_gone || fail "the About box did not close"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"

# Full screen and back: the window fills the screen, and leaves it for the
# placement it had; that normal placement is what is stored.
size() { xwininfo -id "$window" | awk '/^  Width:/ { w = $NF } /^  Height:/ { h = $NF } END { print w "x" h }'; }
# The window manager's frame around the window, in pixels: what the game
# stores, in twips (15 to the pixel).
frame_pixels() {
    local parent
    parent=$(xwininfo -tree -id "$window" | awk '/Parent window id:/ { print $4 }')
    xwininfo -id "$parent" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^  Width:/ { w = $NF } /^  Height:/ { h = $NF } END { print x, y, w, h }'
}
normal_size=$(size)
normal_frame=$(frame_pixels)
sized() { [ "$(size)" = "$1" ]; }
xdotool key F11
within 10 sized 1024x768 || fail "F11 did not fill the screen: $(size)"
shot full-screen
xdotool key F11
within 10 sized "$normal_size" || fail "leaving full screen gave $(size), not $normal_size"

# Closing the main window stores the settings and ends the program.
wmctrl -i -c "$window"
for _ in $(seq 300); do kill -0 "$game" 2>/dev/null || break; sleep 0.05; done
kill -0 "$game" 2>/dev/null && fail "the program did not end after its window closed"
game=""
ini=$XDG_CONFIG_HOME/Zonkball/Zonkball.ini
grep -q '^\[MDI\]' "$ini" && grep -q '^\[Pingolo\]' "$ini" || fail "the settings were not written: $(cat "$ini" 2>/dev/null)"
stored() { awk -F= -v section="[$1]" -v key="$2" '/^\[/ { in_section = ($0 == section) } in_section && $1 == key { print $2 }' "$ini"; }
stored_frame=$(for key in Left Top Width Height; do stored MDI $key; done | awk '{ printf "%s%d", (NR > 1 ? " " : ""), int($1 / 15 + 0.5) }')
[ "$stored_frame" = "$normal_frame" ] && [ "$(stored MDI Windowstate)" = "0" ] ||
    fail "the stored placement ($stored_frame px) is not the normal frame ($normal_frame px): $(cat "$ini")"
[ "$(stored Options FullScreen)" = "0" ] || fail "full screen was not kept off: $(cat "$ini")"
echo "played: caption, Play, paddle, panel, help window, pause, focus, About box, full screen, settings"
