#!/usr/bin/env bash
# How much CPU the game takes in a real window when it sits still and while it is played: each
# scene runs in its own virtual display (Xvfb) on SDL's software renderer, and the process's CPU
# time is read from /proc over 10 s once it has settled. Scenes: the main menu (nothing moves),
# an activity under way (its countdown changes once a second) and the end display (a copy of the
# assets with a 10-second activity, so the end comes soon). Prints one line per scene with the
# share of one core and the frames drawn of the frames run; screenshots go beside the logs.
# Usage: tools/measure_idle.sh [BINARY] [OUTPUT_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="$(readlink -f "${1:-$root/build/fraction-sprint}")"
out="$(mkdir -p "${2:-$root/build/idle}" && cd "${2:-$root/build/idle}" && pwd)"
"$root/tools/install_deps.sh" --window

. "$root/tools/virtual_display.sh"
trap 'kill "${xvfb:-}" 2>/dev/null || true' EXIT
start_virtual_display

# A copy of the assets whose activities last 10 seconds.
short="$out/short-assets"
rm -rf "$short" && cp -r "$root/assets" "$short"
sed -i -E 's/gameTimeV1="[0-9]+"/gameTimeV1="10"/g' "$short/Tuning/GameSettings.xml"

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# measure NAME SETTLE TAP_AT ARGS...: starts the game, taps the screen's centre, where the window opens, TAP_AT seconds in
# (0: never), measures 10 s from SETTLE seconds in.
measure() {
    local name=$1 settle=$2 tap=$3
    shift 3
    rm -rf "$out/$name-data"
    "$game" --data-dir "$out/$name-data" --log "$out/$name.log" --verbose "$@" \
        >/dev/null 2>&1 &
    local pid=$!
    if [ "$tap" != 0 ]; then
        sleep "$tap"
        xdotool mousemove 540 960 click 1
        sleep "$(echo "$settle - $tap" | bc)"
    else
        sleep "$settle"
    fi
    local t0 t1 c0 c1
    c0=$(cpu_ticks "$pid") t0=$(date +%s.%N)
    sleep 10
    c1=$(cpu_ticks "$pid") t1=$(date +%s.%N)
    import -window root "$out/$name.png"
    kill -TERM "$pid"
    wait "$pid" || true
    local frames
    frames=$(grep -o 'Window: [0-9]* of [0-9]* frames drawn' "$out/$name.log" | cut -d' ' -f2-4 ||
        echo "(not logged)")
    printf '%-12s %6.2f %% of one core   %s frames drawn\n' "$name" \
        "$(echo "100 * ($c1 - $c0) / $(getconf CLK_TCK) / ($t1 - $t0)" | bc -l)" "$frames"
}

measure menu 5 0 --scene Menu
measure play 6 3 --scene Actividad
measure end 20 3 --scene Actividad --assets "$short"
