#!/usr/bin/env bash
# Plays a script against a stand-alone server started for it: against.sh SERVER PLAYTEST SCRIPT [SERVER OPTIONS]
set -euo pipefail
server=$1 playtest=$2 script=$3
shift 3
. "$(dirname "$(readlink -f "$0")")/serve.sh"
start_server "$server" "$@"
"$playtest" --scene Scenes/Scene_Splash --data-dir "$work/data" --server "$address" "$script"
