#!/usr/bin/env bash
# Starts pelva-server on 127.0.0.1 with its data directory (the demo firm and the administrator
# are created on the first run) and opens the workstation against it.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${PELVA_BUILD_DIR:-build/default}"
data="${PELVA_DATA_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/pelva}"
server_dir="$data/server"
port="${PELVA_PORT:-2110}"
mkdir -p "$server_dir"

"$build/appserver/pelva-server" --data "$server_dir" --listen "127.0.0.1:$port" &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null; wait "$server_pid" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  kill -0 "$server_pid" 2>/dev/null || { echo "pelva-server не успя да стартира." >&2; exit 1; }
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
  sleep 0.2
done

# The workstation finds its server in the ini file beside the executable.
ini="$build/app/pelva.ini"
if [ ! -f "$ini" ]; then
  printf 'AppServerHost=127.0.0.1\r\nAppServerPort=%s\r\nAppServerName=Локален сървър\r\n' "$port" > "$ini"
elif grep -q '^AppServerHost=127\.0\.0\.1' "$ini"; then
  # The local server started above, on this run's port.
  sed -i "s/^AppServerPort=[0-9]*/AppServerPort=$port/" "$ini"
fi
# The server chooser lists the servers of AppServerList.
if ! grep -q '^AppServerList=' "$ini"; then
  printf 'AppServerList=127.0.0.1:%s Локален сървър\r\n' "$port" >> "$ini"
else
  sed -i "s/^\(AppServerList=.*\)127\.0\.0\.1:[0-9]* Локален сървър/\1127.0.0.1:$port Локален сървър/" "$ini"
fi

echo "Вход: потребител 1 (администратор) с паролата от PELVA_ADMIN_PASSWORD или показаната при първото стартиране на сървъра."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  echo "Няма дисплей: работното място се отваря във виртуален дисплей (Xvfb)."
  xvfb-run -a -s "-screen 0 1280x800x24" "$build/app/pelva" "$@"
else
  "$build/app/pelva" "$@"
fi
