#!/usr/bin/env bash
# The terminal back-end in a real terminal: tmux at 80 x 25 running the small
# test screen and the planner's binary. Usage: terminal.sh <bin-dir>
set -uo pipefail
bin="$(cd "${1:?usage: terminal.sh <bin-dir>}" && pwd)"
command -v tmux >/dev/null || { echo "terminal.sh: tmux not installed, skipped"; exit 77; }
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset NO_COLOR TMUX
# Leak reports of the sanitizer build would only clutter the pane.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"

work="$(mktemp -d)"
sock="talvo-e2e-$$-$RANDOM"
tm() { tmux -u -f /dev/null -L "$sock" "$@"; }
cleanup() { tm kill-server >/dev/null 2>&1; rm -rf "$work"; }
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
screen() { tm capture-pane -p -t e2e; }
row() { screen | sed -n "${1}p"; }
# Waits up to 5 seconds for a pattern on the pane.
wait_for() {
  for _ in $(seq 50); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "no \"$1\" on the screen"
  screen
  return 1
}
wait_file() {
  for _ in $(seq 50); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  fail "$1 was not written"
  return 1
}
# Runs a command in the pane's plain shell; its status goes to $work/status.
# (A script, not a command list: an interactive shell drops the rest of a list
# when the program dies of SIGINT.)
run() {
  rm -f "$work/status"
  printf '%s 2>%s\necho $? >%s\n' "$1" "$work/err" "$work/status" >"$work/run.sh"
  tm send-keys -t e2e "clear; sh $work/run.sh" Enter
}
# After a program has ended: its status, and the terminal back in its normal mode.
expect_ended() {
  local want="$1" what="$2"
  wait_file "$work/status" || { echo "  (while checking: $what)"; screen | grep -v "^$"; return; }
  [[ "$(cat "$work/status")" =~ ^($want)$ ]] || fail "$what: exit status $(cat "$work/status"), wanted $want"
  local flags
  flags="$(tm display -p -t e2e '#{alternate_on} #{mouse_any_flag} #{keypad_flag} #{cursor_flag}')"
  [ "$flags" = "0 0 0 1" ] || fail "$what: terminal modes left as '$flags' (alternate mouse keypad cursor)"
  rm -f "$work/stty"
  tm send-keys -t e2e "stty -a >$work/stty" Enter
  wait_file "$work/stty" || return
  grep -qE '(^| )icanon( |$)' "$work/stty" && grep -qE '(^| )echo( |$)' "$work/stty" &&
    grep -qE '(^| )isig( |$)' "$work/stty" || fail "$what: tty not restored: $(tr '\n' ' ' <"$work/stty")"
}

# A plain shell without line editing, so the tty modes seen are the program's.
tm new-session -d -s e2e -x 80 -y 25 "env PS1='$ ' sh"

# --- the screen: fill, frame, last cell, nothing scrolled ---
run "$bin/talvo_termdemo"
wait_for "Press a key"
fill="$(printf '░%.0s' $(seq 80))"
[ "$(row 4)" = "$fill" ] || fail "row 4 is not 80 fill characters: $(row 4)"
[ "$(row 25)" = "$(printf '░%.0s' $(seq 79))Z" ] || fail "row 25 does not end in the last cell's Z: $(row 25)"
row 1 | grep -q '^ termdemo' || fail "row 1 moved: the screen scrolled"
[ "$(row 6)" = "$(printf '░%.0s' $(seq 9))┌$(printf '─%.0s' $(seq 29))┐$(printf '░%.0s' $(seq 40))" ] ||
  fail "frame top: $(row 6)"
row 8 | grep -qF '│ Press a key ◄─┘' || fail "frame side and glyphs: $(row 8)"
row 10 | grep -qF '└─────' || fail "frame bottom: $(row 10)"

# --- colours: the PC's 16 by the terminal's own ---
esc=$'\e'
coloured() { tm capture-pane -e -p -t e2e | sed -n "${1}p"; }
[[ "$(coloured 1)" == "${esc}[97m${esc}[44m termdemo"* ]] || fail "row 1 not bright white on blue: $(coloured 1 | cat -v | cut -c1-40)"
[[ "$(coloured 4)" == "${esc}[30m${esc}[47m░"* ]] || fail "row 4 not black on white: $(coloured 4 | cat -v | cut -c1-40)"
row 3 | grep -q 'display 3' || fail "a colour terminal is not display type 3: $(row 3)"
[ "$(tm display -p -t e2e '#{window_bell_flag}')" = 0 ] || fail "bell before any beep"
tm send-keys -t e2e b
wait_for "last: key 98 #"
[ "$(tm display -p -t e2e '#{window_bell_flag}')" = 1 ] || fail "Beep rang no bell"

# --- keys and a click as the kit sees them ---
check_key() {
  local keys="$1" want="$2"
  tm send-keys -t e2e $keys
  for _ in $(seq 30); do
    row 2 | grep -qF "last: $want #" && return 0
    sleep 0.1
  done
  fail "key $keys: row 2 shows '$(row 2)', wanted '$want'"
}
check_key Enter "key 13"
check_key Escape "key 27"
check_key Up "key 328"
check_key PgDn "key 337"
check_key BTab "key 271"
check_key F1 "key 315"
check_key F10 "key 324"
check_key BSpace "key 8"
check_key M-f "alt f"
check_key M-O "alt o"
tm send-keys -t e2e -l 'é'
wait_for "last: key 130 #"
tm send-keys -t e2e -l $'\e[M &%'   # left press at column 6, row 5 (xterm mouse)
wait_for "last: click 5 6 #"
# A byte that is no UTF-8 (a Latin-1 é) costs only itself: the key behind it arrives.
tm send-keys -t e2e -H e9
tm send-keys -t e2e Tab
wait_for "last: key 9 #"

# --- too small: the notice, and the screen back once resized ---
last="$(row 2)"
tm resize-window -t e2e -x 70 -y 20
wait_for "Please enlarge the terminal to 80 x 25 (now 70 x 20)"
tm send-keys -t e2e a
tm resize-window -t e2e -x 80 -y 25
wait_for "Press a key"
[ "$(row 25)" = "$(printf '░%.0s' $(seq 79))Z" ] || fail "row 25 after the resize: $(row 25)"
[ "$(row 2)" = "$last" ] || fail "a key typed under the notice was taken: $(row 2)"

tm send-keys -t e2e q
expect_ended 0 "q"

# --- NO_COLOR: the monochrome display ---
run "env NO_COLOR=1 $bin/talvo_termdemo"
wait_for "Press a key"
row 3 | grep -q 'display 1' || fail "NO_COLOR is not display type 1: $(row 3)"
[[ "$(coloured 4)" == "${esc}[7m░"* ]] || fail "NO_COLOR row 4 not in reverse: $(coloured 4 | cat -v | cut -c1-40)"
tm send-keys -t e2e q
expect_ended 0 "NO_COLOR"

# --- started too small: it waits with the notice ---
tm resize-window -t e2e -x 70 -y 20
run "$bin/talvo_termdemo"
wait_for "Please enlarge the terminal to 80 x 25 (now 70 x 20)"
tm resize-window -t e2e -x 80 -y 25
wait_for "Press a key"
tm send-keys -t e2e q
expect_ended 0 "started small"

# --- no UTF-8 locale: the terminal's line-drawing set for lines and shades,
# ASCII look-alikes for the rest, never raw bytes ---
tm pipe-pane -t e2e -o "cat >$work/raw"
run "env LC_ALL=C LANG=C $bin/talvo_termdemo"
wait_for "Press a key"
# The pane shows line-drawing characters by their letters: a is the shade, q x l k m j the lines.
[ "$(row 4)" = "$(printf 'a%.0s' $(seq 80))" ] || fail "C locale row 4: $(row 4)"
row 6 | grep -qF "l$(printf 'q%.0s' $(seq 29))k" || fail "C locale frame: $(row 6)"
row 8 | grep -qF 'x Press a key <qj' || fail "C locale glyphs: $(row 8)"
tm pipe-pane -t e2e
smacs="$(tput -T "$(tm show -gv default-terminal)" smacs)"
grep -qF -- "$smacs" "$work/raw" || fail "C locale: the line-drawing set was never switched on"
# Without a UTF-8 locale a UTF-8 é is no character, and the key behind it arrives.
tm send-keys -t e2e -H c3 a9
tm send-keys -t e2e Tab
wait_for "last: key 9 #"
tm send-keys -t e2e q
expect_ended 0 "C locale"

# --- every way out gives the terminal back, the line-drawing set switched off ---
# With the C locale and st-256color (whose sgr0 leaves the set alone) the last
# cell painted is a line; each way out must send rmacs after the last smacs and
# end with its own status (128 + the signal for a signal, crashes included: k
# and o make a real one, a bad address and a stack overflow).
pane_pid() { row 3 | sed -n 's/^pid \([0-9]*\).*/\1/p'; }
smacs_st="$(tput -T st-256color smacs)" rmacs_st="$(tput -T st-256color rmacs)"
while read -r how status; do
  [ -z "$how" ] && continue
  before=$failures
  tm pipe-pane -t e2e "cat >$work/raw-$how"
  run "ulimit -c 0; env TERM=st-256color LC_ALL=C LANG=C $bin/talvo_termdemo"
  wait_for "Press a key" || continue
  tm send-keys -t e2e l
  wait_for "last: key 108 #" || continue
  seen="$work/raw-$how"
  case "$how" in
    q | C-c | k | o) tm send-keys -t e2e "$how" ;;
    C-z)
      # What the shell was handed, before fg paints again.
      tm send-keys -t e2e C-z
      wait_for "Stopped"
      cp "$seen" "$work/raw-stopped" && seen="$work/raw-stopped"
      tm send-keys -t e2e "clear; fg" Enter
      wait_for "last: key 108 #"
      tm send-keys -t e2e q
      ;;
    *) pid="$(pane_pid)"; [ -n "$pid" ] && kill "-$how" "$pid" ;;
  esac
  expect_ended "$status" "$how"
  tm pipe-pane -t e2e
  raw="$(tr -d '\0' <"$seen")"
  [[ "$raw" == *"$smacs_st"* ]] || fail "$how: the line-drawing set was never used"
  [[ "${raw##*"$smacs_st"}" == *"$rmacs_st"* ]] || fail "$how: the line-drawing set was left on"
  # A terminal left raw would fail every row after it: a fresh shell for the next.
  [ "$failures" = "$before" ] || tm respawn-pane -k -t e2e "env PS1='$ ' sh"
done <<'WAYS_OUT'
q    0
C-z  0
C-c  130
TERM 143
HUP  129
QUIT 131
ABRT 134
SEGV 139
BUS  135
FPE  136
ILL  132
k    139
o    139
WAYS_OUT

# --- SIGTSTP from outside: the shell has the terminal, fg repaints at once ---
run "$bin/talvo_termdemo"
wait_for "Press a key"
pid="$(row 3 | sed -n 's/^pid \([0-9]*\).*/\1/p')"
if [ -n "$pid" ]; then
  kill -TSTP "$pid"
  wait_for "Stopped"
  tm send-keys -t e2e "clear; fg" Enter
  wait_for "Press a key"
  tm send-keys -t e2e q
  expect_ended 0 "SIGTSTP and fg"
else
  fail "no pid on row 3"
fi

# --- Ctrl+Z where the entry makes it a key of its own (kspd, as on the Linux console) ---
run "env TERM=linux $bin/talvo_termdemo"
wait_for "Press a key"
tm send-keys -t e2e C-z
wait_for "Stopped"
tm send-keys -t e2e "clear; fg" Enter
wait_for "Press a key"
tm send-keys -t e2e q
expect_ended 0 "Ctrl+Z under TERM=linux"

# --- Ctrl+Z and fg: straight back to the planner's modes, never through the
# shell's (keys typed as it continues would echo, Ctrl+\ would kill it) ---
if command -v strace >/dev/null && strace -o /dev/null true 2>/dev/null; then
  run "strace -f -o $work/trace -e trace=ioctl -e signal=SIGCONT -v $bin/talvo_termdemo"
  wait_for "Press a key"
  tm send-keys -t e2e C-z
  wait_for "Stopped"
  tm send-keys -t e2e "clear; fg" Enter
  wait_for "Press a key"
  [ "$(tm display -p -t e2e '#{alternate_on} #{mouse_any_flag} #{keypad_flag}')" = "1 1 1" ] ||
    fail "after fg: the alternate screen, the mouse or the keypad is not taken up again"
  modes="$(sed -n '/SIGCONT/,$p' "$work/trace" | grep -E 'TCSETS')"
  [ -n "$modes" ] || fail "after fg: the tty mode was not set again"
  echo "$modes" | grep -qE 'c_lflag=[^,]*(ECHO\||ECHO,|ISIG|ICANON)' &&
    fail "after fg the tty passed through the shell's modes: $(echo "$modes" | grep -oE 'c_lflag=[^,]*')"
  tm send-keys -t e2e q
  expect_ended 0 "Ctrl+Z and fg under strace"
else
  echo "terminal.sh: no strace that can trace here: the tty modes after fg are not checked"
fi

# --- Ctrl+\ typed as a suspended planner continues: whether it ends it (131)
# or comes as a key, the tty is left sane ---
for _ in 1 2 3; do
  run "$bin/talvo_termdemo"
  wait_for "Press a key"
  tm send-keys -t e2e C-z
  wait_for "Stopped"
  tm send-keys -t e2e "clear; fg" Enter
  sleep 0.05  # the shell has read its line (a Ctrl+\ before would flush it)
  tm send-keys -t e2e 'C-\'
  sleep 0.3
  [ -s "$work/status" ] || { wait_for "Press a key"; tm send-keys -t e2e q; }
  expect_ended "0|131" "Ctrl+\\ as it continues"
done

# --- a switch to a program that does not exist or is not built ---
run "$bin/talvo_termdemo"
wait_for "Press a key"
tm send-keys -t e2e x
expect_ended 1 "unknown program"
grep -q 'TRAKT99' "$work/err" || fail "no message naming TRAKT99: $(cat "$work/err")"

run "$bin/talvo_termdemo"
wait_for "Press a key"
tm send-keys -t e2e n
expect_ended 1 "program not built"
grep -q 'TRAKT5 is not built yet' "$work/err" || fail "no message for TRAKT5: $(cat "$work/err")"

# The planner started under a name that is no program.
ln -s "$bin/talvo" "$work/TRAKT99"
run "$work/TRAKT99 $work/case"
expect_ended 1 "talvo as TRAKT99"
grep -q 'no program named "TRAKT99"' "$work/err" || fail "talvo as TRAKT99: $(cat "$work/err")"

if [ "$failures" -ne 0 ]; then
  echo "$failures terminal check(s) failed"
  exit 1
fi
echo "terminal checks passed"
