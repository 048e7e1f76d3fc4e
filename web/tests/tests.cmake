# The browser edition's own tests: the page itself played in Chromium,
# Firefox and WebKit, and the engine's GoogleTest suite, from
# tests/tests.cmake, run under Node.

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

# Each engine's browser tests are added where the engine is found. A
# developer's configure may leave one out, and says so; CI sets
# WIBBLESNORT_ALL_BROWSERS in the environment, and then a missing engine
# fails the configure.
find_program(CHROMIUM NAMES chromium chromium-browser
  DOC "The Chromium the browser tests drive")
find_program(FIREFOX NAMES firefox-esr firefox
  DOC "The Firefox the browser tests drive")
find_program(WEBKIT_WEBDRIVER WebKitWebDriver
  DOC "The WebDriver of WebKitGTK, which drives MiniBrowser")
find_program(MINIBROWSER MiniBrowser
  PATHS /usr/lib/x86_64-linux-gnu/webkit2gtk-4.1 /usr/lib/webkit2gtk-4.1
  DOC "WebKitGTK's MiniBrowser")
find_program(XVFB Xvfb DOC "The X server MiniBrowser draws into")

set(node_modules ${CMAKE_CURRENT_LIST_DIR}/node_modules)
set(missing_test_packages "")
foreach(package puppeteer-core selenium-webdriver axe-core)
  if(NOT EXISTS ${node_modules}/${package}/package.json)
    list(APPEND missing_test_packages ${package})
  endif()
endforeach()

set(browser_engines "")
set(left_out "")
if(missing_test_packages)
  list(JOIN missing_test_packages ", " missing_test_packages)
  list(APPEND left_out
    "every engine, for want of ${missing_test_packages} (run npm ci in web/tests/)")
else()
  if(CHROMIUM)
    list(APPEND browser_engines chromium)
  else()
    list(APPEND left_out
      "Chromium (Debian: chromium, or -DCHROMIUM=/path/to/it)")
  endif()
  if(FIREFOX)
    list(APPEND browser_engines firefox)
  else()
    list(APPEND left_out
      "Firefox (Debian: firefox-esr, or -DFIREFOX=/path/to/it)")
  endif()
  if(WEBKIT_WEBDRIVER AND MINIBROWSER AND XVFB)
    list(APPEND browser_engines webkit)
  else()
    list(APPEND left_out "WebKit (Debian: webkit2gtk-driver and xvfb)")
  endif()
endif()
if(left_out)
  list(JOIN left_out "; " left_out)
  if("$ENV{WIBBLESNORT_ALL_BROWSERS}")
    message(FATAL_ERROR "The browser tests must run in every engine, but "
      "these are missing: ${left_out}.")
  endif()
  message(WARNING "Some browser tests are left out: ${left_out}. "
    "The GoogleTest suite still runs under Node.")
endif()

foreach(engine IN LISTS browser_engines)
  set(browser_test_environment
    WIBBLESNORT_BROWSER=${engine}
    WIBBLESNORT_PAGE=$<TARGET_FILE:wibblesnort>
    WIBBLESNORT_REPLAY=$<TARGET_FILE:console_replay>
    CHROMIUM=${CHROMIUM}
    FIREFOX=${FIREFOX}
    WEBKIT_WEBDRIVER=${WEBKIT_WEBDRIVER}
    MINIBROWSER=${MINIBROWSER})
  foreach(script page layout access)
    add_test(NAME ${script}_in_${engine}
      COMMAND ${WIBBLESNORT_NODE} --test
              ${CMAKE_CURRENT_LIST_DIR}/${script}_test.mjs)
    set_tests_properties(${script}_in_${engine} PROPERTIES
      TIMEOUT 180
      ENVIRONMENT "${browser_test_environment}")
  endforeach()
endforeach()
