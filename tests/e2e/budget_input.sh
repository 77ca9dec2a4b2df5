#!/usr/bin/env bash
# The budget road on a real terminal (tmux, 80 x 25): a fresh case installs,
# [Budget] and "Input Data" open the budget input, every field is typed, the
# completion dialog saves, the engine recomputes and the summary shows the
# budget's amounts; the budget opens again with the saved values, and Esc
# leaves them as they were. Usage: budget_input.sh <bin-dir>
set -uo pipefail
name=budget_input
bin="$(cd "${1:?usage: budget_input.sh <bin-dir>}" && pwd)"
source "$(dirname "${BASH_SOURCE[0]}")/lib/tmux.bash"
# Types a text into the current field, then Enter.
field() {
  [ -n "$1" ] && keys -l "$1"
  keys Enter
  sleep 0.05
}

start_planner

# Installation: the alert, then the catalogue run and the summary.
wait_for "Program Installation ERROR"
keys Enter
wait_for "Summary and Management Menu"
wait_for "-Data Reqd-"

# [Budget] is highlighted first; a subject without data asks Input Data or Print DataGuide.
keys Enter
wait_for "Input/Print DataGuide Option"
keys Enter
wait_for "Analysis-Income/Expense"
wait_for "Input All Data Information - Page 1 of 2 Pages"
row 8 | grep -qF "B(1)" || die "page 1 does not list B(1)"

# Income 6000; the expenses the budget counts (C(1) to C(8) and C(12)) 3600. C(11)
# keeps the Social Security total 459 that it opens with.
for v in 4000 2000 "" 800 1200 400 200 150 300 250; do field "$v"; done
wait_for "Page 2 of 2 Pages"
row 11 | grep -qF " 459" || die "C(11) did not open with the computed total"
for v in 200 300 400 "" 100; do field "$v"; done
wait_for "All Data Input Completed"
keys Enter
wait_for "Summary and Management Menu"
wait_gone "Analysis-Income/Expense"

# The budget line: the monthly amount over is 6000 - 3600.
wait_cols 6 34 "      2400"
line="$(row 6)"

# [Budget] again: the subject option menu, "Edit/Input Data", the saved values.
keys Enter
wait_for "Edit/Input Data"
keys Down
sleep 0.1
keys Enter
wait_for "Edit Data Information - Page 1 of 2 Pages"
row 8 | grep -qF "4000" || die "B(1) did not open with its saved value: $(row 8)"
row 9 | grep -qF "2000" || die "B(2) did not open with its saved value: $(row 9)"

# Typing and Esc: nothing is written.
cp "$work/case/vmod1.dat" "$work/vmod1.before"
keys -l "9999"
keys Escape
wait_for "Summary and Management Menu"
wait_cols 6 1 "$line"
cmp -s "$work/case/vmod1.dat" "$work/vmod1.before" || die "Esc changed vmod1.dat"

# Alt+X and " Confirm Exit " end the session.
keys M-x
wait_for "Confirm Exit"
keys x
expect_status 0
echo "budget_input.sh: ok"
