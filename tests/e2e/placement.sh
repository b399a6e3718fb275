#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window's placement on a desktop with a window manager: the stored
# Left, Top, Width and Height are its outer frame's, so five starts and
# closes leave the settings file as the first run wrote it, byte for byte,
# and each time the window's outer frame stands where the file says.
#
#   placement.sh openbox|xfwm4 PROGRAM
#   placement.sh late PROGRAM    no window manager; the frame's extents are
#                                announced only after the window is mapped
#   placement.sh fit PROGRAM     openbox on a 1280 x 1024 screen: a window left
#                                partly off the screen at QT_SCALE_FACTOR=2, and
#                                a larger screen's placement, each open wholly
#                                on it, and the settings keep what was stored
set -uo pipefail
. "$(dirname "$0")/desktop.sh"
wm=$1 program=$2

# A stored placement in pixels, as the window shows it.
px() { awk -v t="$1" 'BEGIN { v = t / 15; r = int(v + 0.5); if (r - v == 0.5 && r % 2) r--; print r }'; }
stored() { sed -n "/^\[MDI\]/,/^\[/s/^$1=//p" "$ini"; }
expected_outer() {
    if [ -f "$ini" ]; then echo "$(px "$(stored Left)") $(px "$(stored Top)") $(px "$(stored Width)") $(px "$(stored Height)")"
    else echo "20 20 467 400"; fi  # the first run: 300, 300, 7000 x 6000 twips
}

if [ "$wm" = late ]; then
    desktop_start none
    # A window manager that says it reports frames, and does so late.
    xprop -root -f _NET_SUPPORTED 32a -set _NET_SUPPORTED _NET_FRAME_EXTENTS
    game_start "$program"
    game_window
    client_is() { [ "$(client_geometry "$win" | cut -d' ' -f3,4)" = "$1" ]; }
    poll 10 client_is "467 400" || fail "before any frame the client area is $(client_geometry "$win"), not 467 x 400"
    xprop -id "$win" -f _NET_FRAME_EXTENTS 32c -set _NET_FRAME_EXTENTS 1,1,20,5
    poll 10 client_is "465 375" ||
        fail "the frame came late and the client area stayed $(client_geometry "$win"), not 465 x 375"
    window_close "$win"
    game_wait_end
    [ "$(stored Width) $(stored Height)" = "7000 6000" ] ||
        fail "a late frame was stored as $(stored Width) x $(stored Height), not 7000 x 6000"
    echo "a frame that came after the map: the client area gave way, 7000 x 6000 stored"
    exit 0
fi

if [ "$wm" = fit ]; then
    desktop_start openbox 1280x1024
    mdi() { sed -n '/^\[MDI\]/,/^\[/{/=/p}' "$ini" | sort | tr '\n' ' '; }
    # The outer frame, frame extents and all, wholly on the screen.
    on_screen() {
        local x y w h
        [ "$(frame_extents "$win")" != "0 0 0 0" ] || return 1
        read -r x y w h < <(outer_geometry "$win")
        [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1280 ] && [ $((y + h)) -le 1024 ]
    }
    # Starts the game, waits for its frame on the screen, closes it untouched.
    opens_on_screen() {  # what [VAR=value...]
        local what=$1; shift
        game_start "$program" "$@"
        game_window
        poll 10 on_screen || fail "$what: the outer frame $(outer_geometry "$win") (frame $(frame_extents "$win")) is not wholly on the 1280 x 1024 screen"
        outer=$(outer_geometry "$win")
        echo "$what: the outer frame at $outer"
        window_close "$win"
        game_wait_end
    }

    # At scale 2 the player drags the window partly off the screen's bottom right.
    game_start "$program" QT_SCALE_FACTOR=2
    game_window
    poll 10 on_screen || fail "the first run's frame $(outer_geometry "$win") is not on the screen"
    xdotool windowmove "$win" 900 700
    moved() { [ "$(client_geometry "$win" | cut -d' ' -f1,2)" = "900 700" ]; }
    poll 10 moved || fail "the window did not move to 900,700: $(client_geometry "$win")"
    window_close "$win"
    game_wait_end
    stored=$(mdi)
    # The next starts at that scale open on the screen; untouched, the settings keep it.
    for run in 2 3; do
        opens_on_screen "scale 2, run $run" QT_SCALE_FACTOR=2
        [ "$(mdi)" = "$stored" ] || fail "run $run changed the stored placement from $stored to $(mdi)"
    done

    # A larger screen's placement without scaling: 401,300 and 1276 x 998 px.
    mkdir -p "$(dirname "$ini")"
    printf '[MDI]\nHeight=14970\nLeft=6015\nTop=4500\nWidth=19140\nWindowstate=0\n' > "$ini"
    stored=$(mdi)
    opens_on_screen "a larger screen's placement"
    # Its size fits: only moved, as little as it takes.
    [ "$outer" = "4 26 1276 998" ] || fail "a larger screen's placement opened at $outer, not 4 26 1276 998"
    [ "$(mdi)" = "$stored" ] || fail "a larger screen's placement was stored as $(mdi), not $stored"
    exit 0
fi

desktop_start "$wm"
for run in 1 2 3 4 5; do
    want=$(expected_outer)
    game_start "$program"
    game_window
    outer_is_stored() { [ "$(outer_geometry "$win")" = "$want" ]; }
    poll 10 outer_is_stored ||
        fail "run $run: the outer frame is $(outer_geometry "$win") (frame $(frame_extents "$win")), the stored one $want"
    window_close "$win"
    game_wait_end
    [ -f "$ini" ] || fail "run $run wrote no settings"
    if [ $run = 1 ]; then
        cp "$ini" "$work/first.ini"
    else
        cmp -s "$work/first.ini" "$ini" ||
            fail "run $run changed the settings: $(diff "$work/first.ini" "$ini" | tr '\n' ' ')"
    fi
done
echo "$wm: five runs, the outer frame at the stored $(expected_outer) each time, the settings file unchanged"
