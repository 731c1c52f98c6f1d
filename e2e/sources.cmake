# Tests that run the built program as a process, and their driver. A new
# such test: add its file to CALLAWAY_E2E_TESTS.
list(APPEND CALLAWAY_E2E_SUPPORT
  e2e/program_process.cc
)
list(APPEND CALLAWAY_E2E_TESTS
  e2e/terminal_pty_test.cc
  e2e/tournament_day_test.cc
  e2e/end_of_input_test.cc
  e2e/file_faults_test.cc
  e2e/crash_test.cc
  e2e/memory_limit_test.cc
  e2e/non_plain_files_test.cc
  e2e/companion_commands_test.cc
  e2e/prizes_test.cc
  e2e/serve_program_test.cc
)
