#!/usr/bin/env bash
# Builds and runs every test: the normal build's suite, the sanitizer build's suite, the threaded
# suites under ThreadSanitizer, then the further checks (the monkey, a bounded fuzzing run). Ends
# with one line that sums up the three builds' suites:
# "tests: N passed, N failed, N skipped". The exit code is 0 only when everything passed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
quillaby_install_deps "${QUILLABY_GAME_PACKAGES[@]}" "${QUILLABY_TEST_PACKAGES[@]}" "${QUILLABY_WEB_PACKAGES[@]}"
jobs=$(quillaby_jobs)

# This run's own temporary folder: whatever the tests and tools put under TMPDIR stays apart
# from any other run on the machine (another user's, CI's) and goes when the run ends.
run_folder=$(mktemp -d "${TMPDIR:-/tmp}/quillaby-test-run-XXXXXX")
trap 'chmod -R u+rwX "$run_folder" 2>/dev/null; rm -rf "$run_folder"' EXIT
export TMPDIR="$run_folder"
# Without a session bus, SDL's audio start has libdbus fork a child to launch one; in a sanitizer
# build that child can wait for good on an allocator lock another thread held at the fork, and the
# game waits for the child. The tests need no bus: they are pointed at one that is not there.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$run_folder/no-session-bus"

# phase NAME: the line each phase starts with, with the run's time so far (which phase to speed
# up is read off these).
phase() {
  echo "== $1 (at $((SECONDS / 60)) min $((SECONDS % 60)) s)"
}

status=0
passed=0
failed=0
skipped=0

# suite PRESET: configures and builds the preset (the targets its build preset names, else all),
# runs its tests and adds them to the counts.
suite() {
  local preset=$1
  phase "$preset: configure and build"
  if ! cmake --preset "$preset" -DQUILLABY_REQUIRE_TEST_TOOLS=ON >/dev/null ||
     ! cmake --build --preset "$preset" -j "$jobs"; then
    echo "quillaby: the $preset build failed" >&2
    status=1
    return
  fi
  phase "$preset: tests"
  local log="$run_folder/ctest-$preset.log"
  ctest --preset "$preset" -j "$jobs" | tee "$log" || status=1
  # The summary, "100% tests passed, 0 tests failed out of 633", counts a skipped test as passed;
  # each test's own line ("...   Passed    0.01 sec", "***Skipped", "***Failed", ...) tells them apart.
  local summary total ok skip
  if ! summary=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1); then
    echo "quillaby: the $preset tests gave no summary" >&2
    status=1
    return
  fi
  total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
  ok=$(grep -cE ' Passed +[0-9.]+ sec$' "$log" || true)
  skip=$(grep -cE '\*\*\*Skipped +[0-9.]+ sec$' "$log" || true)
  passed=$((passed + ok))
  skipped=$((skipped + skip))
  failed=$((failed + total - ok - skip))
}

# check NAME COMMAND...: one further check; it fails the run when the command fails.
check() {
  local name=$1
  shift
  phase "$name"
  "$@" || { echo "quillaby: $name failed" >&2; status=1; }
}

suite default
suite sanitize
# ThreadSanitizer over the suites whose code runs threads of its own (the decode pool, the photo
# writer, the audio engine); only their targets are built.
suite tsan

# The monkey: the sanitizer build's game played at random, several seeds (scripts/monkey.sh).
check "monkey: sanitize" scripts/monkey.sh build/sanitize/desktop/quillaby

check "fuzz: bounded run" scripts/fuzz.sh

# ---- web: the browser build, played in Debian's Chromium (headless) by Node's test runner ----
# Needs the default build's runner and assets (built above). Node's TAP summary ("# pass N",
# "# fail N", "# skipped N") joins the counts.
web_suite() {
  phase "web: build"
  # shellcheck source=scripts/web.sh
  if ! (source scripts/web.sh && quillaby_build_site) ||
     ! (cd web && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error); then
    echo "quillaby: the web build failed" >&2
    status=1
    return
  fi
  phase "web: tests in headless Chromium"
  local log="$run_folder/node-test-web.log"
  (cd web && node --test --test-reporter=tap test/browser.test.mjs) | tee "$log" || status=1
  local count
  for kind in pass fail skipped; do
    count=$(grep -E "^# $kind [0-9]+$" "$log" | tail -n 1 | awk '{print $3}')
    if [ -z "$count" ]; then
      echo "quillaby: the web tests gave no summary" >&2
      status=1
      return
    fi
    case $kind in
      pass) passed=$((passed + count)) ;;
      fail) failed=$((failed + count)) ;;
      skipped) skipped=$((skipped + count)) ;;
    esac
  done
  echo "web: $(grep -E '^# pass [0-9]+$' "$log" | awk '{print $3}') passed, $(grep -E '^# fail [0-9]+$' "$log" | awk '{print $3}') failed"
}
web_suite

phase "done"
echo "tests: ${passed} passed, ${failed} failed, ${skipped} skipped"
exit $status
