#!/usr/bin/env bash
# Two players on one stand-alone server: friends.sh SERVER PLAYTEST
# The owner hands out a stand's code, the friend types it, and both find their mail; an operator's gift,
# posted while the server runs, arrives once, and so does the gift of a coupon.
set -euo pipefail
server=$1 playtest=$2
plays=$(dirname "$(readlink -f "$0")")/friends
. "$(dirname "$(readlink -f "$0")")/serve.sh"
start_server "$server"
stand=/save0/_listMapData/0/_listSellPoint/0
"$playtest" --island 0 --cp 1000 --edit "$stand/_bEnableSell=true" --edit /save0/_UserInfoData/_strUserName=Mina \
  --server "$address" --data-dir "$work/owner" "$plays/owner.play" | tee "$work/owner.out"
code=$(sed -n 's|.*manager_take_on/card/friend/code/value .*"\([A-Z0-9]\{6\}\)"$|\1|p' "$work/owner.out")
[[ -n $code ]] || { echo "the owner's screen showed no code" >&2; exit 1; }
# Typed in small letters: a code is the same in any case.
sed "s/CODE/${code,,}/" "$plays/friend.play" >"$work/friend.play"
# The friend plays in Japanese.
"$playtest" --island 0 --edit /save0/_UserInfoData/_strUserName=Joon --server "$address" \
  --lang ja --data-dir "$work/friend" "$work/friend.play"
"$server" gift --data-dir "$work/server" --all --kind gold --quantity 500 --message "For the season"
"$server" coupon add --data-dir "$work/server" SPRING24 --kind cp --quantity 30 >/dev/null
sed "s/CODE/$code/" "$plays/owner_again.play" >"$work/owner_again.play"
"$playtest" --scene Scenes/Scene_Splash --server "$address" --data-dir "$work/owner" "$work/owner_again.play"
