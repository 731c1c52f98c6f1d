# Sources of src/results: the standings and their text.
callaway_library(results LINKS model storage text
SOURCES
  src/results/cards.cc
  src/results/note_number.cc
  src/results/standings.cc
  src/results/results_text.cc
TESTS
  src/results/note_number_test.cc
  src/results/standings_test.cc
  src/results/results_text_test.cc
)
