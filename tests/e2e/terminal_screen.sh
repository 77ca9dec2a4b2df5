#!/usr/bin/env bash
# What the terminal back-end paints, in a real terminal: the last cell on a
# type whose margins stay on, the bright colours of a direct-colour type, the
# whole screen again after a resize that stays large enough, and a field's
# cursor shown again after Ctrl+Z and fg.
# Usage: terminal_screen.sh <bin-dir>
set -uo pipefail
name=terminal_screen.sh
bin="$(cd "${1:?usage: terminal_screen.sh <bin-dir>}" && pwd)"
source "$(dirname "${BASH_SOURCE[0]}")/lib/tmux.bash"

esc=$'\e'
fill79="$(printf '░%.0s' $(seq 79))"
coloured() { tm capture-pane -e -p -t e2e | sed -n "${1}p"; }
# The small test screen under a terminal type, in a pane of its own.
demo() {
  tm kill-session -t e2e >/dev/null 2>&1
  rm -f "$work/status"
  tm new-session -d -s e2e -x 80 -y 25 \
    "env TERM=$1 '$bin/talvo_termdemo' 2>'$work/err'; echo \$? >'$work/status'; sleep 60"
  wait_for "Press a key"
}
quit() {
  keys q
  expect_status 0
}

# --- ansi: automatic margins that cannot be switched off; the last cell is
# put in by an insert, and nothing scrolls ---
demo ansi
[ "$(row 25)" = "${fill79}Z" ] || die "ansi: row 25 does not end in the last cell's Z: $(row 25)"
row 1 | grep -q '^ termdemo' || die "ansi: row 1 moved, the screen scrolled: $(row 1)"
quit

# --- a direct-colour type: bright white is the terminal's own, not an RGB near-black ---
if infocmp xterm-direct >/dev/null 2>&1; then
  demo xterm-direct
  [[ "$(coloured 1)" == "${esc}[97m${esc}[44m termdemo"* ]] ||
    die "xterm-direct: row 1 not bright white on blue: $(coloured 1 | cat -v | cut -c1-40)"
  quit
else
  echo "$name: no xterm-direct in this machine's terminfo, its check skipped"
fi

# --- a resize that stays large enough: the whole screen again, and the
# scroll region the whole terminal ---
demo tmux-256color
tm pipe-pane -t e2e -o "cat >'$work/raw'"
sleep 0.2
tm resize-window -t e2e -x 100 -y 30
for _ in $(seq 50); do grep -qF "Press a key" "$work/raw" 2>/dev/null && break; sleep 0.1; done
tm pipe-pane -t e2e
grep -qF "Press a key" "$work/raw" || die "80 x 25 to 100 x 30 sent no repaint: $(cat -v "$work/raw" | head -c 200)"
grep -qF "${esc}[H${esc}[J" "$work/raw" || die "the repaint did not clear first"  # tmux-256color's clear
grep -qF "${esc}[1;30r" "$work/raw" || die "the scroll region was not set to the 30 rows"
r25="$(row 25)"
[ "${r25:0:80}" = "${fill79}Z" ] || die "after the resize, row 25: $r25"
quit

# --- Ctrl+Z and fg while a field is edited: its cursor is shown again ---
tm kill-session -t e2e >/dev/null 2>&1
tm new-session -d -s e2e -x 80 -y 25 "env PS1='$ ' bash --norc --noprofile"
keys "'$bin/talvo_kitdemo'" Enter
wait_for "Amount:"
cursor() { tm display -p -t e2e '#{cursor_flag}'; }
[ "$(cursor)" = 1 ] || die "no cursor in the field being edited"
keys C-z
wait_for "Stopped"
keys "clear; fg" Enter
wait_for "Amount:"
for _ in $(seq 50); do [ "$(cursor)" = 1 ] && break; sleep 0.1; done
[ "$(cursor)" = 1 ] || die "after fg the field's cursor stays hidden"
keys Escape
wait_gone "Amount:"

echo "terminal screen checks passed"
