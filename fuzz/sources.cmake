# Fuzz targets, name:source; each is seeded from fuzz/corpus/<name>.
list(APPEND CALLAWAY_FUZZERS
  typed_line_fuzzer:fuzz/typed_line_fuzzer.cc
  program_fuzzer:fuzz/program_fuzzer.cc
  tournament_file_fuzzer:fuzz/tournament_file_fuzzer.cc
  line_editor_fuzzer:fuzz/line_editor_fuzzer.cc
  export_fuzzer:fuzz/export_fuzzer.cc
  journal_reader_fuzzer:fuzz/journal_reader_fuzzer.cc
)
