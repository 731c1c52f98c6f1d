#!/usr/bin/env bash
# Plays a whole tournament day through the built program in piped mode, for
# 250 and for 10,000 players, and prints the wall time and the peak memory
# of each run. Usage: bench/day_benchmark.sh [build/callaway] [players ...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:-$here/../build/callaway}")
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(250 10000)
for players in "${sizes[@]}"; do
  work=$(mktemp -d)
  python3 "$here/day_script.py" "$players" > "$work/input.txt"
  ( cd "$work" && /usr/bin/time -f "%e %M" -o "$work/time.txt" \
      "$program" < input.txt > screen.txt )
  read -r seconds kilobytes < "$work/time.txt"
  records=$(grep -c . "$work/DAY" || true)
  printf '%6d players: %8.3f s wall, %7.1f MB peak memory (%d file lines, %d printer bytes)\n' \
    "$players" "$seconds" "$(echo "$kilobytes / 1024" | bc -l)" "$records" \
    "$(stat -c %s "$work/PRINTER.TXT")"
  rm -rf "$work"
done
