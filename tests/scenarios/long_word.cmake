# A malformed line of ten million bytes: the player refuses it (exit code 2,
# nothing on standard output) with one short line on standard error that
# quotes the word's first 40 characters, wherever on the line the word stands.
string(REPEAT "x" 10000000 word)
string(REPEAT "x" 40 shown)
string(REPEAT "x" 33 rest) # after the 7 characters of K_Summe
set(cases
    "${word}|line 1: unknown action '${shown}…'"
    "show K_Summe ${word}|line 1: unknown field '${shown}…'"
    "clear K_Summe${word}|line 1: unknown field 'K_Summe${rest}…'"
    "date ${word}|line 1: bad date '${shown}…'")
set(file "${WORK_DIR}/long_word.scn")
foreach(case IN LISTS cases)
  string(FIND "${case}" "|" bar REVERSE)
  string(SUBSTRING "${case}" 0 ${bar} line)
  math(EXPR from "${bar} + 1")
  string(SUBSTRING "${case}" ${from} -1 want)
  file(WRITE "${file}" "${line}\n")
  execute_process(COMMAND "${REPLAY}" "${file}" OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
  string(LENGTH "${err}" length)
  if(NOT code EQUAL 2 OR NOT out STREQUAL "" OR NOT err STREQUAL "${want}\n")
    string(SUBSTRING "${err}" 0 200 start)
    message(FATAL_ERROR "exit ${code}, ${length} bytes on stderr, starting with\n${start}\nexpected\n${want}")
  endif()
endforeach()
file(REMOVE "${file}")
