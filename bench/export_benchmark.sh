#!/usr/bin/env bash
# Exports tournament files of 250 and 100,000 players to both formats with
# the built program and prints the wall time, the peak memory and the size
# of each output. Usage: bench/export_benchmark.sh [build/callaway] [players ...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:-$here/../build/callaway}")
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(250 100000)
for players in "${sizes[@]}"; do
  work=$(mktemp -d)
  python3 "$here/tournament_file.py" "$players" > "$work/DAY"
  ( cd "$work" && /usr/bin/time -f "%e %M" -o "$work/time.txt" \
      "$program" export DAY --html DAY.html --csv DAY.csv )
  read -r seconds kilobytes < "$work/time.txt"
  printf '%6d players: %6.3f s wall, %6.1f MB peak memory; page %d KB, spreadsheet %d KB (file %d KB)\n' \
    "$players" "$seconds" "$(echo "$kilobytes / 1024" | bc -l)" \
    "$(( $(stat -c %s "$work/DAY.html") / 1024 ))" "$(( $(stat -c %s "$work/DAY.csv") / 1024 ))" \
    "$(( $(stat -c %s "$work/DAY") / 1024 ))"
  rm -rf "$work"
done
