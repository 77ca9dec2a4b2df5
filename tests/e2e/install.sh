#!/usr/bin/env bash
# cmake --install into a fresh prefix: talvo and the seventeen program links
# in DIR/bin, each starting its program. Usage: install.sh <bin-dir>
set -uo pipefail
bin="$(cd "${1:?usage: install.sh <bin-dir>}" && pwd)"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$bin/.." --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log"; rm -f "$prefix.log"; exit 1; }
rm -f "$prefix.log"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
[ -x "$prefix/bin/talvo" ] || fail "no talvo in $prefix/bin"
for name in VTALVO TRAKT{1..16}; do
  [ "$(readlink "$prefix/bin/$name")" = talvo ] || fail "$name is not a link to talvo"
done
[ "$(ls "$prefix/bin" | wc -l)" = 18 ] || fail "other files in bin: $(ls "$prefix/bin")"
[ "$(ls "$prefix")" = bin ] || fail "other folders: $(ls "$prefix")"
[ "$(PATH="$prefix/bin:$PATH" TRAKT12 --version)" = "TRAKT12 1.0" ] || fail "TRAKT12 from the PATH"
if [ "$failures" -ne 0 ]; then
  echo "$failures install check(s) failed"
  exit 1
fi
echo "install.sh: ok"
