# Plays the same seed in two separate processes: both must print exactly the
# same (a difference means state that depends on addresses or on memory
# never written).
foreach(run 1 2)
  execute_process(COMMAND ${MONKEY} --seed 4711 --actions 20000 OUTPUT_VARIABLE out${run} RESULT_VARIABLE rc${run})
  if(NOT rc${run} EQUAL 0)
    message(FATAL_ERROR "run ${run} failed (${rc${run}}):\n${out${run}}")
  endif()
endforeach()
if(NOT out1 STREQUAL out2)
  message(FATAL_ERROR "two runs of the same seed differ:\n${out1}\n---\n${out2}")
endif()
message(STATUS "${out1}")
