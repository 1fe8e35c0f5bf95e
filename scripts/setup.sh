# Shared by ./play, ./check and .ci/run: installs what is missing and configures a build folder.

game_packages=(
  g++ cmake ninja-build mold ccache pkg-config
  libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  libsdl2-ttf-dev libharfbuzz-dev libfontconfig-dev libicu-dev fonts-dosis fonts-noto-cjk fonts-noto-color-emoji
  librsvg2-dev libcairo2-dev libsdl2-image-dev
  libsdl2-mixer-dev libvorbis-dev libfluidsynth-dev fluid-soundfont-gm libebur128-dev
  librecast-dev libbullet-dev
  libcurl4-openssl-dev libcpp-httplib-dev libsqlite3-dev libssl-dev
  nlohmann-json3-dev libglm-dev libfmt-dev libspdlog-dev libcli11-dev
  gettext libgettextpo-dev
)
test_packages=(libgtest-dev libgmock-dev clang-format xvfb xauth xdotool x11-utils matchbox-window-manager sqlite3)

is_debian_12() {
  [ -r /etc/os-release ] && (. /etc/os-release && [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ])
}

# install_packages PACKAGE...
install_packages() {
  if ! is_debian_12; then
    if [ ! -f build/build.ninja ]; then
      echo "This is not Debian 12, so nothing is installed for you. The build needs the equivalents of:"
      echo "$*" | fold -s -w 100 | sed 's/^/  /'
    fi
    return
  fi

  local installed missing=() package sudo=()
  installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
  for package; do
    [[ $'\n'$installed$'\n' == *$'\n'"installed $package"$'\n'* ]] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  echo "Installing the missing packages: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "There is no sudo here: install them as root, then try again." >&2; exit 1; }
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure FOLDER [NAME=VALUE...]: runs CMake unless the folder already has these settings.
configure() {
  local folder=$1 setting stale=
  shift
  [ -f "$folder/build.ninja" ] || stale=yes
  for setting; do
    grep -qsx "${setting%%=*}:[A-Z]*=${setting#*=}" "$folder/CMakeCache.txt" || stale=yes
  done
  [ -z "$stale" ] || cmake -S . -B "$folder" -G Ninja --log-level=WARNING "${@/#/-D}"
}
