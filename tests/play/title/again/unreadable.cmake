# An install whose game save was cut short, with its account beside it.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
file(WRITE ${WORK}/data/save_app_data.sav "{}")
file(WRITE ${WORK}/data/save0.sav "{\"_iGold\": ")
execute_process(COMMAND ${PLAYTEST} --scene Scenes/Scene_Splash --data-dir ${WORK}/data ${SCRIPT}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${SCRIPT} failed.")
endif()
