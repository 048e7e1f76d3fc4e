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

if(WIN32)
  install(TARGETS wibblesnort RUNTIME DESTINATION .)
  # Windows players read CR LF text; the repository keeps LF.
  configure_file(${CMAKE_CURRENT_LIST_DIR}/windows/README.txt README.txt
    @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt DESTINATION .)

  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME wibblesnort-${PROJECT_VERSION}-win64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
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
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${WIBBLESNORT_MAINTAINER})
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()

include(CPack)
