# The browser edition's own tests: the page itself played in headless
# Chromium, and the engine's GoogleTest suite, from tests/tests.cmake, run
# under Node.

# The programs the tests run under Node, which are to exit with their
# status, all output written, once main returns.
add_library(node_program INTERFACE)
target_link_options(node_program INTERFACE
  -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1)

# What a console shows for a game dealt at a given second, to compare the
# page with; built on the page's own generator.
add_executable(console_replay ${CMAKE_CURRENT_LIST_DIR}/console_replay.cc)
target_link_libraries(console_replay
  PRIVATE game wibblesnort_flags node_program)
target_link_libraries(wibblesnort_tests PRIVATE node_program)

find_program(CHROMIUM NAMES chromium chromium-browser
  DOC "The Chromium the browser tests drive")
set(puppeteer ${CMAKE_CURRENT_LIST_DIR}/node_modules/puppeteer-core)
set(missing_browser_tools "")
if(NOT CHROMIUM)
  list(APPEND missing_browser_tools
    "Chromium (Debian: chromium, or -DCHROMIUM=/path/to/it)")
endif()
if(NOT EXISTS ${puppeteer}/package.json)
  list(APPEND missing_browser_tools "puppeteer-core (run npm ci in web/tests/)")
endif()
if(missing_browser_tools)
  list(JOIN missing_browser_tools ", " missing_browser_tools)
  message(WARNING "The browser tests are left out: they need "
    "${missing_browser_tools}. The GoogleTest suite still runs under Node.")
else()
  set(browser_test_environment
    WIBBLESNORT_PAGE=$<TARGET_FILE:wibblesnort>
    WIBBLESNORT_REPLAY=$<TARGET_FILE:console_replay>
    CHROMIUM=${CHROMIUM})
  foreach(script page layout)
    add_test(NAME ${script}_in_chromium
      COMMAND ${WIBBLESNORT_NODE} --test
              ${CMAKE_CURRENT_LIST_DIR}/${script}_test.mjs)
    set_tests_properties(${script}_in_chromium PROPERTIES
      TIMEOUT 180
      ENVIRONMENT "${browser_test_environment}")
  endforeach()
endif()
