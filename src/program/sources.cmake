# Sources of src/program: the context every dialogue takes, and the card
# journal's entries and their appending. zlib (Debian zlib1g-dev): the
# journal's CRC-32.
find_package(ZLIB REQUIRED)
callaway_library(program LINKS input io model ZLIB::ZLIB
SOURCES
  src/program/tournament_ready.cc
  src/program/journal_entry.cc
  src/program/journal_writer.cc
  src/program/unsaved_cards.cc
TESTS
  src/program/journal_entry_test.cc
  src/program/journal_writer_test.cc
  src/program/unsaved_cards_test.cc
)
