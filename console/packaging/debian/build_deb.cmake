# Makes the Debian package from the files CPack has staged, with Debian's own
# dpkg-deb: it takes its time stamps from SOURCE_DATE_EPOCH, names root as
# every file's owner and sorts the files, so that a rebuild gives the same
# bytes. CPack runs this script as its External generator; the CPACK_
# variables come from packaging.cmake.
set(root ${CPACK_TEMPORARY_DIRECTORY})
set(debian ${root}/DEBIAN)
file(REMOVE_RECURSE ${debian})

# Debian strips what a program does not need to run, and the sections no
# program needs at all.
foreach(program ${CPACK_WIBBLESNORT_DEB_PROGRAMS})
  execute_process(
    COMMAND ${CPACK_WIBBLESNORT_STRIP} --strip-unneeded
            --remove-section=.comment --remove-section=.note ${root}/${program}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# What the programs need, in Debian's words: dpkg-shlibdeps reads a
# debian/control of a package build, so it is given an empty one, and its
# warning that the programs lie outside such a build's folders is dropped.
set(scratch ${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps)
file(REMOVE_RECURSE ${scratch})
file(MAKE_DIRECTORY ${scratch}/debian)
file(TOUCH ${scratch}/debian/control)
list(TRANSFORM CPACK_WIBBLESNORT_DEB_PROGRAMS PREPEND ${root}/ OUTPUT_VARIABLE programs)
execute_process(COMMAND dpkg-shlibdeps -O ${programs}
  WORKING_DIRECTORY ${scratch}
  OUTPUT_VARIABLE substitutions OUTPUT_STRIP_TRAILING_WHITESPACE
  ERROR_VARIABLE warnings RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "dpkg-shlibdeps failed: ${warnings}")
endif()
string(REGEX REPLACE "[^\n]*should already be installed in their package's directory\n"
  "" warnings "${warnings}")
if(warnings)
  message(WARNING "${warnings}")
endif()
string(REGEX MATCH "shlibs:Depends=([^\n]*)" depends "${substitutions}")
set(depends ${CMAKE_MATCH_1})

# Modes of their own, so that the umask never reaches the package. md5sums
# lists every file, in order; Installed-Size counts each file in whole KiB
# and each folder as one, as dpkg-gencontrol does.
set(rwxr_xr_x OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
  WORLD_READ WORLD_EXECUTE)
set(rw_r__r__ OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(CHMOD ${root} PERMISSIONS ${rwxr_xr_x})
file(GLOB_RECURSE files LIST_DIRECTORIES true RELATIVE ${root} ${root}/*)
list(SORT files)
set(md5sums "")
set(installed_size 0)
foreach(file ${files})
  if(IS_DIRECTORY ${root}/${file})
    file(CHMOD ${root}/${file} PERMISSIONS ${rwxr_xr_x})
    math(EXPR installed_size "${installed_size} + 1")
  else()
    if(file IN_LIST CPACK_WIBBLESNORT_DEB_PROGRAMS)
      file(CHMOD ${root}/${file} PERMISSIONS ${rwxr_xr_x})
    else()
      file(CHMOD ${root}/${file} PERMISSIONS ${rw_r__r__})
    endif()
    file(MD5 ${root}/${file} md5)
    string(APPEND md5sums "${md5}  ${file}\n")
    file(SIZE ${root}/${file} size)
    math(EXPR installed_size "${installed_size} + (${size} + 1023) / 1024")
  endif()
endforeach()

string(REPLACE "\n" "\n " description "${CPACK_PACKAGE_DESCRIPTION}")
file(MAKE_DIRECTORY ${debian})
file(WRITE ${debian}/control "\
Package: ${CPACK_PACKAGE_NAME}
Version: ${CPACK_PACKAGE_VERSION}
Architecture: ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}
Maintainer: ${CPACK_DEBIAN_PACKAGE_MAINTAINER}
Installed-Size: ${installed_size}
Depends: ${depends}
Section: ${CPACK_DEBIAN_PACKAGE_SECTION}
Priority: ${CPACK_DEBIAN_PACKAGE_PRIORITY}
Description: ${CPACK_PACKAGE_DESCRIPTION_SUMMARY}
 ${description}
")
file(WRITE ${debian}/md5sums "${md5sums}")
file(CHMOD ${debian} PERMISSIONS ${rwxr_xr_x})
file(CHMOD ${debian}/control ${debian}/md5sums PERMISSIONS ${rw_r__r__})

# dpkg-deb only brings later times back to SOURCE_DATE_EPOCH, so a file of
# an old checkout would keep its own: every entry is given that time.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  file(GLOB_RECURSE entries LIST_DIRECTORIES true ${root}/*)
  execute_process(
    COMMAND touch --no-dereference --date=@$ENV{SOURCE_DATE_EPOCH} ${root} ${entries}
    COMMAND_ERROR_IS_FATAL ANY)
endif()

set(deb ${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_WIBBLESNORT_DEB_FILE_NAME})
execute_process(
  COMMAND dpkg-deb --root-owner-group -Zxz --build ${root} ${deb}
  COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_EXTERNAL_BUILT_PACKAGES ${deb})
