# Sources of src/model: the library, its tests beside them.
callaway_library(model
SOURCES
  src/model/rounding.cc
  src/model/card.cc
  src/model/player_table.cc
  src/model/slot_changes.cc
  src/model/player_class.cc
  src/model/state.cc
TESTS
  src/model/rounding_test.cc
  src/model/card_test.cc
  src/model/player_table_test.cc
  src/model/player_class_test.cc
  src/model/state_test.cc
)
