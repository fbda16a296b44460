#!/usr/bin/env bash
# How long a child waits, from the moment the game is launched, for something on screen and for
# a screen they can use, against the fraction programs children already use (KBruch, TuxMath,
# GCompris), all in one virtual display (Xvfb, 1080x1920) on SDL's software renderer and
# interleaved round by round so a noisy machine slows all alike. A watcher (tools/first_frame.c)
# times from just before the fork to the first frame on screen that holds two or more colours:
# for the game's default start that is the loading indicator, for --scene Menu the menu and for
# --scene Actividad an activity (the window shows one flat colour before either). The game runs
# on a data folder made by a first launch (a returning child), in a home folder of its own, and
# with a picture cache of its own: "cold" empties it before every run, as on a first launch or
# after a change of window size, and "warm" keeps what the runs before left, as on any other.
# Prints the median and range of each, and the game's screens as ratios to each program.
# Usage: tools/measure_startup.sh [BINARY] [ROUNDS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="$(readlink -f "${1:-$root/build/fraction-sprint}")"
rounds="${2:-10}"
"$root/tools/install_deps.sh" --peers >/dev/null

work="$(mktemp -d)"
. "$root/tools/virtual_display.sh"
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
cc -O2 -o "$work/first_frame" "$root/tools/first_frame.c" -lX11 -lXdamage -lXext
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
start_virtual_display

data="$work/data"
"$game" --headless --seconds 0 --data-dir "$data" >/dev/null 2>&1

declare -A cmd=(
    [start]="$game --data-dir $data"
    [menu - cold]="$game --data-dir $data --scene Menu"
    [menu - warm]="$game --data-dir $data --scene Menu"
    [activity - cold]="$game --data-dir $data --scene Actividad"
    [activity - warm]="$game --data-dir $data --scene Actividad"
    [kbruch]="kbruch"
    [tuxmath]="/usr/games/tuxmath"
    [gcompris]="/usr/games/gcompris-qt"
)
order=(start "menu - cold" "menu - warm" "activity - cold" "activity - warm" kbruch tuxmath gcompris)

# The folder XDG_CACHE_HOME names for a run.
cache_for() {
    case "$1" in
    *cold) rm -rf "$work/cache-cold" && echo "$work/cache-cold" ;;
    *) echo "$work/cache-warm" ;;
    esac
}

: >"$work/rows"
# Round 0 warms the machine (and the warm cache) and is not counted.
for round in $(seq 0 "$rounds"); do
    for name in "${order[@]}"; do
        # shellcheck disable=SC2086
        content=$(XDG_CACHE_HOME="$(cache_for "$name")" \
            "$work/first_frame" -t 20000 -- ${cmd[$name]} 2>/dev/null | tail -1 | awk '{print $3}')
        [ "$round" -gt 0 ] && echo "$name|$content" >>"$work/rows"
        sleep 0.3
    done
done

python3 - "$work/rows" "${order[@]}" <<'PY'
import statistics, sys
rows = [line.rstrip("\n").split("|") for line in open(sys.argv[1])]
names = sys.argv[2:]
def times(name):
    return sorted(float(v) for n, v in rows if n == name and float(v) >= 0)
def median(name):
    xs = times(name)
    return statistics.median(xs) if xs else None
print(f"{'start -> first frame of':24s} {'median ms':>10s}  range")
for name in names:
    xs = times(name)
    cell = f"{statistics.median(xs):10.1f}  {xs[0]:.1f}-{xs[-1]:.1f}" if xs else f"{'-':>10s}"
    print(f"{name:24s} {cell}")
peers = [n for n in names if n in ("kbruch", "tuxmath", "gcompris") and median(n)]
for name in [n for n in names if n not in peers and median(n)]:
    print(f"{name:24s} " + "  ".join(f"{median(name) / median(p):.2f}x {p}" for p in peers))
usable = [median(n) for n in names if n.startswith(("menu", "activity")) and median(n)]
if usable:
    print(f"usable screen within 80 ms: {'yes' if max(usable) <= 80 else 'no'} "
          f"(slowest median {max(usable):.1f} ms)")
PY
