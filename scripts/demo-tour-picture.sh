#!/usr/bin/env bash
# Remakes docs/demo-tour.jpg, the README's picture of the demo tour, from the current build: builds
# the game and its art, plays the tour headless into a scratch folder and lays its twenty shots out
# seven to a row, each 200 x 266, on white. Rerun it whenever the screens or the art change.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
quillaby_build_for_pictures quillaby

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quillaby-demo-tour-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
build/default/desktop/quillaby --headless --demo --assets build/default/assets \
  --data "$scratch/data" --shots "$scratch/shots" >"$scratch/trace.txt"
shots=("$scratch"/shots/*.png)
if [ "${#shots[@]}" -ne 20 ]; then
  echo "quillaby: the demo tour wrote ${#shots[@]} shots, not 20; its trace: $scratch/trace.txt" >&2
  trap - EXIT
  exit 1
fi
montage "${shots[@]}" -tile 7x -geometry 200x266+3+3 -background white -strip -quality 85 docs/demo-tour.jpg
echo "docs/demo-tour.jpg made from ${#shots[@]} shots"
