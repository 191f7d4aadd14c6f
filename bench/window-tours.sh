#!/usr/bin/env bash
# Plays the demo tour several times in one launch of the game, in a real window on an X server
# of its own (Xvfb), and prints the resident memory of each tour: its peak (the kernel's
# high-water mark, reset at the start of each tour, so no spike between two samples is missed)
# and what is left at its end, back on the title screen. Memory that creeps grows tour by tour;
# flat memory gives tours within a few per cent of each other.
#
# The first tour is the demo tour (desktop/scripts/demo-tour.txt) from the launch; it ends on the
# level selection, and a back key goes home to the title, where each further tour plays the demo
# tour again from its title screen on (its own timeline moved on by the time the tour took).
#
# Usage: bench/window-tours.sh [TOURS]   (default 3)
# Expects a built build/default (QUILLABY names another program). Extra environment for the game
# goes through as it is (GLIBC_TUNABLES, say). Prints one line per tour and the spread of the
# peaks and of the ends, in per cent of the smallest.
set -euo pipefail

tours=${1:-3}
root=$(cd "$(dirname "$0")/.." && pwd)
game=${QUILLABY:-$root/build/default/desktop/quillaby}
[[ -x $game ]] || { echo "window-tours: no program at $game (cmake --build build/default --target quillaby)" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "window-tours: Xvfb is not installed (scripts/deps.sh lists it)" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
  [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The tour's title screen shows from 10 s of its timeline; the first tour ends with its last
# back key (163 s) on the level selection, the back key at 166 s brings the title, and the next
# tour starts there: 156 s on. A dump at each return to the title marks a tour's end.
awk -v tours="$tours" '
  BEGIN { n = 0 }
  /^[[:space:]]*(#|$)/ || $3 == "quit" { next }
  { time[n] = $2; $1 = $2 = ""; what[n++] = substr($0, 3) }
  END {
    period = 156
    for (k = 0; k < tours; ++k) {
      for (i = 0; i < n; ++i) {
        if (k > 0 && time[i] < 11.5) continue
        line = what[i]
        if (line ~ /^shot /) sub(/^shot /, "shot tour" k + 1 "-", line)
        printf "at %.3f %s\n", time[i] + k * period, line
      }
      printf "at %.3f key back\nat %.3f dump\n", 166 + k * period, 167 + k * period
    }
    printf "at %.3f quit\n", 168 + (tours - 1) * period
  }' "$root/desktop/scripts/demo-tour.txt" >"$work/tours.txt"

Xvfb -displayfd 1 -screen 0 1280x1200x24 -nolisten tcp >"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "window-tours: Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }

mkfifo "$work/trace"
DISPLAY=":$(head -n1 "$work/display")" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy WAYLAND_DISPLAY='' \
  "$game" --script "$work/tours.txt" --shots "$work/shots" --data "$work/data" >"$work/trace" 2>"$work/log" &
game_pid=$!

kib() { awk -v key="$1:" '$1 == key { print $2 }' "/proc/$game_pid/status"; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
tour=1
peaks=()
ends=()
while IFS= read -r line; do
  # The first line of a dump is the scene's own, one space after "dump:".
  [[ $line == *"] dump: Scene"* ]] || continue
  peak=$(kib VmHWM)
  end=$(kib VmRSS)
  echo 5 >"/proc/$game_pid/clear_refs"  # the high-water mark starts again from here
  echo "window-tours: tour $tour: peak $(mib "$peak") MiB, at its end $(mib "$end") MiB"
  peaks+=("$peak")
  ends+=("$end")
  tour=$((tour + 1))
done <"$work/trace"
wait "$game_pid" || { echo "window-tours: the game failed: $(tail -n 5 "$work/log")" >&2; exit 1; }
game_pid=

spread() { printf '%s\n' "$@" | sort -n | awk 'NR == 1 { low = $1 } { high = $1 } END { printf "%.1f", (high - low) * 100 / low }'; }
echo "window-tours: $((tour - 1)) tours; peaks spread $(spread "${peaks[@]}") %, ends spread $(spread "${ends[@]}") %"
