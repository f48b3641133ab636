#!/usr/bin/env bash
# Builds pelva-server at an older revision in a worktree beside this checkout and runs
# save_throughput_bench with that program first and this build's second.
#   bench/save_throughput_against.sh REVISION [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
rev="${1:?revision}"
seconds="${2:-3}"
tree="$(pwd)/build/baseline-tree"
if [ ! -d "$tree" ]; then
  git worktree add --detach "$tree" "$rev"
else
  git -C "$tree" checkout --detach "$rev"
fi
(cd "$tree" && cmake --preset default >/dev/null && cmake --build --preset default --target pelva-server)
cmake --build --preset default --target save_throughput_bench pelva-server
build/default/bench/save_throughput_bench "$seconds" "$tree/build/default/appserver/pelva-server" \
  build/default/appserver/pelva-server
