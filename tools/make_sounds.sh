#!/usr/bin/env bash
# Synthesises the game's sound effects into assets/Sounds/ with sox: small 16-bit mono 48 kHz
# WAV files, soft-edged so nothing clicks, clicks and ticks well below the chimes, every peak
# at or under -3 dBFS. Undithered and with a fixed noise seed, so the same sox makes the same
# bytes every run.
#
# Usage: tools/make_sounds.sh [output-folder]
set -euo pipefail

out="${1:-$(cd "$(dirname "$0")/.." && pwd)/assets/Sounds}"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

rate=48000
# Musical notes used below (Hz).
C5=523.25; E5=659.26; G5=783.99; A5=880.00
C6=1046.50; E6=1318.51; G6=1567.98; C7=2093.00

synth() { # file, then sox synth/effect arguments
    local file="$1"
    shift
    sox -V1 -D -R -n -r "$rate" -b 16 -c 1 "$work/$file" "$@"
}

# A bell-like note: the fundamental with a quieter octave above, quick attack, long log decay.
bell() { # file, frequency, length
    local file="$1" freq="$2" len="$3"
    synth "$file.f.wav" synth "$len" sine "$freq" fade l 0.004 "$len" "$len"
    synth "$file.o.wav" synth "$len" sine "$(awk -v f="$freq" 'BEGIN { print f * 2 }')" fade l 0.004 "$len" "$len" vol 0.3
    sox -V1 -D -m "$work/$file.f.wav" "$work/$file.o.wav" "$work/$file"
}

# Mixes parts that start at the given offsets: mix file offset1 part1 offset2 part2 ...
mix() {
    local file="$1"
    shift
    local inputs=()
    while (($#)); do
        inputs+=(-v 1 "|sox -V1 -D $work/$2 -p pad $1")
        shift 2
    done
    sox -V1 -D -m "${inputs[@]}" "$work/$file"
}

# Normalises the peak to the given level (dBFS, negative) and writes the final file.
finish() { # part, name, peak
    sox -V1 -D "$work/$1" -r "$rate" -b 16 -c 1 "$out/$2.wav" gain -n "$3"
}

# Clicks: very short, quiet blips; forward rises, back falls.
synth click_f.wav synth 0.045 sine 1400-2300 fade q 0.002 0.045 0.035
finish click_f.wav click_forward -16
synth click_b.wav synth 0.045 sine 1500-900 fade q 0.002 0.045 0.035
finish click_b.wav click_back -16

synth tick.wav synth 0.03 triangle 2000 fade q 0.001 0.03 0.025 highpass 600
finish tick.wav tick -18

# Right answer: a bright rising third.
bell right_1.wav "$E6" 0.45
bell right_2.wav "$G6" 0.6
mix right.wav 0 right_1.wav 0.11 right_2.wav
finish right.wav right -5

# Wrong answer: a soft, low falling "bonk", rounded off with a low-pass so it never stings.
synth wrong.wav synth 0.3 sine 260-140 fade q 0.004 0.3 0.26 lowpass 700
finish wrong.wav wrong -10

# Panels: a gentle rising or falling sweep with a breath of filtered noise.
synth open_tone.wav synth 0.22 sine 420-880 fade h 0.02 0.22 0.14
synth open_air.wav synth 0.22 pinknoise fade h 0.05 0.22 0.15 lowpass 2500 vol 0.15
mix panel_open.wav 0 open_tone.wav 0 open_air.wav
finish panel_open.wav panel_open -12
synth close_tone.wav synth 0.22 sine 880-420 fade h 0.02 0.22 0.14
synth close_air.wav synth 0.22 pinknoise fade h 0.05 0.22 0.15 lowpass 2500 vol 0.15
mix panel_close.wav 0 close_tone.wav 0 close_air.wav
finish panel_close.wav panel_close -12

# End of an activity: a soft major chord swelling in.
synth pad_c.wav synth 1.0 sine "$C5" fade h 0.45 1.0 0.45
synth pad_e.wav synth 1.0 sine "$E5" fade h 0.45 1.0 0.45
synth pad_g.wav synth 1.0 sine "$G5" fade h 0.45 1.0 0.45
mix end_fade_in.wav 0 pad_c.wav 0 pad_e.wav 0 pad_g.wav
finish end_fade_in.wav end_fade_in -10

# New best score: a quick upward arpeggio that rings out.
bell best_1.wav "$C6" 0.5
bell best_2.wav "$E6" 0.5
bell best_3.wav "$G6" 0.5
bell best_4.wav "$C7" 0.7
mix new_best.wav 0 best_1.wav 0.09 best_2.wav 0.18 best_3.wav 0.27 best_4.wav
finish new_best.wav new_best -5

# Curtains: a soft filtered-noise swoosh; closing is darker, opening brighter.
synth curtain_c.wav synth 0.5 brownnoise fade h 0.15 0.5 0.3 lowpass 1000
finish curtain_c.wav curtain_close -14
synth curtain_o.wav synth 0.5 pinknoise fade h 0.15 0.5 0.3 highpass 300 lowpass 3000
finish curtain_o.wav curtain_open -14

# Start of a round: two short rising beeps.
bell start_1.wav "$A5" 0.18
bell start_2.wav "$E6" 0.35
mix start.wav 0 start_1.wav 0.16 start_2.wav
finish start.wav start -7

# Fanfare: a rising triad, then the chord held and let ring.
bell fan_1.wav "$C5" 0.3
bell fan_2.wav "$E5" 0.3
bell fan_3.wav "$G5" 0.3
bell fan_4.wav "$C6" 1.0
bell fan_5.wav "$E6" 1.0
bell fan_6.wav "$G6" 1.0
mix fanfare.wav 0 fan_1.wav 0.14 fan_2.wav 0.28 fan_3.wav 0.42 fan_4.wav 0.42 fan_5.wav 0.42 fan_6.wav
finish fanfare.wav fanfare -5

for file in "$out"/*.wav; do
    printf '%-20s %s s\n' "$(basename "$file")" "$(soxi -D "$file")"
done
