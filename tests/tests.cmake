# The test suite. It needs GoogleTest and Python 3; without them the game
# still builds and plays, and ctest --no-tests=error fails, finding no test.
if(EMSCRIPTEN)
  include(web/tests.cmake)
else()
  find_package(GTest)
endif()
find_package(Python3 COMPONENTS Interpreter)
set(missing_test_tools "")
if(NOT GTest_FOUND)
  list(APPEND missing_test_tools "GoogleTest (Debian: libgtest-dev)")
endif()
if(NOT Python3_FOUND AND NOT EMSCRIPTEN)
  list(APPEND missing_test_tools "Python 3 (Debian: python3)")
endif()
if(missing_test_tools)
  list(JOIN missing_test_tools ", " missing_test_tools)
  message(WARNING "No tests: they need ${missing_test_tools}. "
    "The game builds and plays without them.")
  return()
endif()

include(GoogleTest)
add_executable(wibblesnort_tests
  decks/deck_test.cc
  decks/dealing_test.cc
  decks/shuffle_test.cc
  game/decision_test.cc
  game/endings_test.cc
  game/game_flow_test.cc)
target_link_libraries(wibblesnort_tests
  PRIVATE game GTest::gtest_main wibblesnort_flags)
gtest_discover_tests(wibblesnort_tests)
if(EMSCRIPTEN)
  target_link_libraries(wibblesnort_tests PRIVATE node_program)
endif()

# The page has no console, pipes or manual page: web/tests.cmake tests it.
if(EMSCRIPTEN)
  return()
endif()

foreach(script piped_game terminal_game)
  add_test(NAME ${script}
    COMMAND Python3::Interpreter
            ${CMAKE_CURRENT_SOURCE_DIR}/tests/${script}_test.py
            $<TARGET_FILE:wibblesnort>)
endforeach()

# valgrind cannot run a sanitized binary, and need not: the sanitizers
# cover the same ground there.
find_program(VALGRIND valgrind)
if(VALGRIND AND NOT WIBBLESNORT_SANITIZE)
  add_test(NAME game_under_valgrind
    COMMAND sh -c "printf '1 1 1 0 1 0 1 0 1 0 1 0\\n' | \"$0\" --quiet --leak-check=full --errors-for-leak-kinds=all --error-exitcode=1 \"$1\" >/dev/null"
            ${VALGRIND} $<TARGET_FILE:wibblesnort>)
else()
  message(STATUS "game_under_valgrind left out: "
    "no valgrind, or a sanitized build")
endif()

find_program(GROFF groff)
if(GROFF)
  # Any warning groff prints fails the test.
  add_test(NAME manual_page
    COMMAND sh -c "\"$0\" -man -ww -z \"$1\" 2>&1 | (! grep .)"
            ${GROFF} ${CMAKE_CURRENT_SOURCE_DIR}/game/wibblesnort.6)
else()
  message(STATUS "manual_page left out: no groff")
endif()
