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
# Emscripten's JavaScript optimizer, which runs from -O2 on, needs Debian's
# acorn, which lives outside Node's default module path.
set(CMAKE_CXX_LINKER_LAUNCHER
  ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
