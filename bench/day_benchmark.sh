#!/usr/bin/env bash
# The whole-day benchmark (bench/day_benchmark.py, which says what it
# measures): bench/day_benchmark.sh [--repeats N] [--settle SECONDS] [--directory DIR]
# [--no-strace] [build/callaway] [players ...]
exec python3 "$(dirname "$0")/day_benchmark.py" "$@"
