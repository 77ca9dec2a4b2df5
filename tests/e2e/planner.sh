#!/usr/bin/env bash
# The ./planner script on a copy of the checkout with a stand-in cmake: a fresh
# checkout says on stderr that it builds and shows the progress, a failed build
# shows its log, the arguments reach talvo as they stand and nothing else is
# created. Usage: planner.sh <bin-dir> (unused: no real build here)
set -uo pipefail
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The stand-in: configures, then builds a talvo that only says how it was started.
mkdir -p "$work/stub"
cat >"$work/stub/cmake" <<'STUB'
#!/bin/sh
[ "$1" = --build ] || { echo "-- Configuring done"; exit 0; }
echo "[ 12%] Building CXX object platform/screen.cpp.o"
echo "[ 12%] Building CXX object platform/kit_menu.cpp.o"
echo "[ 57%] Building CXX object main/dispatch.cpp.o"
if [ -n "${STUB_FAIL:-}" ]; then echo "dispatch.cpp:1:1: error: the stand-in failed"; exit 2; fi
mkdir -p "$2/bin"
printf '#!/bin/sh\necho "talvo $*"\n' >"$2/bin/talvo"
chmod +x "$2/bin/talvo"
echo "[100%] Built target talvo"
STUB
chmod +x "$work/stub/cmake"

# A fresh checkout: the script and a CMakeLists.txt.
checkout() {
  rm -rf "$work/co" "$work/home"
  mkdir -p "$work/co" "$work/home"
  cp "$src/planner" "$src/CMakeLists.txt" "$work/co/"
}
planner() {
  (cd "$work" && env -u XDG_DATA_HOME HOME="$work/home" PATH="$work/stub:$PATH" "$work/co/planner" "$@") \
    >"$work/out" 2>"$work/err"
}

checkout
planner --help
status=$?
[ "$status" = 0 ] || fail "first start: status $status"
grep -qF "planner: building the planner in $work/co/build (the first start takes about half a minute)" "$work/err" ||
  fail "no word of the build: $(cat "$work/err")"
grep -qF "planner: building 57%" "$work/err" || fail "no progress: $(cat "$work/err")"
[ "$(grep -c "building 12%" "$work/err")" = 1 ] || fail "a step shown twice: $(cat "$work/err")"
[ "$(cat "$work/out")" = "talvo --help" ] || fail "--help did not reach talvo as it stands: $(cat "$work/out")"
[ -z "$(ls -A "$work/home")" ] || fail "--help created $(cd "$work/home" && find .)"

# Built: no word of a build; the default case directory, or the arguments as they stand.
planner
[ ! -s "$work/err" ] || fail "a second start built again: $(cat "$work/err")"
[ "$(cat "$work/out")" = "talvo $work/home/.local/share/talvo/case1" ] || fail "default case: $(cat "$work/out")"
planner -- -dir
[ "$(cat "$work/out")" = "talvo -- -dir" ] || fail "-- -dir: $(cat "$work/out")"

# A failed build: its log, a clear last line and status 1; talvo is not started.
checkout
STUB_FAIL=1 planner --version
status=$?
[ "$status" = 1 ] || fail "failed build: status $status"
grep -qF "dispatch.cpp:1:1: error: the stand-in failed" "$work/err" || fail "no build log: $(cat "$work/err")"
[ "$(tail -n 1 "$work/err")" = "planner: the build failed (see above)" ] || fail "last line: $(tail -n 1 "$work/err")"
[ ! -s "$work/out" ] || fail "talvo started after a failed build: $(cat "$work/out")"

if [ "$failures" -ne 0 ]; then
  echo "$failures planner check(s) failed"
  exit 1
fi
echo "planner.sh: ok"
