# A first start, then a second start on the same install.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
foreach(script ${FIRST} ${SECOND})
  execute_process(COMMAND ${PLAYTEST} --scene Scenes/Scene_Splash --data-dir ${WORK}/data ${script}
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${script} failed.")
  endif()
endforeach()
