#!/usr/bin/env bash
# Fuzzes the string table reader with libFuzzer for SECONDS (default 60), starting from the kept
# corpus, then merges the inputs that reached new code into it (fuzz/corpus/string_table/).
# Builds with clang into build-fuzz/; a crash leaves its input there as crash-* and fails.
# Usage: tools/fuzz.sh [SECONDS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
build="$root/build-fuzz"
corpus="$root/fuzz/corpus/string_table"
fuzzer="$build/string_table_fuzzer"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DFS_FUZZ=ON -DFS_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target string_table_fuzzer

# New inputs go to a scratch folder so the kept corpus only ever gains what the merge picks.
found="$(mktemp -d)"
trap 'rm -rf "$found"' EXIT
"$fuzzer" -max_total_time="$seconds" -max_len=4096 -timeout=10 -print_final_stats=1 \
    -dict="$root/fuzz/string_table.dict" -artifact_prefix="$build/" "$found" "$corpus"
"$fuzzer" -merge=1 -max_len=4096 -artifact_prefix="$build/" "$corpus" "$found"
