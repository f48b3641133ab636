#!/usr/bin/env bash
# Starts pelva-server on 127.0.0.1 with its data directory (the demo firm is created on the first
# run) and opens the workstation against it.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${PELVA_BUILD_DIR:-build/default}"
data="${PELVA_DATA_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/pelva}"
server_dir="$data/server"
port="${PELVA_PORT:-211}"
mkdir -p "$server_dir"

"$build/appserver/pelva-server" --data "$server_dir" --listen "127.0.0.1:$port" &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null; wait "$server_pid" 2>/dev/null || true' EXIT
sleep 1
kill -0 "$server_pid" 2>/dev/null || { echo "pelva-server не успя да стартира." >&2; exit 1; }

if [ -x "$build/app/pelva" ]; then
  "$build/app/pelva" "$@"
else
  echo "Сървърът работи на 127.0.0.1:$port (данни: $server_dir; дневник: $server_dir/logs/server.log)."
  echo "Работното място (pelva) още не е изградено. Ctrl+C спира сървъра."
  wait "$server_pid"
fi
