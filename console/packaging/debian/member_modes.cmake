# Run by CPack once the .deb is made. The .deb is an ar archive of three
# members, debian-binary, control.tar.gz and data.tar.xz, and CPack writes
# into each member's header the mode its own file got from the umask (0600
# under umask 077), so that packers with different umasks get different
# bytes. Each header's mode becomes 0644, as dpkg-deb writes it, in place:
# the header is 60 bytes of text, its mode the 8 at offset 40 and the
# member's size the 10 at offset 48; a member is padded to an even length.
set(mode "${CPACK_TOPLEVEL_DIRECTORY}/member-mode")
file(WRITE "${mode}" "100644  ")
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  set(header 8) # past "!<arch>\n"
  foreach(member debian-binary control.tar.gz data.tar.xz)
    file(READ "${package}" fields OFFSET ${header} LIMIT 60)
    if(NOT fields MATCHES "^${member}[ /]")
      message(FATAL_ERROR "${package}: no ${member} at byte ${header}")
    endif()
    string(SUBSTRING "${fields}" 48 10 size)
    string(STRIP "${size}" size)
    math(EXPR at "${header} + 40")
    execute_process(
      COMMAND dd "if=${mode}" "of=${package}" bs=1 seek=${at} conv=notrunc
              status=none
      COMMAND_ERROR_IS_FATAL ANY)
    math(EXPR header "${header} + 60 + ${size} + ${size} % 2")
  endforeach()
endforeach()
file(REMOVE "${mode}")
