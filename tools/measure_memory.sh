#!/usr/bin/env bash
# The game's resident memory in a real window, scene by scene: each scene starts on a fresh data
# folder (so the selector shows its first-visit introduction and an activity its tutorial) in its
# own virtual display (Xvfb, 1080x1920, SDL's software renderer, the default window size), and
# after SECONDS (default 7) the process's peak (VmHWM) and current (VmRSS) resident sizes are read
# from /proc. Prints one line per scene in MiB.
# Usage: tools/measure_memory.sh [BINARY] [SECONDS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="$(readlink -f "${1:-$root/build/fraction-sprint}")"
settle="${2:-7}"
out="$(mkdir -p "$root/build/memory" && cd "$root/build/memory" && pwd)"
"$root/tools/install_deps.sh" --window >/dev/null

display=":$((90 + RANDOM % 400))"
Xvfb "$display" -screen 0 1080x1920x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
sleep 1
export DISPLAY="$display" SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software FS_RENDERER=software

kib() { awk -v key="$1:" '$1 == key {print $2}' "/proc/$2/status"; }

# measure NAME ARGS...
measure() {
    local name=$1
    shift
    rm -rf "$out/$name-data"
    "$game" --data-dir "$out/$name-data" --log "$out/$name.log" "$@" >/dev/null 2>&1 &
    local pid=$!
    sleep "$settle"
    local peak now
    peak=$(kib VmHWM "$pid") now=$(kib VmRSS "$pid")
    import -window root "$out/$name.png"
    kill -TERM "$pid"
    wait "$pid" || true
    printf '%-16s peak %6.1f MiB   now %6.1f MiB\n' "$name" "$(echo "$peak / 1024" | bc -l)" \
        "$(echo "$now / 1024" | bc -l)"
}

measure menu --scene Menu
measure selector --scene ActivitySelector
measure tutorial --scene Actividad
measure match --scene 1VS1
measure start-up
