#!/usr/bin/env bash
# Runs a terminal test, and once more if it fails: tmux timing on a loaded
# machine can lose a race that says nothing about the planner. Both runs' output is kept.
script="$1"
shift
bash "$script" "$@" && exit 0
echo "== $(basename "$script") failed once; running it again"
bash "$script" "$@"
