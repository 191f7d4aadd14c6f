#!/usr/bin/env bash
# Builds the game for the browser into build/web/site/ and serves the site on
# http://127.0.0.1:8000/ (this machine only). `scripts/web.sh --build-only` only builds.
# Installs the missing Debian packages first (deps.sh) and builds the web libraries from Debian's
# source packages once (web-deps.sh keeps them in a cache outside the clone).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
source scripts/web-deps.sh
quillaby_install_deps "${QUILLABY_GAME_PACKAGES[@]}" "${QUILLABY_WEB_PACKAGES[@]}"
jobs=$(quillaby_jobs)

# quillaby_build_site: the desktop build's generator makes the assets, Emscripten the rest.
quillaby_build_site() {
  cmake --preset default >/dev/null
  cmake --build --preset default --target quillaby_assets -j "$jobs"
  QUILLABY_WEB_DEPS=$(quillaby_web_deps)
  export QUILLABY_WEB_DEPS
  # Emscripten's optimizer needs acorn: Debian's node-acorn, whichever Node runs it.
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
  # A configure made against another build of the libraries (an older key) remembers their paths.
  if [ "$(cat build/web/libraries 2>/dev/null)" != "$QUILLABY_WEB_DEPS" ]; then
    rm -rf build/web/CMakeCache.txt build/web/CMakeFiles
  fi
  emcmake cmake --preset web >/dev/null
  echo "$QUILLABY_WEB_DEPS" >build/web/libraries
  cmake --build --preset web -j "$jobs"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  quillaby_build_site
  echo "quillaby: the site is in build/web/site/"
  [ "${1:-}" = --build-only ] && exit 0
  echo "quillaby: serving it on http://127.0.0.1:8000/ (Ctrl-C stops)"
  exec python3 -m http.server 8000 --bind 127.0.0.1 --directory build/web/site
fi
