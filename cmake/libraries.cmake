# Everything comes from the system; scripts/setup.sh lists the Debian packages.

find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SQLite3 REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Graphics REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET SDL2_ttf harfbuzz fontconfig icu-uc)
pkg_check_modules(Sound REQUIRED IMPORTED_TARGET SDL2_mixer vorbisfile vorbis)
pkg_check_modules(SoundFiles REQUIRED IMPORTED_TARGET vorbisenc vorbisfile vorbis ogg fluidsynth libebur128)
pkg_check_modules(Svg REQUIRED IMPORTED_TARGET librsvg-2.0 cairo)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
# Only the tests, which make certificates of their own.
pkg_check_modules(Tls REQUIRED IMPORTED_TARGET openssl)

# Translations are read from PO files by gettext's own reader, which has no pkg-config file.
find_library(GETTEXTPO_LIBRARY gettextpo REQUIRED)

find_path(RECAST_HEADERS Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(library Recast Detour DetourTileCache)
  find_library(${library}_LIBRARY ${library} REQUIRED)
  add_library(${library} UNKNOWN IMPORTED)
  set_target_properties(${library} PROPERTIES
    IMPORTED_LOCATION ${${library}_LIBRARY} INTERFACE_INCLUDE_DIRECTORIES ${RECAST_HEADERS})
endforeach()

# Vectors start at zero, and space is left-handed: x right, y up, z away.
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
