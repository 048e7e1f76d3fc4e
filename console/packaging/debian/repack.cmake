# Run by CPack once it has made the .deb. CPack stages the package's folders
# and writes the .deb's own members with the modes the packer's umask gives
# (0700 and 0600 under umask 077), so that packers with different umasks
# would get different bytes. dpkg-deb packs it again from its own contents,
# as Debian packs its packages: every member 0644, every file and folder
# owned by root, every time stamp SOURCE_DATE_EPOCH's, and the folders
# given 0755 first. Files keep the modes their install rules give.
set(tree "${CPACK_TOPLEVEL_DIRECTORY}/repacked")
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  file(REMOVE_RECURSE "${tree}")
  execute_process(COMMAND dpkg-deb --raw-extract "${package}" "${tree}"
    COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND chmod -R go=u-w "${tree}" COMMAND_ERROR_IS_FATAL ANY)
  execute_process(
    COMMAND dpkg-deb --root-owner-group -Zxz --build "${tree}" "${package}"
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(REMOVE_RECURSE "${tree}")
