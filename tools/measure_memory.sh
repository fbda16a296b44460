#!/usr/bin/env bash
# The game's resident memory in a real window, scene by scene: each scene starts on a fresh data
# folder (so the selector shows its first-visit introduction and an activity its tutorial) in a
# virtual display (Xvfb, 1080x1920, SDL's software renderer, the default window size); for
# SECONDS (default 7) the process's peak resident size (VmHWM, and VmRSS sampled every 0.1 s) is
# read from /proc, and at the end its current one (VmRSS). Each scene runs twice: with an empty
# picture cache (a first launch, which also writes the cache) and then with the cache it filled.
# Prints one line per scene and run in MiB.
# The last scene is a whole activity played to its end (two minutes and more): its end display,
# its worked solutions opened and scrolled, and the way back to the selector under the prompt.
# Usage: tools/measure_memory.sh [BINARY] [SECONDS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="$(readlink -f "${1:-$root/build/fraction-sprint}")"
settle="${2:-7}"
out="$(mkdir -p "$root/build/memory" && cd "$root/build/memory" && pwd)"
"$root/tools/install_deps.sh" --window >/dev/null

. "$root/tools/virtual_display.sh"
trap 'kill "${xvfb:-}" 2>/dev/null || true' EXIT
start_virtual_display

kib() { awk -v key="$1:" '$1 == key {print $2}' "/proc/$2/status"; }

# run NAME CACHE SECONDS ARGS...: NAME names the files beside the output too.
run() {
    local name=$1 cache=$2 seconds=$3
    shift 3
    rm -rf "$out/$name-data"
    XDG_CACHE_HOME="$cache" "$game" --data-dir "$out/$name-data" --log "$out/$name.log" "$@" \
        >/dev/null 2>&1 &
    local pid=$!
    # The kernel folds the resident size into VmHWM only at some points (unmapping, for one): a
    # peak given back otherwise, as the heap gives back freed pages, goes unseen there, so the
    # resident size is sampled too.
    local peak=0 now sample
    local end=$((SECONDS + seconds))
    while ((SECONDS < end)); do
        for sample in $(kib VmHWM "$pid") $(kib VmRSS "$pid"); do
            if ((sample > peak)); then peak=$sample; fi
        done
        sleep 0.1
    done
    now=$(kib VmRSS "$pid")
    import -window root "$out/$name.png"
    kill -TERM "$pid"
    wait "$pid" || true
    printf '%-24s peak %6.1f MiB   now %6.1f MiB\n' "$name" "$(echo "$peak / 1024" | bc -l)" \
        "$(echo "$now / 1024" | bc -l)"
}

# measure NAME SECONDS ARGS...
measure() {
    local name=$1 seconds=$2
    shift 2
    rm -rf "$out/$name-cache"
    run "$name-empty-cache" "$out/$name-cache" "$seconds" "$@"
    run "$name-kept-cache" "$out/$name-cache" "$seconds" "$@"
}

# Past the tutorial, three exercises skipped, the rest left to the countdown; then the end
# display, its worked solutions and the menu button.
cat >"$out/to-the-end.txt" <<'SCRIPT'
at 4.7 tap 540 960
at 8.4 tapobj buttonSkip
at 9.4 tapobj buttonSkip
at 10.4 tapobj buttonSkip
at 129.0 tapobj endOfActivityDisplay/card/seeHowButton
at 129.7 drag 540 1500 540 400 0.3
at 132.0 key escape
at 133.0 tapobj endOfActivityDisplay/card/buttonMenu
SCRIPT

measure menu "$settle" --scene Menu
measure selector "$settle" --scene ActivitySelector
measure tutorial "$settle" --scene Actividad
measure match "$settle" --scene 1VS1
measure start-up "$settle"
measure activity-to-its-end 140 --scene Actividad --script "$out/to-the-end.txt"
