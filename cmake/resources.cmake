# The `resources` target: content/ compiled into the folder beside the programs.

set(resources ${CMAKE_BINARY_DIR}/resources)
if(SQUEEZE_RESOURCES)
  file(CREATE_LINK ${SQUEEZE_RESOURCES} ${resources} SYMBOLIC)
  add_custom_target(resources)
  return()
endif()

file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
# The list is a dependency too, so that deleting a file counts as a change.
file(CONFIGURE OUTPUT content_files.txt CONTENT "${content_files}")
add_custom_command(OUTPUT ${resources}/.stamp
  COMMAND squeeze-content build
  COMMAND ${CMAKE_COMMAND} -E touch ${resources}/.stamp
  DEPENDS squeeze-content ${content_files} ${CMAKE_BINARY_DIR}/content_files.txt
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Compiling the content"
  USES_TERMINAL)
add_custom_target(resources ALL DEPENDS ${resources}/.stamp)
