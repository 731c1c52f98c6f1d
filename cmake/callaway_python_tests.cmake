# callaway_python_tests(SCRIPT [ARGS arg...] [PROPERTIES name value...])
#
# One CTest test per test method of a Python unittest file, found in the
# file itself: `class Suite(unittest.TestCase)` and its `def test_name(`
# lines make the test Suite.name, run as
#   CALLAWAY_PYTHON SCRIPT ARGS... Suite.test_name
# with the PROPERTIES set on it. A method added to the file is a test at the
# next build (the file is a dependency of CMake's configuration).
function(callaway_python_tests script)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ARGS;PROPERTIES")
  set(path ${PROJECT_SOURCE_DIR}/${script})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
  file(STRINGS ${path} lines REGEX "^(class |    def test_)")
  set(suite)
  set(found 0)
  foreach(line ${lines})
    if(line MATCHES "^class ([A-Za-z0-9_]+)\\((unittest\\.)?TestCase\\)")
      set(suite ${CMAKE_MATCH_1})
    elseif(line MATCHES "^class ")
      set(suite)
    elseif(suite AND line MATCHES "^    def test_([A-Za-z0-9_]+)\\(")
      set(test ${suite}.${CMAKE_MATCH_1})
      add_test(NAME ${test}
               COMMAND ${CALLAWAY_PYTHON} ${path} ${arg_ARGS} ${suite}.test_${CMAKE_MATCH_1})
      if(arg_PROPERTIES)
        set_tests_properties(${test} PROPERTIES ${arg_PROPERTIES})
      endif()
      math(EXPR found "${found} + 1")
    endif()
  endforeach()
  if(found EQUAL 0)
    message(FATAL_ERROR "${script}: no unittest.TestCase with test_ methods found")
  endif()
endfunction()
