#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/tools/install_deps.sh"
"$root/tools/build.sh" "$@"
cd "${FS_BUILD_DIR:-$root/build}"
ctest --output-on-failure -j"$(nproc)"
