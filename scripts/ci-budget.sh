#!/usr/bin/env bash
# Times the steps of .ci/run on clean clones: first cold (a fresh clone, ccache not read but
# filled again), then warm (a second fresh clone, ccache as the cold run left it). For each step
# it prints the wall time and the processor time of everything the step ran (user + system),
# then, for the tests of the default build, their number, the figures per test, and the ten
# slowest test executables (summed over their tests) and tests.
#   scripts/ci-budget.sh [TREE]          TREE: a checkout (default: this one), its HEAD is measured
#   JOBS=2 (default) sets the jobs; ONLY=cold or ONLY=warm runs one of the two; KEEP=1 keeps the
#   clones under $TMPDIR.
set -euo pipefail
JOBS="${JOBS:-2}"
ONLY="${ONLY:-}"
tree="$(cd "${1:-$(dirname "$0")/..}" && pwd)"
commit="$(git -C "$tree" rev-parse HEAD)" # both runs measure this one
work="$(mktemp -d "${TMPDIR:-/tmp}/pelva-ci-budget.XXXXXX")"
[ -n "${KEEP:-}" ] || trap 'rm -rf "$work"' EXIT

# step NAME DIR COMMAND...: runs the command in DIR, its output in DIR/../NAME.log, and appends
# "NAME wall user+sys" to DIR/../times.
step() {
    local name="$1" dir="$2"
    shift 2
    local log="$dir/../$name.log" t="$dir/../$name.time"
    local TIMEFORMAT='%R %U %S'
    local status=0
    { time (cd "$dir" && "$@" >"$log" 2>&1); } 2>"$t" || status=$?
    read -r wall user sys <"$t"
    awk -v n="$name" -v w="$wall" -v u="$user" -v s="$sys" \
        'BEGIN { printf "%-18s %8.0f s wall %8.0f s processor\n", n, w, u + s }' |
        tee -a "$dir/../times"
    if [ "$status" -ne 0 ]; then
        echo "step $name failed ($status); its output: $log" >&2
        KEEP=1
        trap - EXIT
        exit "$status"
    fi
}

# The JUnit file of a ctest run: the tests (each CTest test runs a test suite, whose tests
# GoogleTest reports one by one in its output), their times summed, the ten slowest
# executables and tests.
report_tests() {
    python3 - "$1" "$2" <<'EOF'
import sys, re, collections, xml.etree.ElementTree as ET
junit, wall = sys.argv[1], float(sys.argv[2])
result = re.compile(r"^\[ +(?:OK|FAILED|SKIPPED) +\] (\S+) \((\d+) ms\)$", re.M)
tests, processes, by_exe = [], 0, collections.Counter()
for case in ET.parse(junit).iter("testcase"):
    processes += 1
    name, seconds = case.get("name"), float(case.get("time") or 0)
    exe = name.split(".", 1)[0] + "_tests"
    by_exe[exe] += seconds
    out = "".join(e.text or "" for e in case.iter("system-out"))
    found = result.findall(out)
    if found:
        tests += [(exe.removesuffix("_tests") + "." + t, int(ms) / 1000) for t, ms in found]
    else:
        tests.append((name, seconds))
n = len(tests)
total = sum(by_exe.values())
print(f"tests: {n} in {processes} processes; the processes' times add up to {total:.0f} s, "
      f"{1000 * total / max(n, 1):.0f} ms per test; the step's wall time is "
      f"{1000 * wall / max(n, 1):.0f} ms per test")
print("ten slowest test executables (summed over their processes):")
for exe, t in by_exe.most_common(10):
    print(f"  {t:8.1f} s  {exe}")
print("ten slowest tests:")
for name, t in sorted(tests, key=lambda c: -c[1])[:10]:
    print(f"  {t:8.1f} s  {name}")
EOF
}

run() { # cold|warm
    local kind="$1" dir="$work/$1/src"
    mkdir -p "$work/$1"
    git clone -q --no-local "$tree" "$dir"
    git -C "$dir" checkout -q "$commit"
    echo "== $kind: $(git -C "$dir" log -1 --format='%h %s' | cut -c1-80), $JOBS jobs, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
    if [ "$kind" = cold ]; then
        # Not read, but stored: the warm run finds what this one compiled.
        export CCACHE_RECACHE=1
    else
        unset CCACHE_RECACHE
    fi
    step format-check "$dir" make format-check
    step include-circles "$dir" scripts/include-circles.py
    step configure "$dir" scripts/setup.sh default
    # The house rules and the copies' ratchet, as .ci/run runs them.
    step house-checks "$dir" bash -c 'for c in scripts/check-*.py; do "$c" >/dev/null || exit 1; done'
    step build "$dir" cmake --build --preset default -j "$JOBS"
    step tests "$dir" make test JOBS="$JOBS" CTEST_ARGS="--output-junit $work/$kind/tests.xml --test-output-size-passed 8000000"
    step year-edges "$dir" make year-edges JOBS="$JOBS"
    step asan-build "$dir" make asan-ci-build JOBS="$JOBS"
    step asan-tests "$dir" make asan-ci-test JOBS="$JOBS" CTEST_ARGS="--output-junit $work/$kind/asan.xml --test-output-size-passed 8000000"
    awk '{ w += $2; p += $5 } END { printf "%-18s %8.0f s wall %8.0f s processor\n", "whole run", w, p }' \
        "$work/$kind/times"
    report_tests "$work/$kind/tests.xml" "$(awk '$1 == "tests" { print $2 }' "$work/$kind/times")"
    echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
}

[ "$ONLY" = warm ] || run cold
[ "$ONLY" = cold ] || run warm
