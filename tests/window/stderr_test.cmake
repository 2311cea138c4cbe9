# Plays every scenario through pennaventa-replay, each in a fresh folder,
# with a private runtime directory as a desktop session has one, and fails
# for any line on standard error that the player's documentation does not
# name: only a refused scenario (one with a *.err file) may print, and then
# exactly its message. Qt's own warnings (a popup the offscreen platform
# cannot raise, a negative size) count as stray.
file(GLOB_RECURSE scenarios "${SCENARIOS}/*.scn")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/runtime")
file(CHMOD "${WORK}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{XDG_RUNTIME_DIR} "${WORK}/runtime")
set(stray "")
foreach(scn IN LISTS scenarios)
  file(RELATIVE_PATH rel "${SCENARIOS}" "${scn}")
  string(REGEX REPLACE "\\.scn$" "" base "${scn}")
  set(dir "${WORK}/play/${rel}")
  file(MAKE_DIRECTORY "${dir}")
  execute_process(COMMAND "${REPLAY}" "${scn}" WORKING_DIRECTORY "${dir}" OUTPUT_QUIET ERROR_VARIABLE err)
  set(want "")
  if(EXISTS "${base}.err")
    file(READ "${base}.err" want)
  endif()
  if(NOT err STREQUAL want)
    string(APPEND stray "--- ${rel}\n${err}")
  endif()
endforeach()
list(LENGTH scenarios played)
if(played LESS 50)
  message(FATAL_ERROR "only ${played} scenarios found in ${SCENARIOS}")
endif()
if(NOT stray STREQUAL "")
  message(FATAL_ERROR "stray lines on standard error:\n${stray}")
endif()
