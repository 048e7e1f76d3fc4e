# The tests written in Python, which run the built programs as processes.
# Python gates these alone: without it every other test still runs.
find_package(Python3 COMPONENTS Interpreter)
if(BUILD_TESTING AND NOT Python3_FOUND)
  message(WARNING "No process tests: they need Python 3 (Debian: python3). "
    "The game builds and plays without it.")
endif()

# wibblesnort_python_test(NAME SCRIPT file [ARGS arg...] [RUNS target])
# Runs SCRIPT with ARGS, then, for RUNS, the command that runs that program
# here: the cross-compiling emulator, if the program is built for another
# machine, and the program itself.
function(wibblesnort_python_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SCRIPT;RUNS" "ARGS")
  if(NOT BUILD_TESTING OR NOT TARGET Python3::Interpreter OR
     (CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR))
    return()
  endif()
  cmake_path(ABSOLUTE_PATH arg_SCRIPT)
  set(runs "")
  set(first_start "")
  if(arg_RUNS)
    get_target_property(emulator ${arg_RUNS} CROSSCOMPILING_EMULATOR)
    if(emulator)
      list(APPEND runs ${emulator})
      # An emulator's first start can take long (wine makes its prefix),
      # and the tests time how soon the game answers: one untimed game
      # with nothing to read goes first.
      set(first_start ${arg_RUNS}_first_start)
      if(NOT TEST ${first_start})
        add_test(NAME ${first_start}
          COMMAND sh -c "exec \"$@\" </dev/null >/dev/null" sh
                  ${emulator} $<TARGET_FILE:${arg_RUNS}>)
        set_tests_properties(${first_start} PROPERTIES
          FIXTURES_SETUP ${first_start})
      endif()
    endif()
    list(APPEND runs $<TARGET_FILE:${arg_RUNS}>)
  endif()
  add_test(NAME ${name}
    COMMAND $<TARGET_FILE:Python3::Interpreter> ${arg_SCRIPT} ${arg_ARGS}
            ${runs})
  if(first_start)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED ${first_start})
  endif()
endfunction()
