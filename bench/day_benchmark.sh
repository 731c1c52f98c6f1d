#!/usr/bin/env bash
# Plays a whole tournament day through the built program in piped mode and,
# in the same run and on the same disk, its I/O floor: callaway_io_floor
# (built beside the program) writing the same bytes the same way with
# nothing computed. Prints, for each number of players, the day's wall time
# and peak memory, the floor's wall time and the ratio of the two.
# Usage: bench/day_benchmark.sh [build/callaway] [players ...]
# (by default 250, 2,000, 10,000 and 20,000 players).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:-$here/../build/callaway}")
shift || true
floor="$(dirname "$program")/callaway_io_floor"
[ -x "$floor" ] || { echo "day_benchmark.sh: $floor not built" >&2; exit 1; }
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(250 2000 10000 20000)
for players in "${sizes[@]}"; do
  work=$(mktemp -d)
  day="$work/day"
  mkdir "$day" "$work/floor"
  python3 "$here/day_script.py" "$players" > "$work/input.txt"
  # Wall times from the shell's clock (microseconds; time(1) shows only
  # hundredths), peak memory from time(1).
  start=$EPOCHREALTIME
  ( cd "$day" && /usr/bin/time -f "%M" -o "$work/day_memory.txt" \
      "$program" < "$work/input.txt" > screen.txt )
  seconds=$(echo "$EPOCHREALTIME - $start" | bc -l)
  read -r kilobytes < "$work/day_memory.txt"
  # The saves in the order the script made them: the backups, then DAY.
  { for ((p = 20; p <= players; p += 20)); do echo "B$p"; done; echo DAY; } > "$day/saves.txt"
  start=$EPOCHREALTIME
  ( cd "$work/floor" && /usr/bin/time -f "%M" -o "$work/floor_memory.txt" \
      "$floor" "$day" > screen.txt )
  floorSeconds=$(echo "$EPOCHREALTIME - $start" | bc -l)
  records=$(grep -c . "$day/DAY" || true)
  printf '%6d players: day %7.3f s wall, %6.1f MB peak; floor %7.3f s wall; day/floor %5.2f' \
    "$players" "$seconds" "$(echo "$kilobytes / 1024" | bc -l)" "$floorSeconds" \
    "$(echo "$seconds / $floorSeconds" | bc -l)"
  printf ' (%d file lines, %d printer bytes)\n' "$records" "$(stat -c %s "$day/PRINTER.TXT")"
  rm -rf "$work"
done
