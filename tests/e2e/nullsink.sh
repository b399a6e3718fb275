# SPDX-License-Identifier: GPL-3.0-or-later
# A private PulseAudio server whose only sink is a null sink, sourced by the
# checks and benchmarks that listen to the game: its own socket and cookie in
# a folder of the caller's, so nothing of the machine's (or a user's) audio
# is touched. As root pulseaudio only warns that it is meant for a user; -n
# loads no default configuration, so only these two modules run.
#
#   . nullsink.sh; nullsink_start DIR SINK [SINK-ARGUMENTS...] || ...
#
# On success the server's pid is in $nullsink_pid, PULSE_SERVER and
# PULSE_COOKIE point at it and SINK is its default sink; on failure the
# server is ended and 1 returned. The caller ends the server by its pid.

nullsink_pid=""
nullsink_start() {
    local dir=$1 sink=$2
    shift 2
    mkdir -p "$dir" && chmod 700 "$dir"
    export PULSE_SERVER="unix:$dir/native" PULSE_COOKIE="$dir/cookie"
    HOME="$dir" XDG_RUNTIME_DIR="$dir" XDG_CONFIG_HOME="$dir" \
        pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
        --log-target=file:"$dir/pulse.log" --log-level=notice \
        --load="module-null-sink sink_name=$sink $*" \
        --load="module-native-protocol-unix auth-anonymous=1 socket=$dir/native" \
        </dev/null >/dev/null 2>&1 &
    nullsink_pid=$!
    local _
    for _ in $(seq 100); do
        pactl info >/dev/null 2>&1 && break
        kill -0 "$nullsink_pid" 2>/dev/null || break
        sleep 0.1
    done
    if pactl set-default-sink "$sink" >/dev/null 2>&1; then return 0; fi
    kill "$nullsink_pid" 2>/dev/null
    wait "$nullsink_pid" 2>/dev/null
    nullsink_pid=""
    unset PULSE_SERVER PULSE_COOKIE
    return 1
}

# For the benchmarks: a work folder of their own ($nullsink_work, removed with
# the server when the script exits), HOME and the XDG folders in it, no
# display, and the server with its null sink SINK; 1 when it did not start.
#
#   . nullsink.sh; nullsink_bench NAME SINK [SINK-ARGUMENTS...] || ...
nullsink_work=""
nullsink_bench() {
    local name=$1
    shift
    nullsink_work=$(mktemp -d "${TMPDIR:-/tmp}/zonkball-$name.XXXXXX")
    trap nullsink_bench_end EXIT
    trap 'exit 130' INT TERM
    mkdir -p "$nullsink_work/home" "$nullsink_work/runtime" && chmod 700 "$nullsink_work/runtime"
    export HOME="$nullsink_work/home" XDG_CONFIG_HOME="$nullsink_work/home" XDG_RUNTIME_DIR="$nullsink_work/runtime"
    unset DISPLAY WAYLAND_DISPLAY PULSE_SINK PULSE_SOURCE
    nullsink_start "$nullsink_work/pulse" "$@"
}
nullsink_bench_end() {
    [ -z "$nullsink_pid" ] || kill "$nullsink_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$nullsink_work"
}
