# The test suite that every edition runs: the unit tests of the engine,
# beside its code in decks/ and game/. Each edition adds tests of its own
# (console/tests/, web/tests/). They need GoogleTest, and the console's need
# Python 3; without them the game still builds and plays, and
# ctest --no-tests=error fails, finding no test.
#
# The Windows edition's tests run the cross-built programs under wine: the
# unit tests through CMAKE_CROSSCOMPILING_EMULATOR, the console's Python tests
# on the host's Python with wine and the .exe as arguments. Wine itself runs a
# Linux program and exits 0, so nothing host-built is ever handed to it.
set(windows_under_wine OFF)
if(WIN32 AND CMAKE_CROSSCOMPILING)
  set(windows_under_wine ON)
endif()

# GoogleTest comes from Debian's package for a native build. No build of it
# for MinGW-w64, Emscripten or libc++ is packaged, so those build Debian's
# sources with their own toolchain and library, inside this build tree.
set(googletest_from_sources_default OFF)
if(windows_under_wine OR EMSCRIPTEN)
  set(googletest_from_sources_default ON)
endif()
option(WIBBLESNORT_GOOGLETEST_FROM_SOURCES
  "Build GoogleTest from Debian's sources, as for libc++"
  ${googletest_from_sources_default})
set(googletest_from_sources ${WIBBLESNORT_GOOGLETEST_FROM_SOURCES})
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

# Whether the editions' tests can be added: with every tool found.
set(wibblesnort_testing OFF)
if(missing_test_tools)
  list(JOIN missing_test_tools ", " missing_test_tools)
  message(WARNING "No tests: they need ${missing_test_tools}. "
    "The game builds and plays without them.")
else()
  set(wibblesnort_testing ON)
endif()

if(wibblesnort_testing AND googletest_from_sources)
  set(BUILD_GMOCK OFF CACHE BOOL "Only GoogleTest itself is used" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "Built for the tests only" FORCE)
  set(gtest_disable_pthreads ON CACHE BOOL "The tests use no threads" FORCE)
  add_subdirectory(${googletest_sources} googletest EXCLUDE_FROM_ALL)
endif()

if(wibblesnort_testing AND windows_under_wine)
  # One wine prefix for this build tree, made on the first run, and one
  # wineserver for the whole run, so that each test does not pay for starting
  # wine afresh and no server is left holding CTest's output open.
  set(wine_environment
    WINEPREFIX=${PROJECT_BINARY_DIR}/wine-prefix WINEDEBUG=-all)
  set(wine_session ${PROJECT_SOURCE_DIR}/console/tests/wine_session.sh)
  add_test(NAME wine_start
    COMMAND sh ${wine_session} start ${WINESERVER} ${WINEBOOT})
  add_test(NAME wine_stop
    COMMAND sh ${wine_session} stop ${WINESERVER} ${WINEBOOT})
  set_tests_properties(wine_start PROPERTIES FIXTURES_SETUP wine)
  set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine)
  set_tests_properties(wine_start wine_stop PROPERTIES
    ENVIRONMENT "${wine_environment}")
endif()

include(GoogleTest)

# Registers the GoogleTest cases of target with CTest, as this build runs
# them. Called from the folder that defines target.
function(add_unit_tests target)
  if(EMSCRIPTEN)
    # The suite runs under Node, listed when the tests run, not while
    # building.
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST)
  elseif(windows_under_wine)
    # Discovery would run the .exe at build or test start, outside the
    # wineserver's run: read the tests from the sources instead.
    gtest_add_tests(TARGET ${target} TEST_LIST cases)
    set_tests_properties(${cases} PROPERTIES
      FIXTURES_REQUIRED wine ENVIRONMENT "${wine_environment}")
  else()
    gtest_discover_tests(${target})
  endif()
endfunction()

if(wibblesnort_testing)
  add_executable(wibblesnort_tests
    decks/deck_test.cc
    decks/dealing_test.cc
    decks/shuffle_test.cc
    game/decision_test.cc
    game/endings_test.cc
    game/game_flow_test.cc)
  target_link_libraries(wibblesnort_tests
    PRIVATE game expected_texts GTest::gtest_main wibblesnort_flags)
  add_unit_tests(wibblesnort_tests)
endif()
