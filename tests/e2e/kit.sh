#!/usr/bin/env bash
# The kit on a real terminal in tmux: Alt with a letter opens that menu, a
# mouse click picks an entry, and the choice reaches the program.
set -euo pipefail
bin="${1:?usage: kit.sh <bin-dir>}"
demo="$bin/talvo_kitdemo"
command -v tmux >/dev/null || { echo "kit.sh: tmux not installed, skipped"; exit 77; }
[ -x "$demo" ] || { echo "kit.sh: $demo missing" >&2; exit 1; }

work=$(mktemp -d)
sock="talvo-kit-$$"
t() { tmux -L "$sock" -f /dev/null "$@"; }
cleanup() { t kill-server 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

screen() { t capture-pane -p -t demo; }
# Whether the screen shows a text (captured first, so no pipe can break early).
shows() { local s; s=$(screen); grep -qF -- "$1" <<<"$s"; }
# Waits up to 10 s for a text on the screen.
wait_for() {
  for _ in $(seq 100); do
    shows "$1" && return 0
    [ -s "$work/status" ] && [ "$(cat "$work/status")" = 3 ] && return 3
    sleep 0.1
  done
  echo "kit.sh: timed out waiting for: $1" >&2
  screen >&2
  cat "$work/err" >&2 2>/dev/null || true
  return 1
}

t new-session -d -s demo -x 80 -y 25 \
  "TERM=xterm-256color '$demo' 2>'$work/err'; echo \$? >'$work/status'; sleep 60"

rc=0
wait_for "Last choice: none" || rc=$?
if [ "$rc" = 3 ]; then
  echo "kit.sh: no terminal back-end yet, skipped: $(cat "$work/err")"
  exit 77
fi
[ "$rc" = 0 ] || exit 1

# Alt+T opens the Tools menu pulled down.
t send-keys -t demo M-t
wait_for "Count Lines"
if shows "Sort the items" || ! shows "Count the lines"; then
  echo "kit.sh: the first entry is not the highlighted one" >&2
  exit 1
fi
# A left click (SGR mouse report, press then release) on " Sort Items " at row 4, column 15.
t send-keys -t demo -l $'\e[<0;15;4M'
t send-keys -t demo -l $'\e[<0;15;4m'
wait_for "Last choice: menu 2 entry 2"
if shows "Count Lines" || ! shows "Amount:"; then
  echo "kit.sh: the pull-down was not put away" >&2
  screen >&2
  exit 1
fi

# Alt+F, then the access letter x of " Exit Demo " leaves.
t send-keys -t demo M-f
wait_for "Open File"
t send-keys -t demo x
for _ in $(seq 100); do [ -s "$work/status" ] && break; sleep 0.1; done
status=$(cat "$work/status" 2>/dev/null || echo none)
if [ "$status" != 0 ]; then
  echo "kit.sh: demo ended with status $status" >&2
  screen >&2
  exit 1
fi
wait_for "kitdemo field: 2500"
echo "kit.sh: ok"
