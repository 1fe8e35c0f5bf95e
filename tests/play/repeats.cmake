# Plays a script twice with one seed, and fails unless both runs drew the same picture. The options are those
# of the script's first line, "# playtest: OPTIONS".
file(STRINGS ${SCRIPT} header LIMIT_COUNT 1)
string(REGEX REPLACE "^# playtest: ?" "" options "${header}")
separate_arguments(options)
foreach(run first second)
  file(REMOVE_RECURSE ${WORK}/${run})
  file(MAKE_DIRECTORY ${WORK}/${run})
  execute_process(COMMAND ${PLAYTEST} --seed 7 ${options} ${SCRIPT} WORKING_DIRECTORY ${WORK}/${run} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "The ${run} run failed.")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/first/${PICTURE} ${WORK}/second/${PICTURE}
                RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "Two runs with one seed drew different pictures: ${WORK}/first/${PICTURE} and ${WORK}/second/${PICTURE}")
endif()
