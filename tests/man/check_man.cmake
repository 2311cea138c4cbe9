# Each scenario word of the table of actions (a row `X(Kind, "word", ...)`;
# the rows without a word are no part of the language) must open an entry
# of pennaventa-replay(1): a line `.B word` or `.BI word ...` right after
# `.TP`, with roff's `\-` for a hyphen.
file(READ "${ACTIONS}" table)
string(REGEX MATCHALL "X\\([A-Za-z]+, \"[a-z-]+\"" rows "${table}")
if(NOT rows)
  message(FATAL_ERROR "no actions found in ${ACTIONS}: has the table changed its shape?")
endif()
file(READ "${MAN_DIR}/pennaventa-replay.1" replay_page)
# An entry is the tagged paragraph's tag: the line after `.TP` (a mention
# elsewhere, say under EXIT-STATUS, is no entry).
string(REGEX MATCHALL "\n\\.TP\n\\.BI? [^\n]*" entries "${replay_page}")
string(REPLACE "\n.TP\n" "" entries "${entries}")
set(missing)
foreach(row IN LISTS rows)
  string(REGEX MATCH "\"([a-z-]+)\"" word "${row}")
  set(word "${CMAKE_MATCH_1}")
  string(REPLACE "-" "\\\\-" roff "${word}")
  set(found FALSE)
  foreach(entry IN LISTS entries)
    if(entry MATCHES "^\\.BI? \"?${roff}(\"| |$)")
      set(found TRUE)
      break()
    endif()
  endforeach()
  if(NOT found)
    list(APPEND missing "${word}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "pennaventa-replay.1 has no entry for the actions: ${missing}")
endif()

# pennaventa(1): the plan window's key, the plans, their export and PDF.
file(READ "${MAN_DIR}/pennaventa.1" page)
foreach(needed "F9" "Tilgungsplan" "Sparplan" "Zahlungsplan" "CSV" "PDF" "Drucken" "Kontextmen")
  string(FIND "${page}" "${needed}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "pennaventa.1 does not mention \"${needed}\"")
  endif()
endforeach()
