#!/usr/bin/env bash
# The include rule: programs -> common -> platform, never back up; inside
# platform only the terminal back-end knows the terminal. Usage: layering.sh <source-dir>
set -uo pipefail
cd "${1:?usage: layering.sh <source-dir>}"
bad=0
# what a file may not include: <files> <pattern of forbidden includes> <why>
check() {
  local found
  found=$(grep -nE "^#include [\"<]($2)" $1 2>/dev/null)
  if [ -n "$found" ]; then
    echo "$3:"; echo "$found"; bad=1
  fi
}
programs='main/|engine/|input/|viewers/|service/'
shopt -s nullglob globstar
check "platform/**/*.h platform/**/*.cpp" "common/|$programs" "platform includes common or a program"
check "common/*.h common/*.cpp" "$programs" "common includes a program"
check "platform/*.h platform/*.cpp platform/files/* platform/kit/* platform/session/*" \
  "platform/terminal/|curses.h|ncurses|term.h" "the platform outside the terminal back-end includes the terminal"
check "common/*.h common/*.cpp main/**/* engine/**/* input/**/* viewers/**/* service/**/*" \
  "platform/terminal/|curses.h|ncurses|term.h" "a program or common includes the terminal"
[ "$bad" = 0 ] && echo "layering: every include points the allowed way"
exit "$bad"
