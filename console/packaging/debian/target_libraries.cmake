# dpkg-shlibdeps works out Depends from the symbols files of the packages
# whose libraries the program links: for another machine, its own libc6,
# libstdc++6 and libgcc-s1. Those cannot always be installed beside the
# host's (a multiarch library must be the same version on every
# architecture, and Debian 12's updates reach some architectures later or
# never), so their packages are fetched and unpacked in the build folder
# instead, and dpkg-shlibdeps finds each library there beside its package's
# symbols.

# target_library_folders(ARCHITECTURE FOLDER OUT)
# Fetches and unpacks the three packages for Debian's ARCHITECTURE into
# FOLDER, unless they are there already, and appends to OUT the folders
# that hold their libraries.
function(target_library_folders architecture folder out)
  set(folders ${${out}})
  set(multiarch ${CMAKE_LIBRARY_ARCHITECTURE})
  foreach(library libc6 libstdc++6 libgcc-s1)
    set(tree ${folder}/${library})
    if(NOT EXISTS ${tree}/DEBIAN/symbols)
      file(REMOVE_RECURSE ${tree})
      file(MAKE_DIRECTORY ${folder})
      # apt downloads as the user who runs it: root's apt would switch to a
      # user of its own, which it cannot inside a user namespace (such as
      # reprotest's, or a container's).
      execute_process(
        COMMAND apt-get -o APT::Sandbox::User=root
                download ${library}:${architecture}
        WORKING_DIRECTORY ${folder}
        OUTPUT_QUIET ERROR_QUIET)
      file(GLOB deb ${folder}/${library}_*_${architecture}.deb)
      if(deb)
        execute_process(COMMAND dpkg-deb --raw-extract ${deb} ${tree})
      else()
        message(WARNING "No ${library}:${architecture} from apt-get "
          "download, so the package cannot be made: apt needs "
          "dpkg --add-architecture ${architecture} and apt-get update")
      endif()
    endif()
    list(APPEND folders
      ${tree}/lib ${tree}/lib/${multiarch} ${tree}/usr/lib/${multiarch})
  endforeach()
  set(${out} ${folders} PARENT_SCOPE)
endfunction()
