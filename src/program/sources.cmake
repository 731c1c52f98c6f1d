# Sources of src/program: the context every dialogue takes, and the card
# journal's entries and their appending.
list(APPEND CALLAWAY_SOURCES
  src/program/tournament_ready.cc
  src/program/journal_entry.cc
  src/program/journal_number.cc
  src/program/journal_writer.cc
  src/program/unsaved_cards.cc
)
list(APPEND CALLAWAY_TESTS
  src/program/journal_entry_test.cc
  src/program/journal_number_test.cc
  src/program/journal_writer_test.cc
  src/program/unsaved_cards_test.cc
)
