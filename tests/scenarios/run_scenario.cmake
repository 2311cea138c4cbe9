# Plays one scenario and compares what it prints with the expectation.
string(REGEX REPLACE "\\.scn$" "" base "${SCENARIO}")
# EMULATOR (qemu for a cross build) runs the player when given.
execute_process(COMMAND ${EMULATOR} "${REPLAY}" "${SCENARIO}"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
if(EXISTS "${base}.err")
  file(READ "${base}.err" want_err)
  if(NOT code EQUAL 2 OR NOT out STREQUAL "" OR NOT err STREQUAL want_err)
    message(FATAL_ERROR "exit ${code}\n--- stdout\n${out}--- stderr\n${err}--- expected stderr\n${want_err}")
  endif()
else()
  file(READ "${base}.out" want)
  if(NOT code EQUAL 0 OR NOT out STREQUAL want)
    message(FATAL_ERROR "exit ${code}\n--- stderr\n${err}--- got\n${out}--- expected\n${want}")
  endif()
endif()
