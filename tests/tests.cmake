# The test suite. It needs GoogleTest and Python 3; without them the game
# still builds and plays, and ctest --no-tests=error fails, finding no test.
#
# The browser edition's tests are in web/tests.cmake: the GoogleTest suite
# under Node and the page in headless Chromium.
#
# The Windows edition's tests run the cross-built programs under wine: the
# GoogleTest suite through CMAKE_CROSSCOMPILING_EMULATOR, the Python tests on
# the host's Python with wine and the .exe as arguments. Wine itself runs a
# Linux program and exits 0, so nothing host-built is ever handed to it.
set(windows_under_wine OFF)
if(WIN32 AND CMAKE_CROSSCOMPILING)
  set(windows_under_wine ON)
endif()

# GoogleTest comes from Debian's package for a native build. No build of it
# for MinGW-w64 or Emscripten is packaged, so those build Debian's sources
# with their own toolchain, inside this build tree.
set(googletest_from_sources OFF)
if(windows_under_wine OR EMSCRIPTEN)
  set(googletest_from_sources ON)
endif()
set(googletest_sources /usr/src/googletest)

find_package(Python3 COMPONENTS Interpreter)
set(missing_test_tools "")
if(googletest_from_sources)
  if(NOT EXISTS ${googletest_sources}/CMakeLists.txt)
    list(APPEND missing_test_tools
      "GoogleTest sources in ${googletest_sources} (Debian: googletest)")
  endif()
else()
  find_package(GTest)
  if(NOT GTest_FOUND)
    list(APPEND missing_test_tools "GoogleTest (Debian: libgtest-dev)")
  endif()
endif()
if(windows_under_wine)
  find_program(WINESERVER wineserver)
  find_program(WINEBOOT wineboot)
  if(NOT CMAKE_CROSSCOMPILING_EMULATOR OR NOT WINESERVER OR NOT WINEBOOT)
    list(APPEND missing_test_tools "wine (Debian: wine, wine64)")
  endif()
  if(NOT CMAKE_OBJDUMP)
    list(APPEND missing_test_tools
      "MinGW-w64 objdump (Debian: binutils-mingw-w64-x86-64)")
  endif()
endif()
# The page's tests are written for Node, not Python.
if(NOT Python3_FOUND AND NOT EMSCRIPTEN)
  list(APPEND missing_test_tools "Python 3 (Debian: python3)")
endif()
if(missing_test_tools)
  list(JOIN missing_test_tools ", " missing_test_tools)
  message(WARNING "No tests: they need ${missing_test_tools}. "
    "The game builds and plays without them.")
  return()
endif()

if(googletest_from_sources)
  set(BUILD_GMOCK OFF CACHE BOOL "Only GoogleTest itself is used" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "Built for the tests only" FORCE)
  set(gtest_disable_pthreads ON CACHE BOOL "The tests use no threads" FORCE)
  add_subdirectory(${googletest_sources} googletest EXCLUDE_FROM_ALL)
endif()

if(windows_under_wine)
  # One wine prefix for this build tree, made on the first run, and one
  # wineserver for the whole run, so that each test does not pay for starting
  # wine afresh and no server is left holding CTest's output open.
  set(wine_environment
    WINEPREFIX=${CMAKE_CURRENT_BINARY_DIR}/wine-prefix WINEDEBUG=-all)
  add_test(NAME wine_start
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tests/wine_session.sh start
            ${WINESERVER} ${WINEBOOT})
  add_test(NAME wine_stop
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tests/wine_session.sh stop
            ${WINESERVER} ${WINEBOOT})
  set_tests_properties(wine_start PROPERTIES FIXTURES_SETUP wine)
  set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine)
  set_tests_properties(wine_start wine_stop PROPERTIES
    ENVIRONMENT "${wine_environment}")
endif()

include(GoogleTest)
add_executable(wibblesnort_tests
  decks/deck_test.cc
  decks/dealing_test.cc
  decks/shuffle_test.cc
  game/console_window_test.cc
  game/decision_test.cc
  game/endings_test.cc
  game/game_flow_test.cc)
target_link_libraries(wibblesnort_tests
  PRIVATE game GTest::gtest_main wibblesnort_flags)
if(EMSCRIPTEN)
  # The suite runs under Node, listed when the tests run, not while building.
  gtest_discover_tests(wibblesnort_tests DISCOVERY_MODE PRE_TEST)
  # The page has no console, pipes or manual page: it has tests of its own.
  include(web/tests.cmake)
  return()
endif()

set(python_tests piped_game)
if(windows_under_wine)
  # Discovery would run the .exe at build or test start, outside the
  # wineserver's run: read the tests from the sources instead.
  gtest_add_tests(TARGET wibblesnort_tests TEST_LIST unit_tests)
  list(APPEND python_tests windows_edition)
else()
  gtest_discover_tests(wibblesnort_tests)
endif()
if(NOT WIN32)
  # A pseudo-terminal is a POSIX device: the Windows edition has none.
  list(APPEND python_tests terminal_game)
endif()

# Python3_EXECUTABLE, a path: CMake would hand the imported target
# Python3::Interpreter to the cross-compiling emulator, and wine runs a Linux
# program and passes whatever it returns.
foreach(script ${python_tests})
  add_test(NAME ${script}
    COMMAND ${Python3_EXECUTABLE}
            ${CMAKE_CURRENT_SOURCE_DIR}/tests/${script}_test.py
            $<TARGET_FILE:wibblesnort>)
endforeach()

if(windows_under_wine)
  set_tests_properties(${unit_tests} ${python_tests} PROPERTIES
    FIXTURES_REQUIRED wine ENVIRONMENT "${wine_environment}")
  set_property(TEST ${python_tests} APPEND PROPERTY
    ENVIRONMENT WIBBLESNORT_RUNNER=${CMAKE_CROSSCOMPILING_EMULATOR})
  add_test(NAME windows_imports
    COMMAND ${Python3_EXECUTABLE}
            ${CMAKE_CURRENT_SOURCE_DIR}/tests/windows_imports_test.py
            ${CMAKE_OBJDUMP} $<TARGET_FILE:wibblesnort>)
endif()

# valgrind cannot run a sanitized binary, and need not: the sanitizers
# cover the same ground there. Nor can it run a Windows program.
find_program(VALGRIND valgrind)
if(VALGRIND AND NOT WIBBLESNORT_SANITIZE AND NOT WIN32)
  add_test(NAME game_under_valgrind
    COMMAND sh -c "printf '1 1 1 0 1 0 1 0 1 0 1 0\\n' | \"$0\" --quiet --leak-check=full --errors-for-leak-kinds=all --error-exitcode=1 \"$1\" >/dev/null"
            ${VALGRIND} $<TARGET_FILE:wibblesnort>)
else()
  message(STATUS "game_under_valgrind left out: "
    "no valgrind, a sanitized build or a Windows build")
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
