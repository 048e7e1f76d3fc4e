# Cross-builds for 32-bit ARM with software floating point, Debian's armel.
set(CMAKE_SYSTEM_PROCESSOR armv5tel)
set(cross_triplet arm-linux-gnueabi)
set(cross_qemu qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
