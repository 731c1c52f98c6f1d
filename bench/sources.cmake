# Google Benchmark sources, built into callaway_benchmarks.
list(APPEND CALLAWAY_BENCHMARKS
  bench/tournament_file_benchmark.cc
  bench/output_device_benchmark.cc
  bench/companion_commands_benchmark.cc
  bench/export_benchmark.cc
)
# The whole-day benchmark's I/O floor (day_benchmark.sh), built as
# callaway_io_floor: the day's writes with nothing computed.
set(CALLAWAY_IO_FLOOR bench/io_floor.cc)
