#!/usr/bin/env bash
# A tour of the roads between the programs on a real terminal (tmux, 80 x 25):
# after the installation, the economic assumptions are entered and saved and
# the summary shows the new emergency fund; their report opens, pages down and
# Esc comes back; F1 opens the help and Esc comes back; the summary
# report is printed into printer.txt; Confirm Exit ends with status 0.
# Usage: tour.sh <bin-dir>
set -uo pipefail
name=tour
bin="$(cd "${1:?usage: tour.sh <bin-dir>}" && pwd)"
unset TALVO_PRINTER
source "$(dirname "${BASH_SOURCE[0]}")/lib/tmux.bash"

start_planner
wait_for "Program Installation ERROR"
keys Enter
wait_for "Summary and Management Menu"
wait_cols 8 64 "-Data Reqd-"

# [Economic Assumptions] is the third button; without data it asks Input Data or
# Print DataGuide. The three rates keep what they open with; the emergency fund
# is 12000; the completion dialog saves and the engine recomputes.
enter_emergency_fund 12000

# The report, paged down.
economic_report_page_two
keys Escape
wait_for "Summary and Management Menu"
wait_gone "Gen Economic - Pg"
wait_cols 8 65 "     12000"

# F1: the summary's help topic; any key, then Esc in the help selection options.
keys F1
wait_for " Program Mgmt/Summary Menu "
keys Enter
wait_for "<Exit>  <Technical Help>  <Main Help Index>"
keys Escape
wait_for "Summary and Management Menu"
wait_gone "Help Selection Options"

# Guides, "Print Summary/Overview Report", OK, the go-ahead: the report on the printer.
keys M-g
wait_for "Print Summary/Overview Report"
keys p
wait_for "Report Action Menu"
keys Enter
wait_for "[ Press Return To Print First Page ]"
keys Enter
wait_for "Summary and Management Menu"
expect_summary_report_printed
grep -qE "Specified Emergency Fund Requirements:\.+ +12000" "$printed" ||
  die "the report does not show the emergency fund"

# Alt+X and " Confirm Exit " end the session.
keys M-x
wait_for "Confirm Exit"
keys x
expect_status 0
echo "tour.sh: ok"
