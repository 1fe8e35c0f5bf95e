# A game made on an island that exports its save, then a fresh install that opens on that island from it, with
# a quest changed: the save's own records of the mini-games come through the guest's sign-in as they were.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/export.play "wait 1\nexport ${WORK}/made.json\n")
foreach(run "--data-dir;${WORK}/one;--island;2;--edit;/save_delivery/_iLevel=5;${WORK}/export.play"
            "--data-dir;${WORK}/two;--save;${WORK}/made.json;--quest;49:4;${SCRIPT}")
  execute_process(COMMAND ${PLAYTEST} ${run} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${run} failed.")
  endif()
endforeach()
