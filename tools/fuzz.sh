#!/usr/bin/env bash
# Fuzzes one reader with libFuzzer for SECONDS (default 60), starting from its kept corpus, then
# merges the inputs that reached new code into it (fuzz/corpus/TARGET/). TARGET is string_table
# (the default), script or tuning. Builds with clang into build-fuzz/, installing clang and
# libFuzzer first when they are missing; a crash leaves its input there as crash-* and fails.
# Usage: tools/fuzz.sh [TARGET] [SECONDS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
target="string_table"
if [ $# -gt 0 ] && [[ ! "$1" =~ ^[0-9]+$ ]]; then
    target="$1"
    shift
fi
seconds="${1:-60}"
case "$target" in
string_table | script | tuning) ;;
*)
    echo "unknown fuzz target $target (string_table, script or tuning)" >&2
    exit 2
    ;;
esac
build="$root/build-fuzz"
corpus="$root/fuzz/corpus/$target"
fuzzer="$build/${target}_fuzzer"

# The fuzzers need clang and its libFuzzer runtime; the game itself does not.
if ! command -v clang++ >/dev/null || ! dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null |
    grep -q "install ok installed"; then
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo_cmd=(sudo)
    fi
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
        clang libclang-rt-14-dev
fi

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DFS_FUZZ=ON -DFS_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${target}_fuzzer"

mkdir -p "$corpus"
dict=()
if [ -f "$root/fuzz/$target.dict" ]; then
    dict=(-dict="$root/fuzz/$target.dict")
fi
# New inputs go to a scratch folder so the kept corpus only ever gains what the merge picks.
found="$(mktemp -d)"
trap 'rm -rf "$found"' EXIT
"$fuzzer" -max_total_time="$seconds" -max_len=8192 -timeout=10 -print_final_stats=1 \
    "${dict[@]}" -artifact_prefix="$build/" "$found" "$corpus"
"$fuzzer" -merge=1 -max_len=8192 -artifact_prefix="$build/" "$corpus" "$found"
