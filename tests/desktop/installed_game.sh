#!/usr/bin/env bash
# Installs the game into a fresh prefix and starts the installed copy as a player's desktop would, on a display
# of its own with a window manager: its --version, launcher and icons, the window's icon, F11 and Alt+Enter,
# and the move of an older install's files to the config and state folders.
#   tests/desktop/installed_game.sh BUILD_FOLDER VERSION
set -euo pipefail
build=$1 version=$2
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"; fi

work=$(mktemp -d)
game='' manager=''
finish() {
  [ -z "$game" ] || kill "$game" 2>/dev/null || true
  [ -z "$manager" ] || kill "$manager" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT
fail() {
  echo "FAIL: $*" >&2
  [ ! -f "$work/game.log" ] || tail -20 "$work/game.log" >&2
  exit 1
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
[ "$("$prefix/bin/squeeze" --version)" = "Squeeze & Sail $version" ] || fail "squeeze --version"
for file in bin/squeeze-server share/applications/squeeze-and-sail.desktop \
  share/icons/hicolor/scalable/apps/squeeze-and-sail.svg share/squeeze-and-sail/resources/Sprites/catalog.bin; do
  [ -e "$prefix/$file" ] || fail "$file is not installed"
done
# Each PNG in the icon theme is as large as its folder says: its header holds the width and height.
icons=0
for icon in "$prefix"/share/icons/hicolor/*x*/apps/squeeze-and-sail.png; do
  size=$(basename "$(dirname "$(dirname "$icon")")")
  read -r width height < <(od -An -j16 -N8 -tu1 "$icon" | awk '{print $3*256+$4, $7*256+$8}')
  [ "${width}x$height" = "$size" ] || fail "$icon is ${width}x$height"
  icons=$((icons + 1))
done
[ "$icons" -ge 4 ] || fail "only $icons icon sizes are installed"

# A player of an older version, whose settings and reminders lay in the data folder.
export HOME=$work/home
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_STATE_HOME
old=$HOME/.local/share/squeeze-and-sail
mkdir -p "$old"
echo '{"SystemLanguage":"ja"}' >"$old/settings.json"
echo '[]' >"$old/notifications.json"

matchbox-window-manager -use_titlebar yes >/dev/null 2>&1 &
manager=$!
# Run from elsewhere, so that only the installed content can be found.
(cd "$work" && exec env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$prefix/bin/squeeze") >"$work/game.log" 2>&1 &
game=$!
window=$(timeout 60 xdotool search --sync --pid "$game" --name "Squeeze & Sail" | head -1)
[ -n "$window" ] || fail "the installed game shows no window"

# The game may have added settings of its own since; the player's language is still there.
grep -q '"SystemLanguage":"ja"' "$HOME/.config/squeeze-and-sail/settings.json" || fail "settings not moved"
[ -f "$HOME/.local/state/squeeze-and-sail/notifications.json" ] || fail "reminders not moved"
[ ! -e "$old/settings.json" ] && [ ! -e "$old/notifications.json" ] || fail "an old file stayed as well"
[ -s "$HOME/.local/state/squeeze-and-sail/squeeze.log" ] || fail "no log in the state folder"

timeout 10 sh -c "until xprop -id $window -len 8 _NET_WM_ICON | grep -q 'Icon (256 x 256)'; do sleep 0.2; done" ||
  fail "the window has no icon"
# expect_full_screen yes|no: the window manager answers the game's request within a few seconds.
expect_full_screen() {
  local state
  for _ in $(seq 50); do
    state=$(xprop -id "$window" _NET_WM_STATE)
    if [[ $state == *_NET_WM_STATE_FULLSCREEN* ]]; then [ "$1" = yes ] && return; else [ "$1" = no ] && return; fi
    sleep 0.1
  done
  fail "full screen should be $1: $state"
}
expect_full_screen no
xdotool key F11
expect_full_screen yes
xdotool key F11
expect_full_screen no
xdotool key alt+Return
expect_full_screen yes
kill -0 "$game" || fail "the game stopped"
echo "The installed game runs: its version, icons, full screen and folders are right."
