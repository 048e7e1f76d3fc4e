# Writes the page's shell without what only its reader needs: indentation,
# blank lines, and the comments of its style sheet and script, which are
# written to be found this way (a style comment between /* and */ with no
# star inside, a script comment on a line of its own or after a statement's
# semicolon, as "; // "):
#   cmake -DINPUT=shell.html -DOUTPUT=out.html -P trim_shell.cmake
cmake_minimum_required(VERSION 3.25)
file(READ ${INPUT} shell)
string(REGEX REPLACE "/\\*[^*]*\\*/" "" shell "${shell}")
string(REGEX REPLACE "\n[ \t]+" "\n" shell "${shell}")
string(REGEX REPLACE "\n//[^\n]*" "" shell "${shell}")
string(REGEX REPLACE ";[ ]+// [^\n]*" ";" shell "${shell}")
string(REGEX REPLACE "\n\n+" "\n" shell "${shell}")
file(WRITE ${OUTPUT} "${shell}")
