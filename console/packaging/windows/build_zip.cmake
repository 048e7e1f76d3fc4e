# Makes the Windows players' zip from the files CPack has staged, in the
# order CPACK_WIBBLESNORT_ZIP_FILES lists them: CPack's own zip takes them
# in the order the folder happens to list them, which differs from one file
# system to another. Entry times come from SOURCE_DATE_EPOCH, as in CPack's
# own archives, and the modes from the install rules. CPack runs this script
# as its External generator; the CPACK_ variables come from packaging.cmake.
set(zip ${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.zip)
file(REMOVE ${zip})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip --
          ${CPACK_WIBBLESNORT_ZIP_FILES}
  WORKING_DIRECTORY ${CPACK_TEMPORARY_DIRECTORY}
  COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_EXTERNAL_BUILT_PACKAGES ${zip})
