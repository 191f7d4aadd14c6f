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

# The seeds are independent games: as many play at once as there are cores (QUILLABY_JOBS), each
# into a log of its own, printed in seed order once all have ended.
source "$(dirname "$0")/deps.sh"
jobs=$(quillaby_jobs)
monkey_events=${MONKEY_EVENTS:-25000}
play_seed() {
  local seed=$1 home="$stage_folder/home-$1"
  mkdir -p "$home"
  env HOME="$home" XDG_DATA_HOME="$home/.local/share" SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy \
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$program" --headless --monkey "$monkey_events" --seed "$seed" --data "$stage_folder/data-$seed" ||
    { echo "quillaby: monkey, seed ${seed}, failed" >&2; touch "$stage_folder/failed-$seed"; }
}
# shellcheck disable=SC2206  # the seeds are a space-separated list
seeds=(${MONKEY_SEEDS:-1 2 3 4})
for seed in "${seeds[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  play_seed "$seed" >"$stage_folder/seed-$seed.log" 2>&1 &
done
wait
status=0
for seed in "${seeds[@]}"; do
  echo "== monkey: seed ${seed}, ${monkey_events} events"
  cat "$stage_folder/seed-$seed.log"
  [ ! -e "$stage_folder/failed-$seed" ] || status=1
done
exit $status
