# Benchmarks run by hand (a Release build), not by CTest: callaway_benchmarks
# on Google Benchmark (Debian libbenchmark-dev), built when it is installed;
# they drive the dialogues on the in-memory devices (and the read of a
# tournament file, on the disk).
find_package(benchmark QUIET)
if(benchmark_FOUND AND NOT CALLAWAY_FUZZ)
  add_executable(callaway_benchmarks
    bench/tournament_file_benchmark.cc
    bench/output_device_benchmark.cc
    bench/companion_commands_benchmark.cc
    bench/export_benchmark.cc
    bench/after_read_benchmark.cc
  )
  target_link_libraries(callaway_benchmarks PRIVATE callaway_check callaway_cli callaway_compare callaway_export
                        callaway_io callaway_model callaway_platform callaway_prizes
                        callaway_program callaway_results callaway_scoring callaway_storage
                        callaway_testing benchmark::benchmark)
  target_compile_options(callaway_benchmarks PRIVATE ${CALLAWAY_WARNINGS})
endif()

# The whole-day benchmark's I/O floor (day_benchmark.sh), built as
# callaway_io_floor: the day's writes with nothing computed, on the standard
# library and POSIX alone.
add_executable(callaway_io_floor bench/io_floor.cc)
target_compile_options(callaway_io_floor PRIVATE ${CALLAWAY_WARNINGS})

# The live leaderboard's clients for serve_benchmark.py, built as
# callaway_poll_clients: thousands of polling connections on event loops,
# POSIX and Linux's epoll alone.
add_executable(callaway_poll_clients bench/poll_clients.cc)
target_link_libraries(callaway_poll_clients PRIVATE Threads::Threads)
target_compile_options(callaway_poll_clients PRIVATE ${CALLAWAY_WARNINGS})
