#!/usr/bin/env bash
# Remakes docs/play-area-layouts.jpg, the README's picture of the play areas' layouts, from the
# current build: builds the layout scripts' pictures (the target quillaby_layout_shots) and lays
# twelve of them out six to a row, each 240 x 320, on white: the spa at the start, foamed, with its
# cucumber slices and its yellow mask; the makeup's three looks and its start; the dress-up's
# three outfits and its start. Rerun it whenever the screens or the art change.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
quillaby_build_for_pictures quillaby_layout_shots

shots=build/default/layout-shots
names=(spa-start spa-foam spa-cucumbers spa-yellow-mask makeup-look-1 makeup-look-2
       makeup-look-3 makeup-start dressup-outfit-1 dressup-outfit-2 dressup-outfit-3 dressup-start)
files=()
for name in "${names[@]}"; do files+=("$shots/$name.png"); done
montage "${files[@]}" -tile 6x -geometry 240x320+3+3 -background white -strip -quality 85 \
  docs/play-area-layouts.jpg
echo "docs/play-area-layouts.jpg made from ${#names[@]} layout pictures"
