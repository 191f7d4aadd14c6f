#!/usr/bin/env bash
# Builds the libFuzzer targets with the fuzz preset and runs each for a bounded time on its seed
# corpus (fuzz/corpus/<target>/, committed), its past findings (fuzz/regressions/<target>/,
# committed) and its dictionary (fuzz/dictionaries/<target>.dict); new inputs go to a scratch
# corpus under the build. Exits non-zero when a target crashes; the crashing input is left in
# build/fuzz/findings/<target>/ (copy it into fuzz/regressions/<target>/ once it is fixed).
# FUZZ_SECONDS sets the time per target (default 60); FUZZ_TARGETS which ones (default: all).
# Each target's last line gives its executions: "== fuzz: <target>: N executions in S s".
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
seconds=${FUZZ_SECONDS:-60}
targets=${FUZZ_TARGETS:-"fuzz_particle_loader fuzz_texture_loader fuzz_script_parser fuzz_sound_loader"}
cmake --preset fuzz >/dev/null
# shellcheck disable=SC2086
cmake --build --preset fuzz --target $targets -j "$(quillaby_jobs)"

# Inputs as long as the largest file each reader accepts: particle files up to 32 MiB, scripts
# up to their 16 MiB (a megabyte is plenty to reach every rule), images and sounds a megabyte
# (larger ones only repeat data chunks or frames: the header rules are all in the first bytes).
max_len() {
  case "$1" in
    fuzz_particle_loader) echo $((32 << 20)) ;;
    fuzz_script_parser) echo $((1 << 20)) ;;
    *) echo $((1 << 20)) ;;
  esac
}

# Each target fuzzes on one core; as many run at once as there are cores (QUILLABY_JOBS), so
# every target still has its full time bound to itself. The reports come in the targets' order.
fuzz_target() {
  local target=$1
  local work="build/fuzz/corpus/${target}" findings="build/fuzz/findings/${target}"
  local log="build/fuzz/${target}.log"
  mkdir -p "$work" "$findings"
  if ! "build/fuzz/fuzz/${target}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len="$(max_len "$target")" -dict="fuzz/dictionaries/${target}.dict" \
      -artifact_prefix="${findings}/" -print_final_stats=1 \
      "$work" "fuzz/corpus/${target}" "fuzz/regressions/${target}" 2>"$log"; then
    echo "== fuzz: ${target} found a problem; see ${log} and ${findings}/"
    tail -40 "$log"
    touch "build/fuzz/${target}.failed"
  else
    local runs
    runs=$(sed -nE 's/^stat::number_of_executed_units: *([0-9]+).*/\1/p' "$log" | tail -n 1)
    echo "== fuzz: ${target}: ${runs:-?} executions in ${seconds} s"
  fi
}

jobs=$(quillaby_jobs)
for target in $targets; do
  rm -f "build/fuzz/${target}.failed"
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  echo "== fuzz: ${target} for ${seconds} s"
  fuzz_target "$target" >"build/fuzz/${target}.report" &
done
wait
status=0
for target in $targets; do
  cat "build/fuzz/${target}.report"
  [ ! -e "build/fuzz/${target}.failed" ] || status=1
done
exit $status
