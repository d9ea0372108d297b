# Plays the same seed twice with the autoplay pilot: both runs must succeed, write the same report
# byte for byte, and the report must pass the checker. With ONCE set, one run and the checker.
# Variables: FOOTBALL, CHECKER, SEED, MATCHES, OUT (a path prefix in the build tree), ONCE.
set(runs first second)
if(ONCE)
  set(runs first)
endif()
foreach(run ${runs})
  set(report ${OUT}-${run}.json)
  file(REMOVE ${report})
  execute_process(COMMAND ${FOOTBALL} --headless --autoplay --seed ${SEED} --matches ${MATCHES}
                          --report ${report} --data-dir ${OUT}-${run}-data
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "seed ${SEED}, ${run} run: football exited with ${rc}\n${err}")
  endif()
endforeach()
if(NOT ONCE)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}-first.json ${OUT}-second.json
                  RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "seed ${SEED}: the two runs wrote different reports "
                        "(${OUT}-first.json, ${OUT}-second.json)")
  endif()
endif()
execute_process(COMMAND ${CHECKER} ${OUT}-first.json ${SEED} ${MATCHES}
                RESULT_VARIABLE bad ERROR_VARIABLE problems)
if(NOT bad EQUAL 0)
  message(FATAL_ERROR "seed ${SEED}: the report is not sound\n${problems}")
endif()
