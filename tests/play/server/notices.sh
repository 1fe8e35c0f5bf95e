#!/usr/bin/env bash
# Notices from a stand-alone server: notices.sh SERVER PLAYTEST SCRIPT
# The operator adds two notices whose pages cannot be reached; the script sees them one after the other.
set -euo pipefail
server=$1 playtest=$2 script=$3
. "$(dirname "$(readlink -f "$0")")/serve.sh"
start_server "$server"
for page in first second; do
  "$server" notice add --data-dir "$work/server" "http://127.0.0.1:9/$page.html" >/dev/null
done
# A game past the errand after which notices show, saved on the server; then the same install from its title.
echo "wait 3" >"$work/arrive.play"
"$playtest" --island 0 --edit '/save0/_listQuestData/-={"_iQuestIndex":108,"_eQuestState":3}' --server "$address" \
  --data-dir "$work/data" "$work/arrive.play"
"$playtest" --scene Scenes/Scene_Splash --server "$address" --data-dir "$work/data" "$script"
