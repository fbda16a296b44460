#!/usr/bin/env bash
# Copies the game's fonts into assets/Fonts/ from the Debian packages that ship them, so the
# committed fonts can always be traced back to a packaged, licensed source.
#   Latin and Cyrillic: Andika (apt-get install fonts-sil-andika)
#   Simplified Chinese: subsets of Noto Sans CJK SC Regular and Bold, cut to the characters of the
#   string table (apt-get install fonts-noto-cjk python3-fonttools)
set -euo pipefail

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
fonts_out="${repo_root}/assets/Fonts"

andika_fonts=/usr/share/fonts/truetype/andika
andika_copyright=/usr/share/doc/fonts-sil-andika/copyright
noto_cjk_folder=/usr/share/fonts/opentype/noto
noto_cjk_copyright=/usr/share/doc/fonts-noto-cjk/copyright
# Face 2 of the collection is "Noto Sans CJK SC" (fc-query lists JP, KR, SC, TC, HK, then the monos).
noto_cjk_sc_face=2
string_table="${repo_root}/assets/Idiomas/LanguagesXML.xml"

require_file() {
    if [[ ! -f "$1" ]]; then
        echo "make_fonts.sh: missing $1 (install fonts-sil-andika fonts-noto-cjk python3-fonttools)" >&2
        exit 2
    fi
}

# Debian ships no plain OFL.txt for these fonts: the licence text sits in the machine-readable
# copyright file as a stand-alone "License: <name>" paragraph, indented by one space with " ."
# for blank lines. Undo that layout to get the licence as the authors wrote it.
extract_licence() {
    awk -v heading="License: $2" '
        $0 == heading && previous == "" { inside = 1; previous = $0; next }
        inside && /^ / {
            line = substr($0, 2)
            print (line == ".") ? "" : line
            next
        }
        inside { exit }
        { previous = $0 }
    ' "$1"
}

write_licence() {
    local copyright="$1" licence="$2" out="$3"
    require_file "${copyright}"
    extract_licence "${copyright}" "${licence}" >"${out}"
    if [[ ! -s "${out}" ]]; then
        echo "make_fonts.sh: no ${licence} licence text found in ${copyright}" >&2
        exit 2
    fi
}

copy_andika() {
    local face
    for face in Regular Bold; do
        require_file "${andika_fonts}/Andika-${face}.ttf"
        install -m 0644 "${andika_fonts}/Andika-${face}.ttf" "${fonts_out}/Andika-${face}.ttf"
    done
    write_licence "${andika_copyright}" OFL-1.1-RFN "${fonts_out}/OFL.txt"
}

# Prints every character the Chinese texts of the string table use, plus the space, digits,
# punctuation and maths signs that labels show around them (scores, counters, operation signs).
chinese_characters() {
    /usr/bin/python3 - "${string_table}" <<'PYTHON'
import string
import sys
import xml.etree.ElementTree as ElementTree

# The no-break space holds product names together; the layout draws word joiners as nothing.
characters = set(" \u00a0" + string.digits + string.punctuation + "+\u2212\u00d7\u00f7=?/!")
for cadena in ElementTree.parse(sys.argv[1]).getroot().iter("Cadena"):
    characters.update(cadena.get("cs", ""))
sys.stdout.write("".join(sorted(characters)))
PYTHON
}

# Noto Sans CJK SC is about 16 MB a weight; cut to the string table it stays small enough to ship.
# The bold cut matches the weight of Andika Bold, the Latin face of titles and buttons.
subset_noto_sans_sc() {
    local weight="$1" out="$2"
    local collection="${noto_cjk_folder}/NotoSansCJK-${weight}.ttc"
    require_file "${collection}"
    require_file "${string_table}"
    /usr/bin/python3 -m fontTools.subset "${collection}" \
        --font-number="${noto_cjk_sc_face}" \
        --text="$(chinese_characters)" \
        --layout-features='*' \
        --output-file="${fonts_out}/${out}"
}

mkdir -p "${fonts_out}"
copy_andika
subset_noto_sans_sc Regular NotoSansSC-Subset.otf
subset_noto_sans_sc Bold NotoSansSC-Bold-Subset.otf
write_licence "${noto_cjk_copyright}" SIL-1.1 "${fonts_out}/NotoSansSC-OFL.txt"
echo "make_fonts.sh: fonts written to ${fonts_out}"
