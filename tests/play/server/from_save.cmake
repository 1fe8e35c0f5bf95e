# A first start that exports its save, then a fresh install that starts from it.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/export.play "include ${FIRST}\nexport ${WORK}/made.json\n")
foreach(run "--data-dir;${WORK}/one;${WORK}/export.play" "--data-dir;${WORK}/two;--save;${WORK}/made.json;${SCRIPT}")
  execute_process(COMMAND ${PLAYTEST} --scene Scenes/Scene_Splash ${run} WORKING_DIRECTORY ${WORK}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${run} failed.")
  endif()
endforeach()
