#!/usr/bin/env bash
# The project's clang-format style (.clang-format) over every tracked C++ file.
#   scripts/format.sh          reformats the files in place
#   scripts/format.sh --check  changes nothing; lists the files that differ and fails if any do
set -euo pipefail
cd "$(dirname "$0")/.."
CLANG_FORMAT="${CLANG_FORMAT:-clang-format}"
mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.hpp' '*.cc')
[ ${#files[@]} -gt 0 ] || exit 0
if [ "${1:-}" = "--check" ]; then
    if ! out=$(printf '%s\0' "${files[@]}" |
        xargs -0 -n 100 "$CLANG_FORMAT" --dry-run --Werror 2>&1); then
        bad=$(grep -o '^[^:]*:[0-9]*:[0-9]*: error: code should be clang-formatted' <<<"$out" |
            cut -d: -f1 | sort -u)
        [ -n "$bad" ] || bad="$out" # not a style difference: show what clang-format said
        printf 'not in the project style:\n%s\n' "$bad" >&2
        echo "run scripts/format.sh to reformat" >&2
        exit 1
    fi
    echo "formatting: ${#files[@]} files in style"
else
    printf '%s\0' "${files[@]}" | xargs -0 -n 50 "$CLANG_FORMAT" -i
fi
