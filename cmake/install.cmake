# `cmake --install build --prefix DIR`: the game and its server in bin/, the compiled content in
# share/squeeze-and-sail/resources, where the programs look for it when none lies beside them, and the
# desktop's launcher and icons where a desktop finds them. The programs look from bin/ at ../share, so these
# places are fixed.

install(TARGETS squeeze squeeze-server RUNTIME DESTINATION bin)
# A build on another's resources has a link in their place, which the install would copy as a link.
file(REAL_PATH ${CMAKE_BINARY_DIR}/resources built)
install(DIRECTORY ${built}/ DESTINATION share/squeeze-and-sail/resources PATTERN .stamp EXCLUDE PATTERN .records EXCLUDE)
# The window takes its icon from the resources; the desktop's icon theme gets its own copies.
install(DIRECTORY ${built}/Icons/hicolor DESTINATION share/icons)
install(FILES ${CMAKE_SOURCE_DIR}/content/desktop/squeeze-and-sail.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/content/desktop/squeeze-and-sail.desktop DESTINATION share/applications)
