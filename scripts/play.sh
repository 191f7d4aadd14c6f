#!/usr/bin/env bash
# Builds and runs the desktop game. Extra arguments go to the game (try --help).
# Installs and builds only what the game needs: no test framework, JDK or X server for tests.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
quillaby_install_deps "${QUILLABY_GAME_PACKAGES[@]}"
cmake --preset default -DQUILLABY_REQUIRE_TEST_TOOLS=OFF >/dev/null
cmake --build --preset default -j "$(quillaby_jobs)" --target quillaby
exec build/default/desktop/quillaby --assets build/default/assets "$@"
