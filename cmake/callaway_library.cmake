# callaway_library(NAME [LINKS name...] [SOURCES file...] [TESTS file...]
#                  [TEST_LINKS name...])
#
# Declares one folder's library, callaway_NAME, from its SOURCES (paths from
# the project's root), with our warnings and src/ as its include root, linked
# to what its code uses: LINKS names our other libraries by their short name
# (`io` for callaway_io) and anything else by its target name (ZLIB::ZLIB).
# A folder without sources is a header-only library. The TESTS, when the
# tests are built, are one GoogleTest program, callaway_NAME_tests, linked to
# the library, the test support and TEST_LINKS, whose tests CTest finds by
# themselves. Called once from each folder's sources.cmake.
function(callaway_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;TESTS;LINKS;TEST_LINKS")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "callaway_library(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  callaway_link_names(links ${arg_LINKS})
  set(target callaway_${name})
  if(arg_SOURCES)
    add_library(${target} STATIC ${arg_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${links})
    target_compile_options(${target} PRIVATE ${CALLAWAY_WARNINGS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${links})
  endif()
  if(arg_TESTS AND CALLAWAY_TESTS_ENABLED)
    callaway_link_names(test_links ${arg_TEST_LINKS})
    add_executable(${target}_tests ${arg_TESTS})
    target_link_libraries(${target}_tests PRIVATE ${target} ${test_links} callaway_test_checks
                          GTest::gtest_main)
    target_compile_options(${target}_tests PRIVATE ${CALLAWAY_WARNINGS})
    gtest_discover_tests(${target}_tests DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# The target names of LINKS: callaway_NAME for a plain name of ours, any
# other (with "::") as it is.
function(callaway_link_names out)
  set(names)
  foreach(link ${ARGN})
    if(link MATCHES "::" OR link MATCHES "^-")
      list(APPEND names ${link})
    else()
      list(APPEND names callaway_${link})
    endif()
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()
