# Sources of src/menu: the library, its tests beside them.
callaway_library(menu LINKS input io model program reports results scoring setup storage
SOURCES
  src/menu/main_menu.cc
  src/menu/instructions.cc
  src/menu/file_list.cc
  src/menu/run_program.cc
  src/menu/waiting_cards.cc
TESTS
  src/menu/main_menu_test.cc
  src/menu/instructions_test.cc
  src/menu/file_list_test.cc
  src/menu/waiting_cards_test.cc
)
