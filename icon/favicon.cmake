# Writes the page's shell with the game's icon as its favicon, in place of
# the shell's @favicon@:
#   cmake -DSHELL=shell.html -DFAVICON=favicon.url -DOUTPUT=out.html -P favicon.cmake
cmake_minimum_required(VERSION 3.25)
file(READ ${SHELL} shell)
file(READ ${FAVICON} favicon)
string(STRIP "${favicon}" favicon)
string(FIND "${shell}" "@favicon@" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${SHELL} has no @favicon@ for the icon")
endif()
string(REPLACE "@favicon@" "${favicon}" shell "${shell}")
file(WRITE ${OUTPUT} "${shell}")
