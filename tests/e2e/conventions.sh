#!/usr/bin/env bash
# The planner as terminal programs behave, on a real terminal (tmux, 80 x 25,
# TERM=xterm-256color) from an interactive shell: a click whose press and
# release come in one write still clicks (a summary button, a viewer's up
# arrow); Home and End sent as ESC [ 1 ~ and ESC [ 4 ~ move in the help index;
# flow control is off; Ctrl+Z hands the terminal to the shell and fg brings the
# same screen back; with the alternate screen off the last screen stays.
# Usage: conventions.sh <bin-dir>
set -uo pipefail
name=conventions
bin="$(cd "${1:?usage: conventions.sh <bin-dir>}" && pwd)"
unset TALVO_PRINTER
source "$(dirname "${BASH_SOURCE[0]}")/lib/tmux.bash"

# A press and its release in one write (SGR mouse reports, as xterm-256color asks for).
click() { keys -l $'\e'"[<0;$2;$1M"$'\e'"[<0;$2;$1m"; }
# Any key after a help topic, then Main Help Index in the selection options.
open_main_index() {
  keys Enter
  wait_for "<Exit>  <Technical Help>  <Main Help Index>"
  keys Tab Tab Enter
  wait_for "Main Help Index Menu"
}
# Starts the planner from the pane's interactive shell, which has job control;
# a script, so that the status is the planner's and not that of its stop.
run_planner() {
  rm -f "$work/status"
  printf "cd '%s' && TALVO_DATE=12-21-2026 '%s' 2>'%s'\necho \$? >'%s'\n" \
    "$work/case" "$bin/talvo" "$work/err" "$work/status" >"$work/run.sh"
  keys "clear; sh $work/run.sh" Enter
}
tm new-session -d -s e2e -x 80 -y 25 "env PS1='$ ' TERM=xterm-256color sh"

run_planner
wait_for "Program Installation ERROR"
keys Enter
wait_for "Summary and Management Menu"
wait_cols 8 64 "-Data Reqd-"

# --- a fast click on a summary button chooses it ---
budget_col=$(($(row 6 | sed 's/\[Budget\].*//' | wc -m)))
click 6 "$((budget_col + 1))"
wait_for "Input/Print DataGuide Option"
keys Escape
wait_for "Summary and Management Menu"
wait_gone "Input/Print DataGuide Option"

# --- flow control is off while the planner runs ---
stty -F "$(tm display -p -t e2e '#{pane_tty}')" -a | grep -qE '(^| )-ixon( |$)' || die "flow control is on"

# --- a fast click on a viewer's up arrow pages up ---
# The economic assumptions entered and saved, then their report.
enter_emergency_fund 12000
economic_report_page_two
click 5 75
wait_for "Gen Economic - Pg 1 of 4 Pgs"
keys Escape
wait_for "Summary and Management Menu"

# --- Home and End as ESC [ 1 ~ and ESC [ 4 ~ in the main help index ---
keys F1
wait_for " Program Mgmt/Summary Menu "
open_main_index
keys -l $'\e[4~'
sleep 0.2
keys Enter
wait_for " Summary Menu-View Analysis Details"
open_main_index
keys -l $'\e[4~'
sleep 0.2
keys -l $'\e[1~'
sleep 0.2
keys Down Enter
wait_for "Options-ByPass Selected Analysis"
keys Enter
wait_for "<Exit>  <Technical Help>  <Main Help Index>"
keys Escape
wait_for "Summary and Management Menu"

# --- Ctrl+Z gives the shell the terminal; fg brings back the same screen ---
before="$(screen)"
keys C-z
wait_for "Stopped"
[ "$(tm display -p -t e2e '#{alternate_on} #{mouse_any_flag}')" = "0 0" ] || die "the terminal was not given back"
keys "fg" Enter
wait_for "Summary and Management Menu"
for _ in $(seq 50); do [ "$(screen)" = "$before" ] && break; sleep 0.1; done
[ "$(screen)" = "$before" ] || die "not the same screen after fg"
keys Tab
sleep 0.2
keys Enter
wait_for "Input/Print DataGuide Option"
keys Escape
wait_for "Summary and Management Menu"
keys M-x
wait_for "Confirm Exit"
keys x
expect_status 0

# --- without the alternate screen the last screen stays: the session's end ---
tm set-option -g alternate-screen off
run_planner
wait_for "Summary and Management Menu"
keys M-x
wait_for "Confirm Exit"
keys x
expect_status 0
screen | grep -qF "  Program Session Ended " || die "no \"Program Session Ended\" left on the pane"
echo "conventions.sh: ok"
