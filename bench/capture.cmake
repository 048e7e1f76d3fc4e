# Plays one scripted game and writes what it printed as a string literal,
# for the floor program to print.
#   cmake -DGAME=... -DANSWERS=... -DOUTPUT=... -P capture.cmake
execute_process(COMMAND "${GAME}" INPUT_FILE "${ANSWERS}"
  OUTPUT_VARIABLE transcript RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the game exited with ${status}")
endif()
if(transcript MATCHES "\\)floor\"")
  message(FATAL_ERROR "the transcript holds the literal's delimiter")
endif()
file(WRITE "${OUTPUT}" "R\"floor(${transcript})floor\"\n")
