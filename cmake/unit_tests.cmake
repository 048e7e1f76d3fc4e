# The unit tests that every folder declares beside its code, on GoogleTest.
# A native build takes Debian's build of it; a build for another machine, or
# with another C++ library (libc++), builds its sources with its own
# compiler, as no packaged build of it fits there.
option(WIBBLESNORT_GOOGLETEST_FROM_SOURCES
  "Build GoogleTest from its sources with this build's compiler and library"
  ${CMAKE_CROSSCOMPILING})
set(WIBBLESNORT_GOOGLETEST_SOURCES /usr/src/googletest CACHE PATH
  "GoogleTest's sources, for WIBBLESNORT_GOOGLETEST_FROM_SOURCES")

if(BUILD_TESTING)
  if(NOT WIBBLESNORT_GOOGLETEST_FROM_SOURCES)
    find_package(GTest)
  elseif(EXISTS ${WIBBLESNORT_GOOGLETEST_SOURCES}/CMakeLists.txt)
    set(BUILD_GMOCK OFF CACHE BOOL "Only GoogleTest itself is used" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "Built for the tests only" FORCE)
    set(gtest_disable_pthreads ON CACHE BOOL "The tests use no threads" FORCE)
    add_subdirectory(${WIBBLESNORT_GOOGLETEST_SOURCES} googletest
      EXCLUDE_FROM_ALL)
    if(NOT TARGET GTest::gtest_main)
      add_library(GTest::gtest_main ALIAS gtest_main)
    endif()
  endif()
  if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    message(WARNING "No tests: programs built for another machine run here "
      "only through CMAKE_CROSSCOMPILING_EMULATOR, which is not set.")
  elseif(NOT TARGET GTest::gtest_main)
    message(WARNING "No unit tests: they need GoogleTest (Debian: "
      "libgtest-dev, or googletest for its sources). The game builds and "
      "plays without it.")
  endif()
endif()

# What a program of the tests needs to run where this build's programs run.
# Under Node, a program exits with its status once main returns, and may grow
# its memory as a test needs.
add_library(wibblesnort_test_program INTERFACE)
if(EMSCRIPTEN)
  target_link_options(wibblesnort_test_program INTERFACE
    -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1)
endif()

# wibblesnort_unit_tests(NAME SOURCES file... LIBRARIES target...)
# Builds the GoogleTest program NAME and runs it as one test. Built for
# another machine, CTest runs it through CMAKE_CROSSCOMPILING_EMULATOR.
function(wibblesnort_unit_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  if(NOT BUILD_TESTING OR NOT TARGET GTest::gtest_main OR
     (CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR))
    return()
  endif()
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gtest_main
    wibblesnort_test_program wibblesnort_flags)
  add_test(NAME ${name} COMMAND ${name})
endfunction()
