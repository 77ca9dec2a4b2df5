#!/usr/bin/env bash
# Runs a terminal test, and once more if it fails: tmux timing on a loaded
# machine can lose a race that says nothing about the planner. Both runs' output
# is kept, and a pass on the second run says so. 77 is a skip (no tmux): passed
# on to ctest (SKIP_RETURN_CODE), never retried.
script="$1"
shift
bash "$script" "$@"
first=$?
[ "$first" = 0 ] || [ "$first" = 77 ] && exit "$first"
echo "== $(basename "$script") failed once; running it again"
bash "$script" "$@"
second=$?
[ "$second" = 0 ] && echo "== $(basename "$script") passed only on its retry"
exit "$second"
