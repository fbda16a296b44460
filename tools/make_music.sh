#!/usr/bin/env bash
# Synthesises the game's music into assets/Sounds/ with sox (Debian's sox and libsox-fmt-base): a
# cheerful looping menu track in C major at 120 bpm (a plucked melody over bass, off-beat chords
# and light drums) and a short intro jingle. The menu track is mono 22050 Hz Ogg Vorbis (quality
# 4, about 260 KB for its minute, which the game streams while it plays); the jingle, a short
# effect the game keeps decoded, is 16-bit mono 22050 Hz WAV.
#
# The menu track loops seamlessly: it is 32 whole bars on one grid, every note and drum hit ends
# inside its own slot with its own short release, and nothing fades across the seam, so the last
# sample leads into the first. Undithered and with sox's repeatable noise, so the same sox makes
# the same bytes every run.
#
# Usage: tools/make_music.sh [output-folder]
set -euo pipefail

out="${1:-$(cd "$(dirname "$0")/.." && pwd)/assets/Sounds}"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Parts are made at 44100 Hz, where an eighth note at 120 bpm is a whole number of samples
# (11025), and converted to the stored rate once at the end.
rate=44100
storedRate=22050
eighth=11025

sx() {
    sox -V1 -D -R "$@"
}

# Synthesises into a file at the parts' rate: gen file effects... (the null input is declared at
# that rate too, so lengths in samples are counted on the parts' grid).
gen() {
    local file="$1"
    shift
    sx -r "$rate" -c 1 -n -b 16 "$file" "$@"
}

# sox's "%n" is n semitones above A4; notes below are MIDI numbers (60 is middle C).
pitch() {
    echo "%$(($1 - 69))"
}

# One note of an instrument as a file exactly `eighths` slots long; made once per distinct note.
note() { # instrument, midi note or "r", eighths -> prints the file
    local instrument="$1" midi="$2" eighths="$3"
    local file="$work/$instrument-$midi-$eighths.wav"
    local samples=$((eighths * eighth))
    if [[ ! -f "$file" ]]; then
        if [[ "$midi" == r ]]; then
            gen "$file" trim 0 "${samples}s"
        else
            "voice_$instrument" "$file" "$midi" "$samples"
        fi
    fi
    echo "$file"
}

# Lead: a plucked string with a soft triangle under it, dying away before its slot ends.
voice_lead() { # file, midi, samples
    local len=$(($3 - 600))
    gen "$work/p.wav" synth "${len}s" pluck "$(pitch "$2")"
    gen "$work/t.wav" synth "${len}s" triangle "$(pitch "$2")" \
        fade h 0.01 "${len}s" "${len}s" vol 0.2
    sx -m "$work/p.wav" "$work/t.wav" -b 16 "$1" fade l 0.004 "${len}s" "${len}s" pad 0 600s
}

# Bass: a round sine with a little of its octave that dies away over its note, so it thumps
# under the melody instead of droning.
voice_bass() {
    local len=$(($3 - 800))
    gen "$work/b1.wav" synth "${len}s" sine "$(pitch "$2")"
    gen "$work/b2.wav" synth "${len}s" triangle "$(pitch $(($2 + 12)))" vol 0.2
    sx -m "$work/b1.wav" "$work/b2.wav" -b 16 "$1" fade l 0.006 "${len}s" "${len}s" pad 0 800s
}

# Chord stab: a short, quiet sine note; three of them are mixed into an off-beat chord.
voice_stab() {
    gen "$1" synth 0.12 sine "$(pitch "$2")" fade q 0.005 0.12 0.08 \
        pad 0 "$3s" trim 0 "$3s"
}

# Drums, each one eighth long: a soft kick, a light closed hat and a brushed snare.
make_drums() {
    local slot=(pad 0 "${eighth}s" trim 0 "${eighth}s")
    gen "$work/kick.wav" synth 0.16 sine 130:48 fade q 0.002 0.16 0.13 "${slot[@]}"
    gen "$work/hat.wav" synth 0.035 whitenoise highpass 7000 \
        fade q 0.001 0.035 0.03 vol 0.5 "${slot[@]}"
    gen "$work/snare.wav" synth 0.12 pinknoise bandpass 1800 1.2q \
        fade q 0.002 0.12 0.1 "${slot[@]}"
    gen "$work/rest.wav" trim 0 "${eighth}s"
}

# Writes a part from "note:eighths" tokens ("r" is a rest).
part() { # instrument, output, tokens...
    local instrument="$1" output="$2"
    shift 2
    local files=()
    for token in "$@"; do
        files+=("$(note "$instrument" "${token%%:*}" "${token##*:}")")
    done
    sx "${files[@]}" "$output"
}

# Chord tones (MIDI) by chord name, for the stabs; roots for the bass.
declare -A chordTones=([C]="64 67 72" [G]="62 67 71" [Am]="64 69 72" [F]="65 69 72" [Em]="64 67 71")
declare -A roots=([C]=48 [G]=43 [Am]=45 [F]=41 [Em]=40)

# The song: two 8-bar phrases, played A B A B; each bar is 8 eighths.
chordsA=(C G Am F C G F G)
chordsB=(F G Em Am F G C G)
melodyA=(
    76:2 79:2 84:2 79:2    74:2 79:2 83:4
    84:2 83:2 81:2 76:2    77:2 81:2 84:4
    79:1 81:1 79:2 76:2 72:2    74:2 76:2 77:2 74:2
    81:2 79:2 77:2 81:2    79:6 r:2
)
melodyB=(
    81:1 84:1 81:2 77:2 81:2    83:1 86:1 83:2 79:2 83:2
    79:2 76:2 83:2 79:2    81:4 76:2 84:2
    84:2 81:2 77:2 84:2    86:2 83:2 79:2 86:2
    88:3 86:1 84:2 79:2    86:4 83:2 79:2
)
chords=("${chordsA[@]}" "${chordsB[@]}" "${chordsA[@]}" "${chordsB[@]}")

# Bass: root, root, fifth, root in quarter notes.
bassTokens=()
for chord in "${chords[@]}"; do
    root=${roots[$chord]}
    bassTokens+=("$root:2" "$root:2" "$((root + 7)):2" "$root:2")
done

# Stabs on the off-beats of every beat: a rest eighth, then the chord.
for chord in "${!chordTones[@]}"; do
    tones=()
    for tone in ${chordTones[$chord]}; do
        tones+=(-v 0.33 "$(note stab "$tone" 1)")
    done
    sx -m "${tones[@]}" "$work/chord-$chord.wav"
done
make_drums
stabFiles=()
for chord in "${chords[@]}"; do
    for _ in 1 2 3 4; do
        stabFiles+=("$work/rest.wav" "$work/chord-$chord.wav")
    done
done

# Drums: kick on 1 and 3, snare on 2 and 4, hats on the off-beats.
sx "$work/kick.wav" "$work/hat.wav" "$work/snare.wav" "$work/hat.wav" \
    "$work/kick.wav" "$work/hat.wav" "$work/snare.wav" "$work/hat.wav" "$work/drum_bar.wav"
drumFiles=()
for _ in "${chords[@]}"; do
    drumFiles+=("$work/drum_bar.wav")
done

part lead "$work/melody.wav" "${melodyA[@]}" "${melodyB[@]}" "${melodyA[@]}" "${melodyB[@]}"
part bass "$work/bass.wav" "${bassTokens[@]}"
sx "${stabFiles[@]}" "$work/stabs.wav"
sx "${drumFiles[@]}" "$work/drums.wav"

sx -m -v 1 "$work/melody.wav" -v 0.6 "$work/bass.wav" -v 0.12 "$work/stabs.wav" \
    -v 0.22 "$work/drums.wav" -b 32 -e floating-point "$work/menu.wav"
sx "$work/menu.wav" -r "$storedRate" -c 1 -C 4 "$out/menu_music.ogg" rate -v gain -n -6

# Intro jingle: a quick rising arpeggio onto a held, ringing C major chord.
jingle=()
offset=0
for midi in 72 76 79 84; do
    gen "$work/j$midi.wav" synth 0.6 pluck "$(pitch "$midi")" \
        fade q 0.003 0.6 0.3 pad "$offset"
    jingle+=("$work/j$midi.wav")
    offset=$(awk -v o="$offset" 'BEGIN { print o + 0.13 }')
done
for midi in 60 64 67 72 76 79; do
    gen "$work/jc$midi.wav" synth 2.4 pluck "$(pitch "$midi")" \
        fade q 0.003 2.4 1.6 pad 0.52
    jingle+=(-v 0.6 "$work/jc$midi.wav")
done
sx -m "${jingle[@]}" -b 32 -e floating-point "$work/jingle.wav"
sx "$work/jingle.wav" -r "$storedRate" -b 16 -c 1 "$out/intro_jingle.wav" rate -v gain -n -6

for file in "$out/menu_music.ogg" "$out/intro_jingle.wav"; do
    printf '%-20s %s s\n' "$(basename "$file")" "$(soxi -D "$file")"
done
