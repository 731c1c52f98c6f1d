# Sources of src/prizes: the club's terms and who takes which prize. The
# terms are TOML, read with tomlplusplus (Debian libtomlplusplus-dev),
# compiled from its header into prize_terms.cc alone.
find_path(TOMLPLUSPLUS_INCLUDE_DIR toml++/toml.h REQUIRED)
callaway_library(prizes LINKS model results storage text
SOURCES
  src/prizes/prize_terms.cc
  src/prizes/prize_allocation.cc
  src/prizes/prize_text.cc
  src/prizes/prize_explanation.cc
TESTS
  src/prizes/prize_terms_test.cc
  src/prizes/prize_allocation_test.cc
  src/prizes/prize_explanation_test.cc
  src/prizes/prize_text_test.cc
)
target_include_directories(callaway_prizes SYSTEM PRIVATE ${TOMLPLUSPLUS_INCLUDE_DIR})
