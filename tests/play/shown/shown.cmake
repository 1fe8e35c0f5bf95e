# Plays a script offscreen, then again in a shown window on a virtual X display through SDL's X11 driver, as a
# player's window is, and fails where a shot of the second run differs from the same shot of the first.
foreach(run offscreen shown)
  file(REMOVE_RECURSE ${WORK}/${run})
  file(MAKE_DIRECTORY ${WORK}/${run})
endforeach()
execute_process(COMMAND ${PLAYTEST} ${SCRIPT} WORKING_DIRECTORY ${WORK}/offscreen RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "The offscreen run failed.")
endif()
execute_process(COMMAND xvfb-run -a -s "-screen 0 720x1280x24"
                        env SDL_VIDEODRIVER=x11 ${PLAYTEST} --shown-window --against ${WORK}/offscreen ${SCRIPT}
                WORKING_DIRECTORY ${WORK}/shown RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "The run in a shown window failed, or drew other pictures: see ${WORK}/shown")
endif()
