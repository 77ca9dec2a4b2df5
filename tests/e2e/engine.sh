#!/usr/bin/env bash
# The installation run by hand: TRAKT3 started in a fresh case directory in a
# real terminal (tmux, 80 x 25) shows "| Ready |" at row 22, column 7, writes
# the six category files and ends. Usage: engine.sh <bin-dir>
set -uo pipefail
bin="$(cd "${1:?usage: engine.sh <bin-dir>}" && pwd)"
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset NO_COLOR TMUX
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
command -v tmux >/dev/null || { echo "engine.sh: tmux not installed, skipped"; exit 77; }
[ -x "$bin/TRAKT3" ] || { echo "engine.sh: $bin/TRAKT3 missing" >&2; exit 1; }

work="$(mktemp -d)"
sock="talvo-engine-$$-$RANDOM"
# The pane ignores the alternate screen, so the program's last screen stays
# visible after it has given the terminal back.
echo "set -g alternate-screen off" >"$work/tmux.conf"
tm() { tmux -u -f "$work/tmux.conf" -L "$sock" "$@"; }
cleanup() { tm kill-server >/dev/null 2>&1; rm -rf "$work"; }
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
screen() { tm capture-pane -p -t e2e; }

case_dir="$work/case"
tm new-session -d -s e2e -x 80 -y 25 \
  "cd '$work' && TERM=xterm-256color '$bin/TRAKT3' '$case_dir' 2>'$work/err'; echo \$? >'$work/status'; sleep 60"

for _ in $(seq 100); do [ -s "$work/status" ] && break; sleep 0.1; done
if [ ! -s "$work/status" ]; then
  fail "TRAKT3 did not end"
  screen
  exit 1
fi
status="$(cat "$work/status")"
if [ "$status" != 0 ] && grep -qi 'terminal' "$work/err" 2>/dev/null; then
  echo "engine.sh: the terminal back-end could not take the terminal, skipped: $(cat "$work/err")"
  exit 77
fi
[ "$status" = 0 ] || fail "exit status $status: $(cat "$work/err" 2>/dev/null)"

row22="$(screen | sed -n 22p)"
[ "${row22:6:9}" = "| Ready |" ] || fail "row 22 is not \"| Ready |\" from column 7: '$row22'"
# The foreground and background codes in force where a text first stands on
# rows 1 to row: the capture sends only what changed since the cell before it,
# across rows too.
colours_at() {
  local row="$1" text="$2" prefix code fg=39 bg=49
  prefix="$(tm capture-pane -e -p -t e2e | sed -n "1,${row}p")"
  prefix="${prefix%%"$text"*}"
  for code in $(printf '%s' "$prefix" | grep -oE $'\e\\[[0-9;]*m' | sed -E 's/^.\[//; s/m$//; s/^$/0/; s/;/ /g'); do
    case "$code" in
      0) fg=39 bg=49 ;;
      3[0-79] | 9[0-7]) fg="$code" ;;
      4[0-79] | 10[0-7]) bg="$code" ;;
    esac
  done
  echo "$fg;$bg"
}
[ "$(colours_at 22 '| Ready |')" = "37;44" ] ||
  fail "\"| Ready |\" is not white on blue: $(colours_at 22 '| Ready |')"

for f in vcat1.cat vcat2.cat vcat5.cat vcat6.cat vcat7.cat vcat9.cat; do
  if [ ! -f "$case_dir/$f" ]; then
    fail "$f was not written"
  elif [ "$(wc -c <"$case_dir/$f")" -ne 1664 ]; then
    fail "$f is $(wc -c <"$case_dir/$f") bytes, not 1664"
  fi
done
# The first budget row, as the input pages read it.
[ "$(dd if="$case_dir/vcat1.cat" bs=1 skip=450 count=30 2>/dev/null)" = "Client Salary Income:........." ] ||
  fail "vcat1.cat caption 1 is wrong"
for f in vmast.dat vmas1.dat vmas2.dat vmas3.dat; do
  [ -e "$case_dir/$f" ] && fail "$f written by a catalogue run"
done

if [ "$failures" -gt 0 ]; then
  screen
  exit 1
fi
echo "engine.sh: ok"
