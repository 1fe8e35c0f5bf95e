# One stage of the campaign: the script played from the splash on the install that the stage before left, as
# a player comes back to a game they quit (none for the first chapter, which starts a new one), and the
# stage's save exported when it ends, as the developer's snapshots are.
#
#   PLAYTEST  the runner
#   SCRIPT    the stage's script
#   FROM      the install the stage before left, or empty for a fresh one
#   WORK      a folder of the stage's own: its install in data/, its screenshots, its save in save.json
#   OPTIONS   more options of the runner, parted by "|" (a language, --restarts)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
if(FROM)
  if(NOT EXISTS ${FROM})
    message(FATAL_ERROR "The stage before left no install at ${FROM}.")
  endif()
  file(COPY ${FROM}/ DESTINATION ${WORK}/data)
else()
  file(MAKE_DIRECTORY ${WORK}/data)
endif()
file(WRITE ${WORK}/stage.play "include ${SCRIPT}\nexport ${WORK}/save.json\n")
string(REPLACE "|" ";" options "${OPTIONS}")
execute_process(COMMAND ${PLAYTEST} --scene Scenes/Scene_Splash --data-dir ${WORK}/data ${options} ${WORK}/stage.play
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${SCRIPT} failed.")
endif()
