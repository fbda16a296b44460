#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Arguments go to the game, e.g.
#   ./play.sh --kind MULTIPLICA
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/tools/install_deps.sh"
"$root/tools/build.sh"
exec "$root/build/fraction-sprint" "$@"
