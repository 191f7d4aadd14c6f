#!/usr/bin/env bash
# Builds the libFuzzer targets with the fuzz preset and runs each for a bounded time on its seed
# corpus (fuzz/corpus/<target>/, committed; new inputs go to a scratch copy under the build).
# Exits non-zero when a target crashes; the crashing input is left in build/fuzz/findings/.
# FUZZ_SECONDS sets the total time per target (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
seconds=${FUZZ_SECONDS:-60}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzz_particle_loader -j "$(quillaby_jobs)"

status=0
for target in fuzz_particle_loader; do
  seeds="fuzz/corpus/${target}"
  work="build/fuzz/corpus/${target}"
  findings="build/fuzz/findings/${target}"
  mkdir -p "$work" "$findings"
  echo "== fuzz: ${target} for ${seconds} s"
  if ! "build/fuzz/fuzz/${target}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="${findings}/" -print_final_stats=1 "$work" "$seeds" $( [ -d fuzz/regressions ] && echo fuzz/regressions ) 2>"build/fuzz/${target}.log"; then
    echo "== fuzz: ${target} found a problem; see build/fuzz/${target}.log and ${findings}/"
    tail -40 "build/fuzz/${target}.log"
    status=1
  else
    tail -12 "build/fuzz/${target}.log"
  fi
done
exit $status
