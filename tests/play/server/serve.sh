# Sourced by the scripts here: starts the stand-alone server in a fresh folder ($work) and sets $address.
# The server and the folder go when the script ends.
start_server() {
  local server=$1
  shift
  work=$(mktemp -d)
  trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
  # Made first, so that the wait below can read it before the server has opened it.
  : >"$work/out"
  "$server" --port 0 --data-dir "$work/server" "$@" >"$work/out" 2>"$work/log" &
  pid=$!
  for _ in $(seq 100); do
    address=$(sed -n 's/^Listening on //p' "$work/out")
    [[ -n $address ]] && break
    sleep 0.05
  done
  [[ -n $address ]] || { echo "the server did not start" >&2; cat "$work/log" >&2; exit 1; }
  cd "$work"
}
