# Cross-builds for one of Debian's architectures, named as Debian names it
# (arm64, armhf, s390x...) in WIBBLESNORT_DEBIAN_ARCH, which its preset
# sets: Debian's cross compilers for its GNU triplet, the tree of that
# triplet's headers and libraries, and qemu-user to run what is built. qemu
# is handed the tree itself, so no binfmt_misc is needed.
set(CMAKE_SYSTEM_NAME Linux)
# CMake reads this file again for each check it compiles.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES WIBBLESNORT_DEBIAN_ARCH)
if(NOT WIBBLESNORT_DEBIAN_ARCH)
  message(FATAL_ERROR "Name the Debian architecture to build for: "
    "-DWIBBLESNORT_DEBIAN_ARCH=arm64, for one")
endif()

find_program(DPKG_ARCHITECTURE dpkg-architecture REQUIRED
  DOC "Names a Debian architecture's triplet (Debian: dpkg-dev)")
foreach(field GNU_TYPE GNU_CPU)
  execute_process(
    COMMAND ${DPKG_ARCHITECTURE} -a ${WIBBLESNORT_DEBIAN_ARCH} -qDEB_HOST_${field}
    OUTPUT_VARIABLE ${field} OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
set(CMAKE_SYSTEM_PROCESSOR ${GNU_CPU})
set(CMAKE_C_COMPILER ${GNU_TYPE}-gcc)
set(CMAKE_CXX_COMPILER ${GNU_TYPE}-g++)

# Headers and libraries come from the triplet's tree only; programs from the
# host.
set(cross_tree /usr/${GNU_TYPE})
set(CMAKE_FIND_ROOT_PATH ${cross_tree})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# qemu-user runs the cross-built tests; without it they cannot run here.
# Its names for the processors are GNU's, but for two. The library path
# keeps the tree's own libraries ahead of the copies Debian's multiarch
# packages put in the host's ld.so.cache: the tree's ld.so and a libc from
# another build crash.
string(REGEX REPLACE "^i.86$" i386 qemu_cpu ${GNU_CPU})
string(REPLACE powerpc64le ppc64le qemu_cpu ${qemu_cpu})
find_program(QEMU qemu-${qemu_cpu})
if(QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR
    ${QEMU} -L ${cross_tree} -E LD_LIBRARY_PATH=${cross_tree}/lib)
endif()
