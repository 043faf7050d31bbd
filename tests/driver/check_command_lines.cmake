# The command lines of the test tools: zorv-script refuses a seed that is no number
# and leaves no game folder behind when its script cannot be opened; zorv-soak --help
# prints its usage instead of running a soak.
#   cmake -DDRIVER=... -DSOAK=... -DWORK=folder -P check_command_lines.cmake
set(failures "")
function(expect what status_wanted pattern)
  if(NOT status EQUAL ${status_wanted})
    set(failures "${failures}\n${what}: exit status ${status}, wanted ${status_wanted}" PARENT_SCOPE)
  elseif(NOT "${output}" MATCHES "${pattern}")
    set(failures "${failures}\n${what}: output does not match '${pattern}':\n${output}" PARENT_SCOPE)
  endif()
endfunction()

foreach(seed abc -1 4294967296 12x)
  execute_process(COMMAND ${DRIVER} --seed ${seed} OUTPUT_VARIABLE output ERROR_VARIABLE output
    RESULT_VARIABLE status INPUT_FILE /dev/null TIMEOUT 30)
  expect("zorv-script --seed ${seed}" 1 "--seed takes a number")
endforeach()

# A private temporary folder, to see what the driver leaves in it.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${WORK} ${DRIVER} --seed 1 ${WORK}-no-such-script.zs
  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status TIMEOUT 30)
expect("zorv-script on a missing script" 1 "cannot open")
file(GLOB left ${WORK}/*)
if(left)
  set(failures "${failures}\nzorv-script on a missing script left ${left}")
endif()
file(REMOVE_RECURSE ${WORK})

execute_process(COMMAND ${SOAK} --help OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status
  TIMEOUT 30)
expect("zorv-soak --help" 0 "^usage: zorv-soak")
execute_process(COMMAND ${SOAK} --inputs lots OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status
  TIMEOUT 30)
expect("zorv-soak --inputs lots" 1 "^usage: zorv-soak")

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
