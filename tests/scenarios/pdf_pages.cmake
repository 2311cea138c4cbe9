# Plays a scenario that writes plan.pdf and reads the PDF back with poppler's
# tools: every page names the plan's title and the day of printing and
# counts itself as "Seite N von M", M being the PDF's own page count.
include(${CMAKE_CURRENT_LIST_DIR}/pdf_play.cmake)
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
