# Plays one scenario and compares what it prints with the expectation, and
# each file it exports (`export`, `vergleich`) with the file of that name
# beside the scenario.
string(REGEX REPLACE "\\.scn$" "" base "${SCENARIO}")
get_filename_component(folder "${SCENARIO}" DIRECTORY)
# A fresh folder of its own to play in: exported files land there.
if(NOT WORKDIR)
  message(FATAL_ERROR "WORKDIR not given")
endif()
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")
# EMULATOR (qemu for a cross build) runs the player when given.
execute_process(COMMAND ${EMULATOR} "${REPLAY}" "${SCENARIO}" WORKING_DIRECTORY "${WORKDIR}"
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
  # `export`, `export-jahre`, every other export-… action, and `vergleich`.
  file(STRINGS "${SCENARIO}" exports REGEX "^(export[a-z-]*|vergleich) ")
  foreach(line IN LISTS exports)
    string(REGEX REPLACE "^(export[a-z-]*|vergleich) " "" name "${line}")
    if(NOT EXISTS "${WORKDIR}/${name}")
      message(FATAL_ERROR "export ${name}: no file written\n--- stderr\n${err}")
    endif()
    file(READ "${WORKDIR}/${name}" got_file)
    file(READ "${folder}/${name}" want_file)
    if(NOT got_file STREQUAL want_file)
      message(FATAL_ERROR "export ${name} differs\n--- got\n${got_file}--- expected\n${want_file}")
    endif()
  endforeach()
endif()
