# The console edition's own tests: its console-window rule, and the built
# program played through pipes, on a pseudo-terminal and under wine, checked
# under valgrind, and its manual page.
set(console_tests ${CMAKE_CURRENT_LIST_DIR})

add_executable(console_window_tests
  ${PROJECT_SOURCE_DIR}/console/console_window_test.cc)
target_link_libraries(console_window_tests
  PRIVATE console_window GTest::gtest_main wibblesnort_flags)
add_unit_tests(console_window_tests)

set(python_tests piped_game)
if(windows_under_wine)
  list(APPEND python_tests windows_edition)
else()
  # A pseudo-terminal is a POSIX device: the Windows edition has none.
  list(APPEND python_tests terminal_game)
endif()

# Python3_EXECUTABLE, a path: CMake would hand the imported target
# Python3::Interpreter to the cross-compiling emulator, and wine runs a Linux
# program and passes whatever it returns.
foreach(script ${python_tests})
  add_test(NAME ${script}
    COMMAND ${Python3_EXECUTABLE} ${console_tests}/${script}_test.py
            $<TARGET_FILE:wibblesnort>)
endforeach()

if(windows_under_wine)
  set_tests_properties(${python_tests} PROPERTIES
    FIXTURES_REQUIRED wine ENVIRONMENT "${wine_environment}")
  set_property(TEST ${python_tests} APPEND PROPERTY
    ENVIRONMENT WIBBLESNORT_RUNNER=${CMAKE_CROSSCOMPILING_EMULATOR})
  add_test(NAME windows_imports
    COMMAND ${Python3_EXECUTABLE} ${console_tests}/windows_imports_test.py
            ${CMAKE_OBJDUMP} $<TARGET_FILE:wibblesnort>)
  add_test(NAME windows_header
    COMMAND ${Python3_EXECUTABLE} ${console_tests}/windows_header_test.py
            ${CMAKE_OBJDUMP} $<TARGET_FILE:wibblesnort>
            ${PROJECT_BINARY_DIR}/console/README.txt)
  find_program(WRESTOOL wrestool)
  if(WRESTOOL)
    add_test(NAME windows_resources
      COMMAND ${Python3_EXECUTABLE} ${console_tests}/windows_resources_test.py
              ${WRESTOOL} $<TARGET_FILE:wibblesnort> ${PROJECT_VERSION})
  else()
    message(STATUS "windows_resources left out: no wrestool (Debian: icoutils)")
  endif()
endif()

if(WIBBLESNORT_HARDEN)
  find_program(HARDENING_CHECK hardening-check)
  if(HARDENING_CHECK)
    add_test(NAME hardening
      COMMAND ${Python3_EXECUTABLE} ${console_tests}/hardening_test.py
              ${HARDENING_CHECK} $<TARGET_FILE:wibblesnort>)
  else()
    message(STATUS "hardening left out: no hardening-check (Debian: devscripts)")
  endif()
endif()

# The icon that the Windows edition and the page carry.
add_test(NAME icon
  COMMAND ${Python3_EXECUTABLE} ${console_tests}/icon_test.py)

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
            ${GROFF} ${PROJECT_SOURCE_DIR}/console/wibblesnort.6)
else()
  message(STATUS "manual_page left out: no groff")
endif()
