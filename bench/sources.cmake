# Google Benchmark sources, built into callaway_benchmarks.
list(APPEND CALLAWAY_BENCHMARKS
  bench/tournament_file_benchmark.cc
  bench/output_device_benchmark.cc
  bench/companion_commands_benchmark.cc
  bench/export_benchmark.cc
)
