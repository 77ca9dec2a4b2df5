# Shared helpers of the end-to-end scripts: one private tmux server per run,
# a pane of 80 x 25, and waits on what the pane shows. Source it after
# setting `name` (the script's name, for messages) and `bin`.
# 77 tells ctest a script was skipped (SKIP_RETURN_CODE), not passed.
command -v tmux >/dev/null || { echo "$name: tmux not installed, skipped"; exit 77; }
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset NO_COLOR TMUX
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"

work="$(mktemp -d)"
mkdir -p "$work/case"
sock="talvo-$name-$$-$RANDOM"
tm() { tmux -u -f /dev/null -L "$sock" "$@"; }
cleanup() { tm kill-server >/dev/null 2>&1; rm -rf "$work"; }
trap cleanup EXIT

screen() { tm capture-pane -p -t e2e; }
row() { screen | sed -n "${1}p"; }
die() {
  echo "$name: FAIL: $*"
  screen
  cat "$work/err" 2>/dev/null
  exit 1
}
# Waits up to 10 seconds for a text on the pane.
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

# Starts the planner in the case directory $work/case; its exit status goes to $work/status.
start_planner() {
  tm new-session -d -s e2e -x 80 -y 25 \
    "cd '$work/case' && TALVO_DATE=12-21-2026 '$bin/talvo' 2>'$work/err'; echo \$? >'$work/status'; sleep 60"
}
# Waits for the planner to end and checks its exit status.
expect_status() {
  for _ in $(seq 100); do [ -s "$work/status" ] && break; sleep 0.1; done
  [ "$(cat "$work/status" 2>/dev/null)" = "$1" ] || die "the session ended with status $(cat "$work/status" 2>/dev/null), not $1"
}
# The summary report printed into the case's printer.txt: one page of 60 lines
# (the laser types) with its footer. Leaves the file's path in $printed.
expect_summary_report_printed() {
  printed="$work/case/printer.txt"
  [ -f "$printed" ] || die "nothing was printed"
  local lines
  lines="$(grep -c $'\r$' "$printed")"
  [ "$lines" = 60 ] || die "the report has $lines lines, not 60"
  grep -qF " Summary Financial Analysis Report - Page  1 of 1 Page" "$printed" || die "no report footer"
}
# From the summary: [Economic Assumptions] (the third button) without data, Input
# Data, the three rates as they open and the emergency fund given, saved;
# back on the summary with the new fund shown.
enter_emergency_fund() {
  keys Tab Tab Enter
  wait_for "Input/Print DataGuide Option"
  keys Enter
  wait_for "Economic Assumptions"
  wait_for "Input All Data Information"
  for _ in 1 2 3; do keys Enter; sleep 0.05; done
  keys -l "$1"
  keys Enter
  wait_for "All Data Input Completed"
  keys Enter
  wait_for "Summary and Management Menu"
  wait_gone "All Data Input Completed"
  wait_cols 8 65 "$(printf '%10s' "$1")"
}
# From the summary after enter_emergency_fund: the same button's subject option
# menu, its first entry (the report), paged down to page 2.
economic_report_page_two() {
  keys Enter
  wait_for "[ View Analysis Details  ]"
  keys Enter
  wait_for "Gen Economic - Pg 1 of 4 Pgs"
  keys NPage
  wait_for "Gen Economic - Pg 2 of 4 Pgs"
}
