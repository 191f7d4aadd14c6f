#!/usr/bin/env bash
# The full suite's monkey stage leaves the player's own photo alone: with a photo in the data
# folder of the home it is started from, the stage plays (its camera taps save photos) and the
# photo is byte for byte what it was, alone in its folder.
# Usage: MonkeyStageKeepsThePlayersPhoto.sh MONKEY_SCRIPT PROGRAM
set -euo pipefail
monkey_script=$1
program=$2
folder=$(mktemp -d "${TMPDIR:-/tmp}/quillaby-test-monkey-stage-XXXXXX")
trap 'rm -rf "$folder"' EXIT

players_data="$folder/home/.local/share/quillaby"
mkdir -p "$players_data"
printf 'the player'"'"'s own photo\n' > "$players_data/Image_Save.png"
cp "$players_data/Image_Save.png" "$folder/sentinel"

# Seed 3 reaches the dress-up camera within these events.
env -u XDG_DATA_HOME HOME="$folder/home" TMPDIR="$folder" MONKEY_EVENTS="${EVENTS:-1500}" MONKEY_SEEDS=3 \
  "$monkey_script" "$program"

cmp "$folder/sentinel" "$players_data/Image_Save.png"
leftovers=$(ls -A "$players_data")
if [ "$leftovers" != "Image_Save.png" ]; then
  echo "the player's data folder holds more than the photo: $leftovers" >&2
  exit 1
fi
