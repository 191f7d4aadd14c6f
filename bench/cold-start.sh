#!/usr/bin/env bash
# The cold start against bare SDL (bench/cold_start.cpp): 15 starts of the game and of the bare
# SDL program in turn, on a virtual X display of its own, and their medians, ratio and load.
#
# Usage: bench/cold-start.sh   (expects a built build/default: cmake --build build/default
# --target bench_cold_start)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
bench=${COLD_START_BENCH:-$root/build/default/bench/bench_cold_start}
[[ -x $bench ]] || { echo "cold-start: no benchmark at $bench (cmake --build build/default --target bench_cold_start)" >&2; exit 2; }
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$bench" "$@"
