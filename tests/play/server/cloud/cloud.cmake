# A first game, then a start on which the server's copy of the account's save has lost its game (the entry
# stays, with its version, so the login still names it and the download finds nothing), with or without the
# profile's saved game to fall back on.
#
#   FIRST, FIRST_ARGS  the first game's script and options, the options parted by "|"
#   SECOND, SECOND_ARGS  the script of the start that falls back, and its options as above (from the
#                      splash unless they say otherwise)
#   CLOUD              the profile holds a saved game: the first game, as its files are, under another name
#   KEEP_RECORD        only the game's files are lost, not the device's record (else all, as a reinstall)
#   NEW_GUEST          the device's guest is no longer the profile's account, and starts one of its own
#   KILL               the start that falls back is first killed just before the KILLth file of its
#                      install is in place, and then comes back
#   LANG               the language of both runs
#   SIGNED_OUT         the profile is signed out once SECOND is over
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
set(data ${WORK}/data)
set(language)
if(LANG)
  set(language --lang ${LANG})
endif()
if(NOT SECOND_ARGS)
  set(SECOND_ARGS --scene|Scenes/Scene_Splash)
endif()
string(REPLACE "|" ";" FIRST_ARGS "${FIRST_ARGS}")
string(REPLACE "|" ";" SECOND_ARGS "${SECOND_ARGS}")
find_program(SQLITE3 sqlite3 REQUIRED)

execute_process(COMMAND ${PLAYTEST} ${FIRST_ARGS} ${language} --data-dir ${data} ${FIRST}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${FIRST} failed.")
endif()

# The profile, signed in: the one the first game was linked to, or one of its own.
file(READ ${data}/settings.json settings)
string(JSON profile ERROR_VARIABLE none GET "${settings}" ProfileId)
if(none)
  set(profile pcloud0123456789abcdef)
  string(JSON settings SET "${settings}" ProfileId "\"${profile}\"")
endif()
string(JSON settings SET "${settings}" ProfileSignedIn 1)
file(WRITE ${data}/settings.json "${settings}")

set(game_files save0 save_maingame_data save_delivery save_juice save_monkey save_poun save_sphinx save_cash_data)
if(CLOUD)
  # The saved game is the combined save of the first game's files, with what only it holds: another name,
  # another franchise, and a juice level that a new game does not have.
  set(cloud "{}")
  foreach(name IN LISTS game_files)
    file(READ ${data}/${name}.sav text)
    string(JSON cloud SET "${cloud}" ${name} "${text}")
  endforeach()
  string(JSON cloud SET "${cloud}" save0 _UserInfoData _strUserName "\"Cloud Mina\"")
  string(JSON cloud SET "${cloud}" save0 _UserInfoData _strFranchiseName "\"Cloud Cups\"")
  string(JSON cloud SET "${cloud}" save_juice _iLevel 4)
  file(WRITE ${data}/profiles/${profile}/game_save_data "${cloud}")
endif()

foreach(name IN LISTS game_files)
  file(REMOVE ${data}/${name}.sav)
endforeach()
if(NOT KEEP_RECORD)
  file(REMOVE ${data}/save_app_data.sav)
endif()
file(REMOVE_RECURSE ${data}/backup)

set(sql "UPDATE saves SET data = '';")
if(NEW_GUEST)
  string(APPEND sql "DELETE FROM identities WHERE platform_type = '1';")
endif()
execute_process(COMMAND ${SQLITE3} ${data}/server/squeeze-server.db "${sql}" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "The server's database could not be changed.")
endif()

if(KILL)
  execute_process(COMMAND ${PLAYTEST} ${SECOND_ARGS} ${language} --data-dir ${data}
                          --kill-at-rename ${KILL} ${SECOND}
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE killed)
  if(NOT killed EQUAL 9)
    message(FATAL_ERROR "${SECOND} was not killed during the install (${killed}).")
  endif()
  # Killed halfway: every new file was written beside its place, and the last is not in it yet.
  if(NOT EXISTS ${data}/save_cash_data.sav.tmp)
    message(FATAL_ERROR "The install was not under way when it was killed.")
  endif()
endif()

execute_process(COMMAND ${PLAYTEST} ${SECOND_ARGS} ${language} --data-dir ${data} ${SECOND}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${SECOND} failed.")
endif()

if(SIGNED_OUT)
  file(READ ${data}/settings.json settings)
  string(JSON signed_in GET "${settings}" ProfileSignedIn)
  if(NOT signed_in EQUAL 0)
    message(FATAL_ERROR "The profile is still signed in.")
  endif()
endif()
