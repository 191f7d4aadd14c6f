#!/usr/bin/env bash
# Builds and runs every test: the normal build, the sanitizer build, and a bounded fuzzing run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
quillaby_install_deps
jobs=$(quillaby_jobs)

status=0
for preset in default sanitize; do
  echo "== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset: tests"
  ctest --preset "$preset" -j "$jobs" || status=1
done

if [ -x scripts/fuzz.sh ]; then
  echo "== fuzz: bounded run"
  scripts/fuzz.sh || status=1
fi
exit $status
