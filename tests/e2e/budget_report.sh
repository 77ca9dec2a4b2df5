#!/usr/bin/env bash
# The budget report on a real terminal (tmux, 80 x 25): a case with budget
# data installs, [Budget] and "View Report Data Details" open the report on
# page 1 with the case's figures, PgDn and PgUp walk the pages and stop at
# the ends, and Esc comes back to the summary. Usage: budget_report.sh <bin-dir>
set -uo pipefail
bin="$(cd "${1:?usage: budget_report.sh <bin-dir>}" && pwd)"
command -v tmux >/dev/null || { echo "budget_report.sh: tmux not installed, skipped"; exit 0; }
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset NO_COLOR TMUX
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"

work="$(mktemp -d)"
sock="talvo-report-$$-$RANDOM"
tm() { tmux -u -f /dev/null -L "$sock" "$@"; }
cleanup() { tm kill-server >/dev/null 2>&1; rm -rf "$work"; }
trap cleanup EXIT

screen() { tm capture-pane -p -t e2e; }
row() { screen | sed -n "${1}p"; }
die() {
  echo "budget_report.sh: FAIL: $*"
  screen
  cat "$work/err" 2>/dev/null
  exit 1
}
wait_for() {
  for _ in $(seq 100); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  die "no \"$1\" on the screen"
}
wait_gone() {
  for _ in $(seq 100); do
    screen | grep -qF -- "$1" || return 0
    sleep 0.1
  done
  die "\"$1\" stayed on the screen"
}
# Waits up to 10 seconds for columns first.. of a row to read a text.
wait_cols() {
  local r="$1" first="$2" want="$3" got
  for _ in $(seq 100); do
    got="$(row "$r")"
    [ "${got:$((first - 1)):${#want}}" = "$want" ] && return 0
    sleep 0.1
  done
  die "row $r from column $first is not \"$want\": $got"
}
keys() { tm send-keys -t e2e "$@"; }

# Record 1 of a 512-byte value file: slot=value pairs, each slot 4 bytes
# little-endian then 5 blanks; slots 21-40 lie 90 bytes further on.
value_file() {
  local file="$1" pair slot value offset i bytes
  shift
  head -c 512 /dev/zero >"$file"
  for pair in "$@"; do
    slot="${pair%%=*}" value="${pair#*=}"
    offset=$((9 * (slot - 1) + (slot > 20 ? 90 : 0)))
    bytes=""
    for i in 0 1 2 3; do bytes+="$(printf '\\x%02x' $(((value >> (8 * i)) & 255)))"; done
    printf "${bytes}     " | dd of="$file" bs=1 seek="$offset" conv=notrunc status=none
  done
}

# Income 4000 + 2000, C(1) food 800; the master results mark the budget analysed.
mkdir "$work/case"
value_file "$work/case/vmod1.dat" 1=4000 2=2000 4=800
value_file "$work/case/vmast.dat" 1=800 10=6000 31=1

tm new-session -d -s e2e -x 80 -y 25 \
  "cd '$work/case' && TALVO_DATE=12-21-2026 '$bin/talvo' 2>'$work/err'; echo \$? >'$work/status'; sleep 60"

wait_for "Program Installation ERROR"
keys Enter
wait_for "Summary and Management Menu"

# [Budget] has data: its option menu, then "View Report Data Details" (the first entry).
keys Enter
wait_for "Financial Subject Option Menu"
keys Enter
wait_for "Income/Expense-Pg 1 of 5 Pgs"
wait_for "(Page 1 of 5 Pages)"
wait_cols 10 10 "   B(1)  Salary of  Yourself  :........     4000      66.67% "
wait_cols 11 10 "   B(2)  Other Salary Income:..........     2000      33.33% "
wait_cols 14 10 "Total Monthly Income:..................     6000     100.00% "
wait_cols 22 11 " PgDn/PgUp to View - [ "
row 3 | grep -qF "Case #" || die "the case line did not stay under the report"

keys PPage
sleep 0.2
wait_for "(Page 1 of 5 Pages)"
keys NPage
wait_for "(Page 2 of 5 Pages)"
wait_cols 9 10 "   C(1)  Food (Groceries):.............      800      13.33% "
for page in 3 4 5; do
  keys NPage
  wait_for "(Page $page of 5 Pages)"
done
wait_cols 13 10 "Net Difference (Overage/-Shortage):....     5200      86.67% "
keys NPage
sleep 0.2
wait_for "(Page 5 of 5 Pages)"
wait_cols 2 69 "5"
keys PPage
wait_for "(Page 4 of 5 Pages)"

keys Escape
wait_for "Summary and Management Menu"
wait_gone "Income/Expense-Pg"
wait_gone "PgDn/PgUp to View"

keys M-x
wait_for "Confirm Exit"
keys x
for _ in $(seq 100); do [ -s "$work/status" ] && break; sleep 0.1; done
[ "$(cat "$work/status" 2>/dev/null)" = 0 ] || die "the session did not end cleanly"
echo "budget_report.sh: ok"
