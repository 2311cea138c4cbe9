# Plays SCENARIO in WORKDIR, which must write plan.pdf, and sets `pages` to
# the PDF's page count (poppler's pdfinfo).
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
