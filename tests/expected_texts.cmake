# The texts the game prints, as the tests expect them: one file for each
# under tests/fixtures/, holding exactly the bytes a player is shown. The
# browser and process tests read those files themselves; the C++ tests and
# the fuzzer read them from expected_texts.h, written here at configure time
# with one string for each file, named after it: title_screen.txt becomes
# title_screen_text.
set(fixtures_dir ${CMAKE_CURRENT_LIST_DIR}/fixtures)
file(GLOB fixtures CONFIGURE_DEPENDS ${fixtures_dir}/*.txt)
set(header "// Written by CMake from tests/fixtures/: edit those files instead.\n")
string(APPEND header "#ifndef WIBBLESNORT_EXPECTED_TEXTS_H_\n"
  "#define WIBBLESNORT_EXPECTED_TEXTS_H_\n#include <string>\n")
foreach(fixture ${fixtures})
  get_filename_component(name ${fixture} NAME_WE)
  file(READ ${fixture} text)
  if(text MATCHES "\\)fixture\"")
    message(FATAL_ERROR "${fixture} holds the end of a raw string")
  endif()
  string(APPEND header
    "inline const std::string ${name}_text = R\"fixture(${text})fixture\";\n")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${fixture})
endforeach()
string(APPEND header "#endif  // WIBBLESNORT_EXPECTED_TEXTS_H_\n")
set(expected_texts_dir ${PROJECT_BINARY_DIR}/expected_texts)
# Written only when it changes, so that a reconfigure rebuilds nothing.
file(WRITE ${expected_texts_dir}/expected_texts.h.new "${header}")
configure_file(${expected_texts_dir}/expected_texts.h.new
  ${expected_texts_dir}/expected_texts.h COPYONLY)

add_library(expected_texts INTERFACE)
target_include_directories(expected_texts INTERFACE ${expected_texts_dir})
