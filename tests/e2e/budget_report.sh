#!/usr/bin/env bash
# The budget report on a real terminal (tmux, 80 x 25): a case with budget
# data installs, [Budget] and "View Report Data Details" open the report on
# page 1 with the case's figures, PgDn and PgUp walk the pages and stop at
# the ends, and Esc comes back to the summary. Usage: budget_report.sh <bin-dir>
set -uo pipefail
name=budget_report
bin="$(cd "${1:?usage: budget_report.sh <bin-dir>}" && pwd)"
source "$(dirname "${BASH_SOURCE[0]}")/lib/tmux.bash"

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
value_file "$work/case/vmod1.dat" 1=4000 2=2000 4=800
value_file "$work/case/vmast.dat" 1=800 10=6000 31=1

start_planner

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
expect_status 0
echo "budget_report.sh: ok"
