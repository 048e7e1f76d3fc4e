# Run by CPack once the package's files are staged: every folder gets 0755,
# whatever the umask of whoever packs. CPack makes the staged folders with
# the umask's modes (0700 under umask 077), even given
# CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS, and the package would then
# install /usr/share/doc/wibblesnort readable by root alone.
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(path IN LISTS staged)
  if(IS_DIRECTORY "${path}")
    file(CHMOD "${path}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
      GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
