# Plays a scenario that writes plan.pdf and reads the PDF back with poppler's
# tools: every page names the plan's title and the day of printing and
# counts itself as "Seite N von M", M being the PDF's own page count.
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")
execute_process(COMMAND "${REPLAY}" "${SCENARIO}" WORKING_DIRECTORY "${WORKDIR}" RESULT_VARIABLE code
                OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT EXISTS "${WORKDIR}/plan.pdf")
  message(FATAL_ERROR "exit ${code}, no PDF\n${err}")
endif()
execute_process(COMMAND "${PDFINFO}" plan.pdf WORKING_DIRECTORY "${WORKDIR}" OUTPUT_VARIABLE info)
string(REGEX MATCH "Pages: +([0-9]+)" _ "${info}")
set(pages "${CMAKE_MATCH_1}")
if(NOT pages GREATER 2)
  message(FATAL_ERROR "expected a plan of several pages, got '${pages}'\n${info}")
endif()
foreach(n RANGE 1 ${pages})
  execute_process(COMMAND "${PDFTOTEXT}" -layout -f ${n} -l ${n} plan.pdf - WORKING_DIRECTORY "${WORKDIR}"
                  OUTPUT_VARIABLE text)
  foreach(want "${TITLE}" "${DAY}" "Seite ${n} von ${pages}")
    string(FIND "${text}" "${want}" at)
    if(at LESS 0)
      message(FATAL_ERROR "page ${n} of ${pages} lacks '${want}'\n${text}")
    endif()
  endforeach()
endforeach()
