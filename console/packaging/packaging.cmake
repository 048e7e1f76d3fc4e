# Install rules and packages: a zip for Windows players, a Debian package for
# Linux ones. `cmake --install` of a plain Linux build keeps its own layout
# (bin/ and share/man/man6 under the prefix); the Debian package is made from
# a component of its own, laid out as Debian lays out games.
include(GNUInstallDirs)

set(CPACK_PACKAGE_NAME wibblesnort)
set(CPACK_PACKAGE_VENDOR "Orrin Vexlander")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "text adventure of incomprehensible binary decisions")
# Lines of at most 80 columns, as Debian shows them.
set(CPACK_PACKAGE_DESCRIPTION
  "A console text adventure played by typing 0 or 1. A framed title screen\n\
asks whether you are ready to start; then you wake up and decide whether\n\
to leave the house. Ten turns follow, each dealing a random event and two\n\
random things to do about it. The score picks one of seven endings.")
set(CPACK_STRIP_FILES ON)

# Reproducible packages: the same commit packs to the same bytes, wherever
# and whenever it is built. Time stamps come from SOURCE_DATE_EPOCH, or else
# from the last commit of a git checkout; a tree that is neither (an
# unpacked archive) packs with the time it is packed.
set(source_date_epoch "$ENV{SOURCE_DATE_EPOCH}")
find_package(Git QUIET)
if(source_date_epoch STREQUAL "" AND GIT_FOUND)
  # Only the project's own checkout, not one it happens to be unpacked in.
  execute_process(
    COMMAND ${GIT_EXECUTABLE} rev-parse --show-toplevel
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE checkout RESULT_VARIABLE not_a_checkout
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT not_a_checkout AND checkout STREQUAL PROJECT_SOURCE_DIR)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE source_date_epoch OUTPUT_STRIP_TRAILING_WHITESPACE)
    # A new commit configures again, and takes its time.
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --absolute-git-dir
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(EXISTS ${git_dir}/logs/HEAD)
      set_property(DIRECTORY APPEND PROPERTY
        CMAKE_CONFIGURE_DEPENDS ${git_dir}/logs/HEAD)
    endif()
  endif()
endif()
if(source_date_epoch STREQUAL "")
  message(STATUS "Packages take the time they are made: set SOURCE_DATE_EPOCH, "
    "or build from a git checkout, for the same bytes each time")
endif()
# cpack reads this before it packs: the time stamps, one time zone for the
# zip's local times, and one language for the tools it runs.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/cpack_options.cmake)
file(CONFIGURE OUTPUT ${CPACK_PROJECT_CONFIG_FILE} CONTENT [[
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT "@source_date_epoch@" STREQUAL "")
  set(ENV{SOURCE_DATE_EPOCH} @source_date_epoch@)
endif()
set(ENV{TZ} UTC0)
set(ENV{LC_ALL} C.UTF-8)
unset(ENV{LANGUAGE})
]] @ONLY)

if(WIN32)
  install(TARGETS wibblesnort RUNTIME DESTINATION .)
  # Windows players read CR LF text; the repository keeps LF.
  configure_file(${CMAKE_CURRENT_LIST_DIR}/windows/README.txt README.txt
    @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt DESTINATION .)

  # CPack stages the files and build_zip.cmake packs them, in this order.
  set(CPACK_GENERATOR External)
  set(CPACK_EXTERNAL_ENABLE_STAGING ON)
  set(CPACK_EXTERNAL_PACKAGE_SCRIPT
    ${CMAKE_CURRENT_LIST_DIR}/windows/build_zip.cmake)
  set(CPACK_WIBBLESNORT_ZIP_FILES wibblesnort.exe README.txt)
  set(CPACK_PACKAGE_FILE_NAME wibblesnort-${PROJECT_VERSION}-win64)
  set(package_file ${PROJECT_BINARY_DIR}/${CPACK_PACKAGE_FILE_NAME}.zip)
else()
  install(TARGETS wibblesnort RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES wibblesnort.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

  set(WIBBLESNORT_MAINTAINER
    "WIBBLESNORT QUANDARY developers <wibblesnort@example.org>"
    CACHE STRING "Maintainer of the Debian package, as Name <address>")
  find_program(GZIP gzip REQUIRED)
  # Debian wants its documentation compressed at the highest level and
  # without a time stamp, so that a rebuild gives the same bytes.
  set(debian_dir ${CMAKE_CURRENT_BINARY_DIR}/debian)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${debian_dir}/changelog
    @ONLY)
  add_custom_command(
    OUTPUT ${debian_dir}/wibblesnort.6.gz ${debian_dir}/changelog.gz
    COMMAND ${GZIP} -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/wibblesnort.6
            > ${debian_dir}/wibblesnort.6.gz
    COMMAND ${GZIP} -9n -c ${debian_dir}/changelog
            > ${debian_dir}/changelog.gz
    DEPENDS wibblesnort.6 ${debian_dir}/changelog
    VERBATIM)
  add_custom_target(debian_documents ALL
    DEPENDS ${debian_dir}/wibblesnort.6.gz ${debian_dir}/changelog.gz)

  # Relative to CPACK_PACKAGING_INSTALL_PREFIX, /usr.
  install(TARGETS wibblesnort RUNTIME DESTINATION games
    COMPONENT debian EXCLUDE_FROM_ALL)
  # Stripped as Debian's dh_strip strips, which also drops the compilers'
  # names and versions in .comment.
  install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\"
      --remove-section=.comment --remove-section=.note --strip-unneeded
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/wibblesnort\"
      COMMAND_ERROR_IS_FATAL ANY)"
    COMPONENT debian EXCLUDE_FROM_ALL)
  install(FILES ${debian_dir}/wibblesnort.6.gz DESTINATION share/man/man6
    COMPONENT debian EXCLUDE_FROM_ALL)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${debian_dir}/changelog.gz
    DESTINATION share/doc/wibblesnort
    COMPONENT debian EXCLUDE_FROM_ALL)

  set(CPACK_GENERATOR DEB)
  # The package holds that component alone: build tree, project, component,
  # folder.
  set(CPACK_INSTALL_CMAKE_PROJECTS
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};debian;/")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian/repack.cmake)
  # Debian's name for the machine the game is built for, which CPack would
  # take from the machine that packs it.
  find_program(DPKG_ARCHITECTURE dpkg-architecture)
  if(DPKG_ARCHITECTURE AND CMAKE_LIBRARY_ARCHITECTURE)
    execute_process(
      COMMAND ${DPKG_ARCHITECTURE} -t ${CMAKE_LIBRARY_ARCHITECTURE}
              -qDEB_HOST_ARCH
      OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE
      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(CMAKE_CROSSCOMPILING)
    if(NOT CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
      message(FATAL_ERROR "A package for another machine needs "
        "dpkg-architecture (Debian: dpkg-dev) to name its architecture")
    endif()
    # Its Depends, from its own architecture's libraries.
    include(${CMAKE_CURRENT_LIST_DIR}/debian/target_libraries.cmake)
    target_library_folders(${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}
      CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS)
  endif()
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(package_file ${PROJECT_BINARY_DIR}/${CPACK_PACKAGE_NAME}_${PROJECT_VERSION}_${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}.deb)
  set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
  # What the program needs, in Debian's words, from dpkg-shlibdeps.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${WIBBLESNORT_MAINTAINER})
endif()

include(CPack)

# The checks of the packages themselves, labelled package: each packaging
# workflow runs them in a test step after its package step.
option(WIBBLESNORT_PACKAGE_TESTS
  "Test the package once it is made (ctest -L package)" OFF)
if(NOT WIBBLESNORT_PACKAGE_TESTS OR NOT BUILD_TESTING)
  return()
endif()
if(CMAKE_CROSSCOMPILING AND NOT WIN32)
  set(tools_step ".ci/architectures --tools-only ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}")
elseif(WIN32)
  set(tools_step ".ci/windows --tools-only")
else()
  set(tools_step ".ci/deb --tools-only")
endif()
set(package_tools Python3::Interpreter)
if(NOT WIN32)
  find_program(LINTIAN lintian)
  find_program(HARDENING_CHECK hardening-check)
  find_program(READELF readelf)
  find_program(FAKETIME faketime)
  list(APPEND package_tools LINTIAN HARDENING_CHECK READELF FAKETIME)
endif()
foreach(tool IN LISTS package_tools)
  if(NOT ${tool} AND NOT TARGET ${tool})
    message(FATAL_ERROR "The package tests need ${tool}: run ${tools_step} "
      "(as root) first, or configure with -DWIBBLESNORT_PACKAGE_TESTS=OFF")
  endif()
endforeach()
if(WIN32)
  wibblesnort_python_test(windows_zip SCRIPT tests/windows_zip_test.py
    ARGS ${package_file})
  set_tests_properties(windows_zip PROPERTIES LABELS package)
else()
  # Every tag lintian has, down to the pedantic ones, fails the package, but
  # for the one the copyright file cannot help: it has no year and holder
  # to name.
  add_test(NAME debian_package_lint
    COMMAND ${LINTIAN} --pedantic --display-info --display-experimental
            --fail-on error,warning,info,pedantic,experimental
            --suppress-tags copyright-without-copyright-notice ${package_file})
  wibblesnort_python_test(debian_package SCRIPT tests/debian_package_test.py
    ARGS ${package_file} ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE} ${HARDENING_CHECK}
         ${READELF} ${FAKETIME}
    RUNS wibblesnort)
  set_tests_properties(debian_package_lint debian_package PROPERTIES
    LABELS package)
endif()
