# Fuzz targets (-DCALLAWAY_FUZZ=ON, clang only): fuzz/NAME.cc is built as
# NAME, seeded from fuzz/corpus/NAME, on the library of the folders it tests
# and the test support.
if(CALLAWAY_FUZZ)
  foreach(name
      typed_line_fuzzer
      program_fuzzer
      tournament_file_fuzzer
      text_file_reader_fuzzer
      line_editor_fuzzer
      export_fuzzer
      journal_reader_fuzzer
  )
    add_executable(${name} fuzz/${name}.cc)
    target_link_libraries(${name} PRIVATE callaway_export callaway_input callaway_io callaway_journal
                          callaway_program callaway_results callaway_storage callaway_text
                          callaway_testing)
    target_compile_options(${name} PRIVATE ${CALLAWAY_WARNINGS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  endforeach()
endif()
