#!/usr/bin/env bash
# The command line and the refusals before the session: each line below runs
# talvo in an empty directory, with or without a terminal (a tmux pane), and
# checks its status, what it wrote and that it left no file behind.
# Usage: command_line.sh <bin-dir>
set -uo pipefail
name=command_line
bin="$(cd "${1:?usage: command_line.sh <bin-dir>}" && pwd)"
source "$(dirname "${BASH_SOURCE[0]}")/lib/tmux.bash"

tm new-session -d -s e2e -x 80 -y 25 "env PS1='$ ' sh"
# Runs a command line in the pane's shell, stderr to $work/err, status to $work/status
# (a script: an interactive shell drops the rest of a list after Ctrl+C).
start_in_terminal() {
  rm -f "$work/status"
  printf '%s 2>%s\necho $? >%s\n' "$1" "$work/err" "$work/status" >"$work/run.sh"
  keys "clear; sh $work/run.sh" Enter
}
in_terminal() {
  start_in_terminal "$1"
  for _ in $(seq 100); do [ -s "$work/status" ] && return 0; sleep 0.1; done
  die "$1 did not end"
}

failures=0
# where | environment | arguments | status | stream | text it holds
trim() { local v="$1"; v="${v#"${v%%[! ]*}"}"; echo "${v%"${v##*[! ]}"}"; }
while IFS='|' read -r where envs args want stream text; do
  where="$(trim "$where")" envs="$(trim "$envs")" args="$(trim "$args")"
  want="$(trim "$want")" stream="$(trim "$stream")" text="$(trim "$text")"
  [ -z "$where" ] && continue
  dir="$work/run"
  rm -rf "$dir" && mkdir -p "$dir"
  cmd="cd '$dir' && env $envs '$bin/talvo' $args"
  : >"$work/out"
  if [ "$where" = pipe ]; then
    bash -c "$cmd" </dev/null >"$work/out" 2>"$work/err"
    echo $? >"$work/status"
  else
    in_terminal "$cmd"
  fi
  got="$(cat "$work/status")"
  shown="$(cat "$work/$stream")"
  left="$(cd "$dir" && find . -mindepth 1 | head -n 3)"
  what="[$where] $envs talvo $args"
  if [ "$got" != "$want" ]; then
    echo "FAIL: $what: status $got, not $want"; failures=$((failures + 1))
  elif [[ "$shown" != *"$text"* ]]; then
    echo "FAIL: $what: $stream does not hold \"$text\": $shown"; failures=$((failures + 1))
  elif [ -n "$left" ]; then
    echo "FAIL: $what: left $left"; failures=$((failures + 1))
  elif [ "$stream" = out ] && [ -s "$work/err" ]; then
    echo "FAIL: $what: wrote on stderr: $(cat "$work/err")"; failures=$((failures + 1))
  elif LC_ALL=C grep -q '[[:cntrl:]]' <(tr -d '\n' <"$work/$stream"); then
    echo "FAIL: $what: wrote a control byte: $(cat -v "$work/$stream")"; failures=$((failures + 1))
  fi
done <<'TABLE'
pipe |             | --help      | 0 | out | Usage: talvo [--] [case-directory]
pipe |             | --help      | 0 | out | TALVO_PRINTER  the file or device the printer output is appended to
pipe |             | --help      | 0 | out | VTALVO TRAKT1 TRAKT2 TRAKT3
pipe |             | --help      | 0 | out | ~/.local/share/talvo/case1
pipe |             | -h          | 0 | out | Usage: talvo [--] [case-directory]
pipe |             | --help      | 0 | out | ESCDELAY
pipe |             | --version   | 0 | out | talvo 1.0
pipe |             | case --help | 2 | err | talvo: more than one case directory given
pipe |             | -- --help   | 1 | err | talvo: needs a terminal
pipe |             | -x          | 2 | err | talvo: unknown option -x
pipe |             | -x case     | 2 | err | Usage: talvo [--] [case-directory]
pipe |             | --colour    | 2 | err | talvo: unknown option --colour
pipe |             | case other  | 2 | err | talvo: more than one case directory given
pipe |             | -- -dir     | 1 | err | talvo: needs a terminal: standard input and output must be a terminal
pipe |             | case        | 1 | err | talvo: needs a terminal
tty  | -u TERM     | case        | 1 | err | talvo: TERM is not set
tty  | TERM=       | case        | 1 | err | talvo: TERM is not set
tty  | TERM=dumb   | case        | 1 | err | talvo: the terminal type "dumb" cannot place the cursor
tty  | TERM=nosuch | case        | 1 | err | talvo: cannot use the terminal type "nosuch"
tty  | TERM="$(printf 'x\033[2J\007')" | case | 1 | err | talvo: cannot use the terminal type "x←[2J•"
tty  | LC_ALL=C TERM="$(printf 'x\033[2J')" | case | 1 | err | talvo: cannot use the terminal type "x?[2J"
tty  |             | "/dev/null/$(printf '\033]0;t\007')" | 1 | err | talvo: cannot use case directory /dev/null/←]0;t•: Not a directory
TABLE

# -- lets a case directory start with -: the session starts in it.
rm -rf "$work/run" && mkdir -p "$work/run"
start_in_terminal "cd '$work/run' && '$bin/talvo' -- -dir"
wait_for "Program Installation ERROR"
[ -d "$work/run/-dir" ] || { echo "FAIL: -- -dir: no case directory -dir"; failures=$((failures + 1)); }
keys C-c
for _ in $(seq 50); do [ -s "$work/status" ] && break; sleep 0.1; done
[ "$(cat "$work/status" 2>/dev/null)" = 130 ] || { echo "FAIL: -- -dir: Ctrl+C ended with $(cat "$work/status" 2>/dev/null)"; failures=$((failures + 1)); }

if [ "$failures" -ne 0 ]; then
  echo "$failures command line check(s) failed"
  exit 1
fi
echo "command_line.sh: ok"
