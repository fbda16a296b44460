#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks that every file a desktop looks for is
# there, and plays a headless activity with the installed binary from another folder, so it
# must find its data from its own location. Also prints the installed size, binary stripped,
# which must stay under MAX_BYTES (0: no limit).
#   installed_tree_test.sh CMAKE BUILD_DIR MAX_BYTES APP_ID ICON_SIZE...
set -euo pipefail
cmake_command="$1" build="$2" max_bytes="$3" app_id="$4"
shift 4
icon_sizes=("$@")
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$cmake_command" --install "$build" --prefix "$prefix" --strip >/dev/null

share="$prefix/share"
for file in bin/fraction-sprint share/applications/$app_id.desktop \
    share/metainfo/$app_id.metainfo.xml share/icons/hicolor/scalable/apps/$app_id.svg \
    share/man/man6/fraction-sprint.6.gz share/fraction-sprint/assets/Tuning; do
    [ -e "$prefix/$file" ] || fail "the install lacks $file"
done
# A PNG's width and height are the big-endian words at bytes 16 and 20.
for size in "${icon_sizes[@]}"; do
    png="$share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    [ -f "$png" ] || fail "the install lacks the $size px icon"
    read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$png")
    width=$(((w0 << 24) | (w1 << 16) | (w2 << 8) | w3))
    height=$(((h0 << 24) | (h1 << 16) | (h2 << 8) | h3))
    [ "$width" -eq "$size" ] && [ "$height" -eq "$size" ] ||
        fail "the $size px icon is $width x $height"
done
gzip -dc "$share/man/man6/fraction-sprint.6.gz" >"$work/man.6"
grep -qF -- '\-\-headless' "$work/man.6" ||
    fail "the man page does not hold the --help text"

bytes=$(du -sb "$prefix" | cut -f1)
echo "installed size, binary stripped: $bytes bytes"
[ "$max_bytes" -eq 0 ] || [ "$bytes" -lt "$max_bytes" ] ||
    fail "the installed tree is $bytes bytes, not under $max_bytes"

mkdir "$work/elsewhere"
cd "$work/elsewhere"
printf 'at 2 key 5\nat 3 screenshot shot.png\nat 4 quit\n' >script.txt
"$prefix/bin/fraction-sprint" --headless --scene Actividad --kind MULTIPLICA --seed 7 \
    --data-dir "$work/data" --script script.txt --log run.log ||
    fail "the installed game stopped with status $?: $(cat run.log)"
grep -q "Assets: $share/fraction-sprint/assets\$" run.log ||
    fail "the installed game did not read its own data: $(grep Assets: run.log)"
[ -s shot.png ] || fail "the installed game wrote no screenshot"

# --assets still overrides the installed data.
if "$prefix/bin/fraction-sprint" --headless --seconds 1 --data-dir "$work/data" \
    --assets "$work/nowhere" 2>error.txt; then
    fail "--assets naming a missing folder was ignored"
fi
grep -q "the assets folder $work/nowhere does not exist" error.txt ||
    fail "--assets was not the folder read: $(cat error.txt)"
