# Every C++ file of the repository as clang-format 14 writes it with the
# repository's .clang-format: a file that is not fails the test with the
# places clang-format would change. Other versions format differently, so
# this check wants version 14.
#   cmake -DCLANG_FORMAT=<clang-format-14> -DSOURCE_DIR=<repository> -P check_format.cmake
execute_process(COMMAND ${CLANG_FORMAT} --version OUTPUT_VARIABLE version)
if(NOT version MATCHES "version 14\\.")
  message(FATAL_ERROR "the format check needs clang-format 14, found: ${version}")
endif()
set(files)
foreach(folder IN ITEMS src tools tests fuzz bench)
  file(GLOB_RECURSE found ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
  list(APPEND files ${found})
endforeach()
list(LENGTH files count)
if(count LESS 100)
  message(FATAL_ERROR "only ${count} source files found below ${SOURCE_DIR}")
endif()
list(SORT files)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror --style=file ${files} WORKING_DIRECTORY ${SOURCE_DIR}
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "not in the repository's format (clang-format -i fixes it):\n${errors}")
endif()
message(STATUS "${count} files in the repository's format")
