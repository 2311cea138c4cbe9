# Fails when a program names Qt's print support library among the libraries
# the loader maps at its start (its dynamic section's NEEDED entries), or
# when the print preview module does not (then this check would look at the
# wrong thing).
#   cmake -DREADELF=readelf -DPROGRAMS="a;b" -DMODULE=module.so -P check_needed_libraries.cmake

function(needed file out)
  execute_process(COMMAND ${READELF} -d ${file} RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "readelf -d ${file} failed (${rc}): ${err}")
  endif()
  string(REGEX MATCHALL "\\(NEEDED\\)[^[]*\\[[^]]+\\]" entries "${text}")
  set(names)
  foreach(e IN LISTS entries)
    string(REGEX REPLACE ".*\\[([^]]+)\\]" "\\1" name "${e}")
    list(APPEND names ${name})
  endforeach()
  if(NOT names)
    message(FATAL_ERROR "${file}: no NEEDED entries found in:\n${text}")
  endif()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

needed(${MODULE} module_needs)
if(NOT "${module_needs}" MATCHES "libQt6PrintSupport")
  message(FATAL_ERROR "${MODULE} does not need libQt6PrintSupport: ${module_needs}")
endif()

foreach(program IN LISTS PROGRAMS)
  needed(${program} program_needs)
  if(NOT "${program_needs}" MATCHES "libQt6Widgets")
    message(FATAL_ERROR "${program}: no Qt library among its NEEDED entries: ${program_needs}")
  endif()
  if("${program_needs}" MATCHES "libQt6PrintSupport")
    message(FATAL_ERROR "${program} loads Qt's print support library at start: ${program_needs}")
  endif()
  message(STATUS "${program}: ${program_needs}")
endforeach()
