# The browser edition: the same game as one self-contained web page,
# build-web/wibblesnort.html, in place of the console program.

# Emscripten runs Node for its own work and for programs built for it.
find_program(WIBBLESNORT_NODE NAMES node nodejs REQUIRED)
# Node 20's fetch breaks the loader of a program built by Emscripten 3.1.6.
set(CMAKE_CROSSCOMPILING_EMULATOR ${WIBBLESNORT_NODE} --no-experimental-fetch)
# Emscripten's JavaScript optimizer, which runs from -O2 on, needs Debian's
# acorn, which lives outside Node's default module path.
set(CMAKE_CXX_LINKER_LAUNCHER
  ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

add_executable(wibblesnort web/web_main.cc)
target_link_libraries(wibblesnort PRIVATE game wibblesnort_flags)
set(page_shell ${CMAKE_CURRENT_SOURCE_DIR}/web/shell.html)
target_link_options(wibblesnort PRIVATE
  # The game's blocking reads become waits for the player's next line.
  -sASYNCIFY
  # One file, scripts and WebAssembly inlined, that opens from file:// too.
  -sSINGLE_FILE=1
  -sENVIRONMENT=web
  # This Emscripten's HTML minifier crashes from -O1 on.
  -sMINIFY_HTML=0
  "SHELL:--shell-file ${page_shell}")
set_target_properties(wibblesnort PROPERTIES
  SUFFIX .html
  LINK_DEPENDS ${page_shell})
