#!/usr/bin/env bash
# The check-up form on a real terminal (tmux, 80 x 25), traced: each printed
# page of the form is flushed to the disk (fsync of printer.txt) before the
# check-up date is saved (the rename onto vopn1.ctr), so a power cut never
# leaves the form stamped as printed without its pages. Usage:
# checkup_sync.sh <bin-dir>
set -uo pipefail
name=checkup_sync
bin="$(cd "${1:?usage: checkup_sync.sh <bin-dir>}" && pwd)"
unset TALVO_PRINTER
source "$(dirname "${BASH_SOURCE[0]}")/lib/tmux.bash"
command -v strace >/dev/null || { echo "$name: strace not installed, skipped"; exit 77; }
strace -o /dev/null true 2>/dev/null || { echo "$name: strace cannot trace here, skipped"; exit 77; }

trace="$work/trace"
tm new-session -d -s e2e -x 80 -y 25 \
  "cd '$work/case' && TALVO_DATE=12-21-2026 strace -f -e trace=openat,fsync,fdatasync,rename,close -o '$trace' '$bin/talvo' 2>'$work/err'; echo \$? >'$work/status'; sleep 60"
wait_for "Program Installation ERROR"
keys Enter
wait_for "Summary and Management Menu"
# Guides, Financial Planning Check-Up; leave the list; Print Form; OK; both pages.
keys M-g
wait_for "Financial Planning Check-Up"
keys f
wait_for "Suggested Periodic Check-Up"
keys Escape
wait_for "Guides Action Menu"
keys Tab Enter
wait_for "Forms Action Menu"
keys Enter
wait_for "[ Press Return To Print First Page ]"
keys Enter
wait_for "[ Press Return To Print Next Page ]"
keys Enter
wait_for "Summary and Management Menu"
grep -qF "Financial Check-Up Form - Page  2 of 2 Pages" "$work/case/printer.txt" || die "the form was not printed"
keys M-x
wait_for "Confirm Exit"
keys x
expect_status 0

# Each process's descriptors open on printer.txt; the lines of their flushes
# and of the last rename onto vopn1.ctr (the stamp).
read -r flushes lastFlush stamp < <(awk '
  { pid = $1 }
  /openat\(.*"printer\.txt"/ && $NF ~ /^[0-9]+$/ { open[pid, $NF] = 1 }
  /^[0-9]+ +close\(/ { fd = $2; sub(/^close\(/, "", fd); sub(/\).*/, "", fd); delete open[pid, fd] }
  /^[0-9]+ +f(data)?sync\(/ {
    fd = $2; sub(/^f(data)?sync\(/, "", fd); sub(/\).*/, "", fd)
    if ((pid, fd) in open) { n++; last = NR }
  }
  /rename\(.*, "vopn1\.ctr"\) = 0/ { stamp = NR }
  END { print n + 0, last + 0, stamp + 0 }' "$trace")
[ "$flushes" -ge 2 ] || die "the printed pages were flushed $flushes times, not once a page"
[ "$stamp" -gt 0 ] || die "no check-up date was saved"
[ "$lastFlush" -lt "$stamp" ] || die "the check-up date was saved before the last page was flushed"
echo "checkup_sync.sh: ok"
