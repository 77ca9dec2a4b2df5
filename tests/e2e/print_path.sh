#!/usr/bin/env bash
# The print road on a real terminal (tmux, 80 x 25): after the installation,
# Guides and "Print Summary/Overview Report" open the Print Action Menu; OK and
# the go-ahead print the summary report into printer.txt and come back to the
# summary. A printer that cannot be reached shows the printer alert and
# "CANCEL Print" prints nothing. The tutorial guide opens and Esc, Esc go
# back. Usage: print_path.sh <bin-dir>
set -uo pipefail
name=print_path
bin="$(cd "${1:?usage: print_path.sh <bin-dir>}" && pwd)"
unset TALVO_PRINTER
source "$(dirname "${BASH_SOURCE[0]}")/lib/tmux.bash"

# Alt+X and " Confirm Exit " end the session.
finish() {
  keys M-x
  wait_for "Confirm Exit"
  keys x
  expect_status 0
  tm kill-server >/dev/null 2>&1
  rm -f "$work/status"
}
# Guides, "Print Summary/Overview Report", OK in the Print Action Menu.
print_summary() {
  keys M-g
  wait_for "Print Summary/Overview Report"
  keys p
  wait_for "Report Action Menu"
  keys Enter
}

start_planner
wait_for "Program Installation ERROR"
keys Enter
wait_for "Summary and Management Menu"

print_summary
wait_for "[ Press Return To Print First Page ]"
wait_for "Page 1 of 1 Page"
keys Enter
wait_for "Summary and Management Menu"
expect_summary_report_printed
grep -qF " Summary Financial Analysis - Date: 12-21-2026" "$printed" || die "no report date"

# The tutorial guide: its list, then Esc in the list and in the Guides Action Menu.
keys M-g
wait_for "Print Summary/Overview Report"
keys t
wait_for "Program Tutorial & Check-List"
keys Escape
wait_for "Guides Action Menu"
keys Escape
wait_for "Summary and Management Menu"
finish

# A printer that cannot be reached: the alert, and CANCEL Print prints nothing.
cp "$printed" "$work/printed.before"
tm new-session -d -s e2e -x 80 -y 25 \
  "cd '$work/case' && TALVO_DATE=12-21-2026 TALVO_PRINTER='$work/no-such-dir/lpt1' '$bin/talvo' 2>'$work/err'; echo \$? >'$work/status'; sleep 60"
wait_for "Summary and Management Menu"
print_summary
wait_for "Printer ERROR Detected"
wait_for "Printer is NOT Ready."
keys Enter
wait_for "Summary and Management Menu"
cmp -s "$printed" "$work/printed.before" || die "a cancelled job printed"
finish
echo "print_path.sh: ok"
