# Sources of src/results: the standings and their text.
list(APPEND CALLAWAY_SOURCES
  src/results/cards.cc
  src/results/note_number.cc
  src/results/standings.cc
  src/results/results_text.cc
)
list(APPEND CALLAWAY_TESTS
  src/results/note_number_test.cc
  src/results/standings_test.cc
  src/results/results_text_test.cc
)
