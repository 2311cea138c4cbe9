# Runs PROGRAM with ARGS (a list joined with "|") and checks its exit code,
# that standard output matches OUT and standard error matches ERR (regular
# expressions; an empty one means the stream must be empty). UNSET names
# environment variables to remove, SETENV "NAME=value" ones to set.
string(REPLACE "|" ";" args "${ARGS}")
set(env_args)
foreach(name IN LISTS UNSET)
  list(APPEND env_args --unset=${name})
endforeach()
foreach(pair IN LISTS SETENV)
  list(APPEND env_args ${pair})
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env_args} ${PROGRAM} ${args}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
if(NOT code STREQUAL "${CODE}")
  message(FATAL_ERROR "exit code ${code}, expected ${CODE}\nstdout:\n${out}\nstderr:\n${err}")
endif()
foreach(stream out err)
  string(TOUPPER ${stream} key)
  if("${${key}}" STREQUAL "")
    if(NOT "${${stream}}" STREQUAL "")
      message(FATAL_ERROR "std${stream} should be empty, is:\n${${stream}}")
    endif()
  elseif(NOT "${${stream}}" MATCHES "${${key}}")
    message(FATAL_ERROR "std${stream} does not match '${${key}}':\n${${stream}}")
  endif()
endforeach()
