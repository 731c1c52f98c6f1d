# Sources of src/program: the context every dialogue takes.
list(APPEND CALLAWAY_SOURCES
  src/program/tournament_ready.cc
)
