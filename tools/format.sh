#!/bin/bash
# Formats every tracked C and C++ file with clang-format and the tree's .clang-format.
#   tools/format.sh          rewrites the files that are not formatted
#   tools/format.sh --check  changes nothing; lists those files and exits 1 when there are any
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
case "${1:-}" in
  "") ;;
  --check) check=1 ;;
  *) echo "usage: tools/format.sh [--check]" >&2; exit 2 ;;
esac
command -v clang-format >/dev/null || { echo "tools/format.sh: clang-format is missing (tools/install-deps.sh --tests)" >&2; exit 2; }

mapfile -t files < <(git ls-files -- '*.c' '*.cpp' '*.h')
unformatted=()
for file in "${files[@]}"; do
  if ! clang-format --style=file "$file" | cmp -s - "$file"; then
    unformatted+=("$file")
  fi
done
if [ "$check" -eq 1 ]; then
  [ ${#unformatted[@]} -eq 0 ] && exit 0
  echo "Not formatted (tools/format.sh formats them):"
  printf '  %s\n' "${unformatted[@]}"
  exit 1
fi
[ ${#unformatted[@]} -eq 0 ] || clang-format --style=file -i "${unformatted[@]}"
echo "tools/format.sh: ${#unformatted[@]} of ${#files[@]} files formatted"
