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
  if(arg_RUNS)
    get_target_property(emulator ${arg_RUNS} CROSSCOMPILING_EMULATOR)
    if(emulator)
      list(APPEND runs ${emulator})
    endif()
    list(APPEND runs $<TARGET_FILE:${arg_RUNS}>)
  endif()
  add_test(NAME ${name}
    COMMAND $<TARGET_FILE:Python3::Interpreter> ${arg_SCRIPT} ${arg_ARGS}
            ${runs})
endfunction()
