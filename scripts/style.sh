#!/usr/bin/env bash
# Checks the C++ files changed since the merge base with main (committed or
# not): their layout against .clang-format (clang-format's dry run), and the
# naming rule of docs/architecture.md (clang-tidy's identifier-naming check,
# .clang-tidy). platform/ keeps the Win32 names it stands in for and is left
# out of the naming check. On main itself nothing has changed: nothing is
# checked.
# Usage: scripts/style.sh [BUILD_DIR]   (BUILD_DIR holds compile_commands.json)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/test}
cd "$root"

base=""
for ref in "${OM2_STYLE_BASE:-main}" origin/main; do
    base=$(git merge-base HEAD "$ref" 2>/dev/null) && break
done
if [ -z "$base" ]; then
    echo "style: no main branch to compare with; nothing checked"
    exit 0
fi

mapfile -t files < <({
    git diff --name-only --diff-filter=ACMR "$base" -- '*.cpp' '*.h'
    git ls-files --others --exclude-standard -- '*.cpp' '*.h'
} | sort -u)
if [ ${#files[@]} -eq 0 ]; then
    echo "style: no C++ file changed since $(git rev-parse --short "$base")"
    exit 0
fi
echo "style: ${#files[@]} changed files"

clang-format --dry-run -Werror "${files[@]}"

# The naming check: each changed source, and for each changed header its
# source of the same name (or the first source that includes it), with the
# changed headers as the only headers reported.
if [ ! -f "$build/compile_commands.json" ]; then
    echo "style: $build/compile_commands.json is missing (configure the build first)" >&2
    exit 1
fi
sources=()
headers=()
for f in "${files[@]}"; do
    case $f in platform/*) continue ;; esac
    if [[ $f == *.cpp ]]; then
        sources+=("$f")
        continue
    fi
    headers+=("$root/$f")
    if [ -f "${f%.h}.cpp" ]; then
        sources+=("${f%.h}.cpp")
    else
        user=$(git grep -l -F "#include \"$f\"" -- '*.cpp' | head -n 1 || true)
        [ -n "$user" ] && sources+=("$user")
    fi
done
[ ${#sources[@]} -eq 0 ] && exit 0
mapfile -t sources < <(printf '%s\n' "${sources[@]}" | sort -u)
filter='^$'
if [ ${#headers[@]} -gt 0 ]; then
    filter="^($(printf '%s\n' "${headers[@]}" | sed 's/[.[\*^$()+?{|]/\\&/g' | paste -sd '|'))$"
fi
printf '%s\0' "${sources[@]}" |
    xargs -0 -n 8 -P "$(nproc)" clang-tidy -p "$build" --quiet --header-filter="$filter" \
        --warnings-as-errors='readability-identifier-naming' 2>/dev/null
echo "style: layout and names as the rules say"
