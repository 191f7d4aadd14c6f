#!/usr/bin/env bash
# Builds and runs the desktop game. Extra arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
quillaby_install_deps
cmake --preset default >/dev/null
cmake --build --preset default -j "$(quillaby_jobs)" --target quillaby
exec build/default/desktop/quillaby --assets build/default/assets "$@"
