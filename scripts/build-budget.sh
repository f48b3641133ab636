#!/usr/bin/env bash
# Measures a cold build: copies each given tree (its committed HEAD; default: this one) to a
# temporary folder, configures the default preset and builds everything with JOBS jobs (2 unless
# set) and ccache off. Several trees are built side by side, at the same time, so that they
# share whatever else the machine is doing. Prints for each: wall time, compile time summed over
# translation units, and the ten slowest translation units.
#   scripts/build-budget.sh [TREE...]      e.g. scripts/build-budget.sh ../old-checkout .
set -euo pipefail
JOBS="${JOBS:-2}"
trees=("$@")
[ ${#trees[@]} -gt 0 ] || trees=("$(cd "$(dirname "$0")/.." && pwd)")
work="$(mktemp -d "${TMPDIR:-/tmp}/pelva-budget.XXXXXX")"
trap 'rm -rf "$work"' EXIT

build_one() { # index tree
    local dir="$work/$1"
    mkdir -p "$dir/src"
    git -C "$2" archive HEAD | tar -x -C "$dir/src"
    (
        cd "$dir/src"
        cmake --preset default >"$dir/configure.log" 2>&1
        local start end
        start=$(date +%s.%N)
        CCACHE_DISABLE=1 cmake --build build/default -j "$JOBS" >"$dir/build.log" 2>&1
        end=$(date +%s.%N)
        echo "$start $end" >"$dir/wall"
    ) || { echo "build of $2 failed; see $dir" >&2; return 1; }
}

pids=()
for i in "${!trees[@]}"; do
    build_one "$i" "${trees[$i]}" &
    pids+=($!)
done
status=0
for p in "${pids[@]}"; do wait "$p" || status=1; done
[ $status -eq 0 ] || { trap - EXIT; exit 1; }

for i in "${!trees[@]}"; do
    dir="$work/$i"
    read -r start end <"$dir/wall"
    echo "== ${trees[$i]} ($(git -C "${trees[$i]}" rev-parse --short HEAD)), $JOBS jobs"
    awk -v start="$start" -v end="$end" '
        NR > 1 && ($4 ~ /\.o$/ || $4 ~ /\.gch$/) {
            t = ($2 - $1) / 1000; sum += t; n++; print t, $4 > "/dev/stderr"
        }
        END { printf "wall %.0f s, compile time summed %.0f s over %d translation units\n", end - start, sum, n }
    ' "$dir/src/build/default/.ninja_log" 2>"$dir/tus"
    echo "ten slowest:"
    sort -rn "$dir/tus" | head -10 | awk '{ printf "  %6.1f s  %s\n", $1, $2 }'
done
