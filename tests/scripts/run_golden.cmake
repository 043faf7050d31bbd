# Plays one script with the driver and compares its output with the expected file.
# With the environment variable ZORV_UPDATE_GOLDEN=1 a differing output is written to
# the expected file instead (the test then passes): review the diff before committing.
#   ZORV_UPDATE_GOLDEN=1 ctest --test-dir build -R '^script\.'
execute_process(COMMAND ${DRIVER} --seed 1 ${SCRIPT}
  OUTPUT_VARIABLE actual ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "driver exited ${status}: ${errors}\n${actual}")
endif()
if(EXISTS ${EXPECTED})
  file(READ ${EXPECTED} expected)
else()
  set(expected "")
endif()
if(NOT actual STREQUAL expected)
  if("$ENV{ZORV_UPDATE_GOLDEN}" STREQUAL "1")
    file(WRITE ${EXPECTED} "${actual}")
    message("updated ${EXPECTED}")
    return()
  endif()
  get_filename_component(name ${SCRIPT} NAME_WE)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}.actual "${actual}")
  message(FATAL_ERROR "output differs from ${EXPECTED}; actual output:\n${actual}")
endif()
