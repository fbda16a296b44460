#!/usr/bin/env bash
# Copies the game's fonts into assets/Fonts/ from the Debian packages that ship them, so the
# committed fonts can always be traced back to a packaged, licensed source.
#   Latin and Cyrillic: Andika (apt-get install fonts-sil-andika)
set -euo pipefail

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
fonts_out="${repo_root}/assets/Fonts"

andika_fonts=/usr/share/fonts/truetype/andika
andika_copyright=/usr/share/doc/fonts-sil-andika/copyright

require_file() {
    if [[ ! -f "$1" ]]; then
        echo "make_fonts.sh: missing $1 (install fonts-sil-andika)" >&2
        exit 2
    fi
}

# Debian ships no plain OFL.txt for Andika: the licence text sits in the machine-readable
# copyright file as the stand-alone "License: OFL-1.1-RFN" paragraph, indented by one space
# with " ." for blank lines. Undo that layout to get the licence as the authors wrote it.
extract_ofl() {
    awk '
        /^License: OFL-1.1-RFN$/ && previous == "" { inside = 1; previous = $0; next }
        inside && /^ / {
            line = substr($0, 2)
            print (line == ".") ? "" : line
            next
        }
        inside { exit }
        { previous = $0 }
    ' "$1"
}

copy_andika() {
    local face
    for face in Regular Bold; do
        require_file "${andika_fonts}/Andika-${face}.ttf"
        install -m 0644 "${andika_fonts}/Andika-${face}.ttf" "${fonts_out}/Andika-${face}.ttf"
    done
    require_file "${andika_copyright}"
    extract_ofl "${andika_copyright}" >"${fonts_out}/OFL.txt"
    if [[ ! -s "${fonts_out}/OFL.txt" ]]; then
        echo "make_fonts.sh: no OFL licence text found in ${andika_copyright}" >&2
        exit 2
    fi
}

mkdir -p "${fonts_out}"
copy_andika
# The Chinese face is a subset of Noto Sans CJK SC cut to the characters of the string table;
# its step belongs here, after Andika, once the string table exists.
echo "make_fonts.sh: fonts written to ${fonts_out}"
