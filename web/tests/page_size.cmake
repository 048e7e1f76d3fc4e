# Fails when the page, as gzip -9 packs it into PACKED, is over LIMIT bytes:
# the one file a player downloads stays small.
#   cmake -DGZIP=gzip -DPAGE=a.html -DPACKED=a.html.gz -DLIMIT=81920 -P page_size.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${GZIP} -9 -c ${PAGE}
  OUTPUT_FILE ${PACKED} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${GZIP} could not pack ${PAGE}: ${failed}")
endif()
file(SIZE ${PAGE} raw)
file(SIZE ${PACKED} packed)
message(STATUS "${PAGE}: ${raw} bytes, ${packed} gzipped (at most ${LIMIT})")
if(packed GREATER LIMIT)
  message(FATAL_ERROR "The page is ${packed} bytes gzipped, over ${LIMIT}")
endif()
