#!/usr/bin/env bash
# The monkey stage of scripts/test.sh, runnable alone: the game played at random, several seeds.
# Usage: scripts/monkey.sh PROGRAM   (test.sh passes the sanitizer build's build/sanitize/desktop/quillaby)
# 4 seeds x 25,000 events (about 10 s each on the sanitizer build); a violation prints the seed
# and the event to replay it with and fails the stage. MONKEY_EVENTS, MONKEY_SEEDS override.
#
# The camera taps save photos: every seed plays with a data folder and a home of its own inside
# this stage's temporary folder, so that nothing reaches the player's own photo.
set -euo pipefail
program=${1:?usage: scripts/monkey.sh PROGRAM}
stage_folder=$(mktemp -d "${TMPDIR:-/tmp}/quillaby-monkey-XXXXXX")
trap 'rm -rf "$stage_folder"' EXIT

status=0
monkey_events=${MONKEY_EVENTS:-25000}
for seed in ${MONKEY_SEEDS:-1 2 3 4}; do
  echo "== monkey: seed ${seed}, ${monkey_events} events"
  home="$stage_folder/home-$seed"
  mkdir -p "$home"
  env HOME="$home" XDG_DATA_HOME="$home/.local/share" SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy \
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$program" --headless --monkey "$monkey_events" --seed "$seed" --data "$stage_folder/data-$seed" ||
    { echo "quillaby: monkey, seed ${seed}, failed" >&2; status=1; }
done
exit $status
