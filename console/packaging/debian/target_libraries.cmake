# dpkg-shlibdeps works out Depends from the symbols files of the packages
# whose libraries the program links: for another machine, its own libc6,
# libstdc++6 and libgcc-s1. Those cannot always be installed beside the
# host's (a multiarch library must be the same version on every
# architecture, and Debian 12's updates reach some architectures later or
# never), so the tools step fetches their packages and unpacks them, one
# folder each, in WIBBLESNORT_TARGET_LIBRARIES/ARCHITECTURE; configuring
# only reads them there.
set(WIBBLESNORT_TARGET_LIBRARIES /var/cache/wibblesnort/target-libraries
  CACHE PATH "Where each architecture's libc6, libstdc++6 and libgcc-s1 are unpacked")

# target_library_folders(ARCHITECTURE OUT)
# Appends to OUT the folders that hold the libraries of the three packages
# for Debian's ARCHITECTURE, and stops configuring if one is missing.
function(target_library_folders architecture out)
  set(folders ${${out}})
  set(multiarch ${CMAKE_LIBRARY_ARCHITECTURE})
  foreach(library libc6 libstdc++6 libgcc-s1)
    set(tree ${WIBBLESNORT_TARGET_LIBRARIES}/${architecture}/${library})
    if(NOT EXISTS ${tree}/DEBIAN/symbols)
      message(FATAL_ERROR "No ${library}:${architecture} in ${tree}, from "
        "which the package's Depends are worked out: run "
        ".ci/architectures --tools-only ${architecture} (as root) first, or "
        "point WIBBLESNORT_TARGET_LIBRARIES at the folder where they are")
    endif()
    list(APPEND folders
      ${tree}/lib ${tree}/lib/${multiarch} ${tree}/usr/lib/${multiarch})
  endforeach()
  set(${out} ${folders} PARENT_SCOPE)
endfunction()
