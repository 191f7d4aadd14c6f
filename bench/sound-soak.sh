#!/usr/bin/env bash
# Launches the start-up probe (bench/soak/sound_launch.cpp: images decoding on the workers while
# the main thread opens SDL's dummy audio device and loads every sound through SDL_mixer) again
# and again, each a fresh process, and counts the launches in which a sound failed to load. A
# race at the start shows as a few failed launches in a couple of hundred.
#
# Usage: bench/sound-soak.sh [LAUNCHES] [PARALLEL]   (defaults 200 and 4)
# Expects a built build/default (SOAK_PROBE names another probe). Prints each failed launch's
# first failing sound, then the total; exits 1 if any launch failed.
set -euo pipefail

launches=${1:-200}
parallel=${2:-4}
root=$(cd "$(dirname "$0")/.." && pwd)
probe=${SOAK_PROBE:-$root/build/default/bench/soak_sound_launch}
[[ -x $probe ]] || { echo "sound-soak: no probe at $probe (cmake --build build/default --target soak_sound_launch)" >&2; exit 2; }

failed_list=$(mktemp)
trap 'rm -f "$failed_list"' EXIT

export probe
seq 1 "$launches" | xargs -P "$parallel" -I{} bash -c \
  'out=$(SDL_AUDIODRIVER=dummy "$probe" 2>&1) || echo "launch {}: $(grep -m1 . <<<"$out")"' | tee "$failed_list"
failed=$(wc -l <"$failed_list")
echo "sound-soak: $failed of $launches launches had a sound that failed to load"
[[ $failed -eq 0 ]]
