# Builds with the Emscripten whose emcc is first on the PATH, through that
# Emscripten's own toolchain file, so that no preset names a folder of one
# machine. EMSCRIPTEN_ROOT in the environment picks another Emscripten: the
# folder that holds its emcc.
if(DEFINED ENV{EMSCRIPTEN_ROOT})
  set(emscripten_root $ENV{EMSCRIPTEN_ROOT})
else()
  find_program(WIBBLESNORT_EMCC emcc REQUIRED
    DOC "The emcc of the Emscripten the web edition is built with")
  # Debian's /usr/bin/emcc is a link into the Emscripten folder.
  file(REAL_PATH ${WIBBLESNORT_EMCC} emcc_file)
  get_filename_component(emscripten_root ${emcc_file} DIRECTORY)
endif()
include(${emscripten_root}/cmake/Modules/Platform/Emscripten.cmake)

# Emscripten runs Node for its own work and for programs built for it.
find_program(WIBBLESNORT_NODE NAMES node nodejs REQUIRED)
# Node 20's fetch breaks the loader of a program built by Emscripten 3.1.6.
set(CMAKE_CROSSCOMPILING_EMULATOR ${WIBBLESNORT_NODE} --no-experimental-fetch)
# Emscripten's JavaScript optimizer, which runs from -O2 on, needs acorn. An
# Emscripten of its own carries it; Debian's takes Debian's node-acorn, which
# is outside the module path of any Node but Debian's own: dpkg knows where.
if(NOT EXISTS ${emscripten_root}/node_modules/acorn/package.json)
  find_program(WIBBLESNORT_DPKG_QUERY dpkg-query)
  if(WIBBLESNORT_DPKG_QUERY)
    execute_process(COMMAND ${WIBBLESNORT_DPKG_QUERY} -L node-acorn
      OUTPUT_VARIABLE acorn_files ERROR_QUIET)
    string(REGEX MATCH "[^\n]*/acorn/package\\.json" acorn_package
      "${acorn_files}")
    if(acorn_package)
      cmake_path(GET acorn_package PARENT_PATH acorn_folder)
      cmake_path(GET acorn_folder PARENT_PATH node_modules)
      set(CMAKE_CXX_LINKER_LAUNCHER
        ${CMAKE_COMMAND} -E env NODE_PATH=${node_modules})
    endif()
  endif()
endif()
