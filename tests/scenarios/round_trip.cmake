# Saves the calculation at the end of a scenario and opens it in a fresh
# player: what the user sees afterwards (every field, every model value, the
# key figures of each page, the comparison's file) must be the same as in
# the player that saved it, and stay the same when both go on to the other
# pages. Only the two values of the last key (Fehlercode, Eingabetext) may
# differ: opening a file presses no key.
#   cmake -DREPLAY=<player> -DSCENARIO=<file.scn> -DWORKDIR=<dir> -P round_trip.cmake
string(REGEX REPLACE "\\.scn$" "" base "${SCENARIO}")
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")

set(probe "show\nmodel\nkennzahlen\nvergleich VERGLEICH\nvergleich-urteil\n")
foreach(page Kredit Sparen Rente)
  string(APPEND probe "page ${page}\nkennzahlen\nshow\nmodel\n")
endforeach()

file(READ "${SCENARIO}" scenario)
string(REGEX MATCH "(^|\n)date [^\n]*" date "${scenario}")
string(STRIP "${date}" date)
string(REPLACE "VERGLEICH" "vorher.csv" probe_before "${probe}")
string(REPLACE "VERGLEICH" "nachher.csv" probe_after "${probe}")
file(WRITE "${WORKDIR}/speichern.scn" "${scenario}\nspeichern Rechnung.pennaventa\n${probe_before}")
file(WRITE "${WORKDIR}/oeffnen.scn" "${date}\noeffnen Rechnung.pennaventa\n${probe_after}")

execute_process(COMMAND "${REPLAY}" speichern.scn WORKING_DIRECTORY "${WORKDIR}"
                OUTPUT_VARIABLE saved ERROR_VARIABLE saved_err RESULT_VARIABLE code)
file(READ "${base}.out" want)
string(LENGTH "${want}" n)
string(SUBSTRING "${saved}" 0 ${n} head)
if(NOT head STREQUAL want)
  message(FATAL_ERROR "the scenario printed something else before saving\n--- got\n${saved}${saved_err}")
endif()
string(SUBSTRING "${saved}" ${n} -1 before)
if(NOT EXISTS "${WORKDIR}/Rechnung.pennaventa")
  message(FATAL_ERROR "nothing saved\n${before}${saved_err}")
endif()

execute_process(COMMAND "${REPLAY}" oeffnen.scn WORKING_DIRECTORY "${WORKDIR}"
                OUTPUT_VARIABLE after ERROR_VARIABLE opened_err RESULT_VARIABLE code)
foreach(v before after)
  string(REGEX REPLACE "(^|\n)(Fehlercode|Eingabetext)=[^\n]*" "\\1" ${v} "${${v}}")
endforeach()
if(NOT after STREQUAL before)
  file(READ "${WORKDIR}/Rechnung.pennaventa" saved_file)
  message(FATAL_ERROR "opened, it shows something else\n--- saved\n${before}--- opened\n${after}${opened_err}"
                      "--- file\n${saved_file}")
endif()
foreach(csv vorher nachher)
  set(${csv}_csv "")
  if(EXISTS "${WORKDIR}/${csv}.csv")
    file(READ "${WORKDIR}/${csv}.csv" ${csv}_csv)
  endif()
endforeach()
if(NOT vorher_csv STREQUAL nachher_csv)
  message(FATAL_ERROR "the comparison differs\n--- saved\n${vorher_csv}--- opened\n${nachher_csv}")
endif()
