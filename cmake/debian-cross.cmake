# What every Linux cross-build shares: Debian's cross compilers for the GNU
# triplet the including file names in cross_triplet, the tree of that
# triplet's headers and libraries, and qemu-user (cross_qemu) to run what is
# built. qemu is handed the tree itself, so no binfmt_misc is needed.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${cross_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${cross_triplet}-g++)

# Headers and libraries come from the triplet's tree only; programs from the
# host.
set(cross_tree /usr/${cross_triplet})
set(CMAKE_FIND_ROOT_PATH ${cross_tree})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# qemu-user runs the cross-built tests; without it they cannot run here. The
# library path keeps the tree's own libraries ahead of the copies Debian's
# multiarch packages put in the host's ld.so.cache: the tree's ld.so and a
# libc from another build crash.
find_program(QEMU ${cross_qemu})
if(QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR
    ${QEMU} -L ${cross_tree} -E LD_LIBRARY_PATH=${cross_tree}/lib)
endif()
