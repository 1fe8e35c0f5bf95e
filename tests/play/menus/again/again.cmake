# A guest's game linked to the profile, then the game's files lost as in a reinstall (the settings, and with
# them the profile, stay), then a start that finds the profile's game.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
execute_process(COMMAND ${PLAYTEST} --island 0 --data-dir ${WORK}/data ${FIRST}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${FIRST} failed.")
endif()
file(GLOB saves ${WORK}/data/*.sav)
file(REMOVE ${saves})
file(REMOVE_RECURSE ${WORK}/data/backup)
execute_process(COMMAND ${PLAYTEST} --scene Scenes/Scene_Splash --data-dir ${WORK}/data ${SECOND}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${SECOND} failed.")
endif()
