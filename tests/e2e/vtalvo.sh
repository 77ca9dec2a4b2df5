#!/usr/bin/env bash
# The main program on a real terminal: tmux at 80 x 25, a fresh case
# directory from the installation alert to the summary and out by Confirm
# Exit, and a road through another program back to the summary.
# Usage: vtalvo.sh <bin-dir>
set -uo pipefail
bin="$(cd "${1:?usage: vtalvo.sh <bin-dir>}" && pwd)"
command -v tmux >/dev/null || { echo "vtalvo.sh: tmux not installed, skipped"; exit 77; }
export LANG=C.UTF-8 LC_ALL=C.UTF-8 TALVO_DATE=12-21-2026
unset NO_COLOR TMUX
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"

work="$(mktemp -d)"
case_dir="$work/case"
sock="talvo-vtalvo-$$-$RANDOM"
tm() { tmux -u -f /dev/null -L "$sock" "$@"; }
cleanup() { tm kill-server >/dev/null 2>&1; rm -rf "$work"; }
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
screen() { tm capture-pane -p -t e2e; }
row() { screen | sed -n "${1}p"; }
wait_for() {
  for _ in $(seq 50); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "no \"$1\" on the screen"
  screen
  return 1
}
# Runs the planner in the pane's plain shell; its status goes to $work/status.
run() {
  rm -f "$work/status"
  printf '%s 2>%s\necho $? >%s\n' "$1" "$work/err" "$work/status" >"$work/run.sh"
  tm send-keys -t e2e "clear; sh $work/run.sh" Enter
}
wait_status() {
  for _ in $(seq 50); do
    [ -s "$work/status" ] && return 0
    sleep 0.1
  done
  return 1
}
# Whether the run ended (status written) rather than still showing a screen.
ended() { [ -s "$work/status" ]; }

tm new-session -d -s e2e -x 80 -y 25 "env PS1='$ ' sh"

# --- a fresh directory: the installation alert, then the catalogue run ---
run "$bin/VTALVO $case_dir"
wait_for " Program Installation ERROR "
wait_for "It is Indicated the TALVO Installation"
wait_for "< Enter(Return) Key to Continue >"
screen | grep -qF '|' && fail "an alert line shows its centring bar"
tm send-keys -t e2e Enter
for _ in $(seq 50); do
  ended && break
  screen | grep -qF "Summary and Management Menu" && break
  sleep 0.1
done
if ended; then
  # The catalogue builder is not in this build yet: the session ends with the runner's message.
  [ "$(cat "$work/status")" = 1 ] || fail "installation switch: exit status $(cat "$work/status")"
  grep -q 'TRAKT3' "$work/err" || fail "no message naming TRAKT3: $(cat "$work/err")"
  [ -s "$case_dir/vpopn.ctr" ] || fail "vpopn.ctr was not written before the switch"
  run "$bin/VTALVO $case_dir"
else
  echo "vtalvo.sh: the catalogue run came back to the summary"
fi

# --- the summary, then Confirm Exit ---
wait_for "Summary and Management Menu"
wait_for "Case #1:"
row 6 | grep -qF "[Budget]:(Over/-Short):" || fail "budget row: $(row 6)"
row 6 | grep -qF -- "-Data Reqd-" || fail "no Data Reqd mark on row 6: $(row 6)"
row 19 | grep -qF "[Education Funding]" || fail "education row: $(row 19)"
row 22 | grep -qF "Tab/Arrow↕to Choice, Enter(Return) ◄─┘=Select or Use Alt=Management Menu" ||
  fail "key help: $(row 22)"
row 1 | grep -qF "[ Case ]" || fail "menu bar: $(row 1)"
[ "$(row 25)" = "$(printf '░%.0s' $(seq 80))" ] || fail "row 25: $(row 25)"

# --- a second planner on the open case is refused and writes nothing ---
case_state() { (cd "$case_dir" && ls -l --time-style=full-iso && cat -- *) | md5sum; }
before="$(case_state)"
tm new-window -d -t e2e -n second "$bin/TRAKT3 $case_dir 2>$work/err2; echo \$? >$work/status2"
for _ in $(seq 50); do [ -s "$work/status2" ] && break; sleep 0.1; done
[ "$(cat "$work/status2" 2>/dev/null)" = 1 ] || fail "a second session: exit status $(cat "$work/status2" 2>/dev/null)"
grep -qF "$(cd "$case_dir" && pwd -P)" "$work/err2" || fail "the refusal names no case directory: $(cat "$work/err2")"
[ "$(case_state)" = "$before" ] || fail "the refused session changed the case"

tm send-keys -t e2e M-x
wait_for "Confirm Exit"
tm send-keys -t e2e x
wait_status || fail "Confirm Exit did not end the session"
[ "$(cat "$work/status" 2>/dev/null)" = 0 ] || fail "Confirm Exit: exit status $(cat "$work/status")"
# The terminal is back in its normal mode: the shell echoes what is typed.
tm send-keys -t e2e "echo back-in-shell" Enter
wait_for "back-in-shell"
grep -qa "12-21-2026" "$case_dir/vcse1.dat" || fail "the case header's date was not stamped"

# --- a choice that starts another program comes back to the summary ---
# [Budget] without data, "Input Data", then TRAKT8's " Exit - Do NOT Save New Data".
run "$bin/VTALVO $case_dir"
wait_for "Summary and Management Menu"
tm send-keys -t e2e Enter
wait_for " Input/Print DataGuide Option "
tm send-keys -t e2e Enter
for _ in $(seq 50); do
  ended && break
  screen | grep -qF "Summary and Management Menu" || break
  sleep 0.1
done
if ended; then
  # Until the budget input is built the session ends with the runner's message.
  [ "$(cat "$work/status")" = 1 ] || fail "budget switch: exit status $(cat "$work/status")"
  grep -q 'TRAKT8' "$work/err" || fail "no message naming TRAKT8: $(cat "$work/err")"
  echo "vtalvo.sh: the budget input is not in this build; its road is left for later"
else
  sleep 0.5
  tm send-keys -t e2e M-x
  sleep 0.3
  tm send-keys -t e2e e
  wait_for "Summary and Management Menu"
  row 6 | grep -qF -- "-Data Reqd-" || fail "budget without data after the road: $(row 6)"
  tm send-keys -t e2e M-x
  wait_for "Confirm Exit"
  tm send-keys -t e2e x
  wait_status || fail "Confirm Exit after the budget road did not end the session"
  [ "$(cat "$work/status" 2>/dev/null)" = 0 ] || fail "exit after the budget road: status $(cat "$work/status")"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures main program check(s) failed"
  exit 1
fi
echo "vtalvo.sh: ok"
