# A malformed line of a million bytes: the player refuses it (exit code 2,
# nothing on standard output) with one short line on standard error that
# quotes the word's first 40 characters, wherever on the line the word stands.
# A line of ten million bytes is over the limit of a line (1 MiB) and refused
# as such, its start quoted the same way.
string(REPEAT "x" 1000000 word)
string(REPEAT "x" 10000000 huge)
string(REPEAT "x" 40 shown)
string(REPEAT "x" 33 rest) # after the 7 characters of K_Summe
string(REPEAT "x" 27 typed) # after the 13 of "type K_Summe "
set(cases
    "${word}|line 1: unbekannte Aktion '${shown}…'"
    "show K_Summe ${word}|line 1: unbekanntes Feld '${shown}…'"
    "clear K_Summe${word}|line 1: unbekanntes Feld 'K_Summe${rest}…'"
    "date ${word}|line 1: ungültiges Datum '${shown}…'"
    "type K_Summe ${huge}|line 1: Zeile länger als 1048576 Bytes: 'type K_Summe ${typed}…'")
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
