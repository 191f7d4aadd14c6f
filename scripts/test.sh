#!/usr/bin/env bash
# Builds and runs every test: the normal build, the sanitizer build, and a bounded fuzzing run.
# Ends with one line that sums up both builds' tests: "tests: N passed, N failed".
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
quillaby_install_deps
jobs=$(quillaby_jobs)

status=0
passed=0
failed=0
for preset in default sanitize; do
  echo "== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset: tests"
  log=$(mktemp)
  ctest --preset "$preset" -j "$jobs" | tee "$log" || status=1
  # "100% tests passed, 0 tests failed out of 633"
  if summary=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1); then
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
    bad=$(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$summary")
    passed=$((passed + total - bad))
    failed=$((failed + bad))
  else
    status=1
  fi
  rm -f "$log"
done

if [ -x scripts/fuzz.sh ]; then
  echo "== fuzz: bounded run"
  scripts/fuzz.sh || status=1
fi

echo "tests: ${passed} passed, ${failed} failed"
exit $status
