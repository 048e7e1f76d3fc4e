# Cross-builds for 32-bit little-endian MIPS, Debian's mipsel.
set(CMAKE_SYSTEM_PROCESSOR mips)
set(cross_triplet mipsel-linux-gnu)
set(cross_qemu qemu-mipsel)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
