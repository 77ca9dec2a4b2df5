#!/usr/bin/env python3
"""The real binary under an 80 x 25 pty, side by side with its peers.

Each figure is the median of interleaved runs: the start to the full Summary
against `dialog --infobox` to its first box, the Summary to an input page and
to a viewer, the budget save road back to the Summary against `vim -u NONE`
writing one file with `:w`, the bytes a keystroke sends, the peak memory, the
write calls of the first screen (with strace) and one recompute (with
talvo_bench). A screen counts as shown at the last byte before the output
stays quiet; the time runs from the key (or the spawn) to that byte.

usage: bench/pty_bench.py [--runs N] [--build DIR]
Needs dialog and vim (apt-get install dialog vim); strace is optional.
"""
import argparse
import codecs
import fcntl
import json
import os
import select
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import termios
import time

ROWS, COLS = 25, 80
QUIET = 0.05        # no output this long: the screen is complete
KEY_QUIET = 0.02    # the same between typed keys
TIMEOUT = 10.0

ENV = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8",
           TALVO_DATE="12-21-2026")
ENV.pop("NO_COLOR", None)
ENV.pop("TMUX", None)

ENTER, ESC, DOWN = b"\r", b"\x1b", b"\x1bOB"  # keypad mode


class Failed(Exception):
    pass


class Vt:
    """Just enough of a terminal to read the screen's text back: cursor
    motion, erasing, repeats, insert and delete, scrolling."""

    def __init__(self):
        self.rows = [[" "] * COLS for _ in range(ROWS)]
        self.r = self.c = 0
        self.top, self.bottom = 0, ROWS - 1
        self.wrap = False
        self.saved = (0, 0)
        self.last = " "
        self.state, self.seq = "text", ""
        self.decode = codecs.getincrementaldecoder("utf-8")(errors="replace").decode

    def text(self):
        return "\n".join("".join(row) for row in self.rows)

    def scroll(self, n=1, up=True):
        for _ in range(n):
            if up:
                del self.rows[self.top]
                self.rows.insert(self.bottom, [" "] * COLS)
            else:
                del self.rows[self.bottom]
                self.rows.insert(self.top, [" "] * COLS)

    def newline(self):
        if self.r == self.bottom:
            self.scroll()
        elif self.r < ROWS - 1:
            self.r += 1

    def put(self, ch):
        if self.wrap:
            self.c, self.wrap = 0, False
            self.newline()
        self.rows[self.r][self.c] = ch
        self.last = ch
        if self.c == COLS - 1:
            self.wrap = True
        else:
            self.c += 1

    def csi(self, final, params):
        private = params.startswith("?")
        nums = [int(x) if x.isdigit() else 0 for x in params.lstrip("?>").split(";")] if params else []
        n = nums[0] if nums and nums[0] > 0 else 1
        clamp = lambda v, hi: max(0, min(v, hi))
        self.wrap = False
        row = self.rows[self.r]
        if private:
            return
        if final in "Hf":
            self.r = clamp((nums[0] if nums and nums[0] else 1) - 1, ROWS - 1)
            self.c = clamp((nums[1] if len(nums) > 1 and nums[1] else 1) - 1, COLS - 1)
        elif final == "d":
            self.r = clamp(n - 1, ROWS - 1)
        elif final in "G`":
            self.c = clamp(n - 1, COLS - 1)
        elif final == "A":
            self.r = clamp(self.r - n, ROWS - 1)
        elif final == "B":
            self.r = clamp(self.r + n, ROWS - 1)
        elif final == "C":
            self.c = clamp(self.c + n, COLS - 1)
        elif final == "D":
            self.c = clamp(self.c - n, COLS - 1)
        elif final == "K":
            mode = nums[0] if nums else 0
            lo, hi = {0: (self.c, COLS), 1: (0, self.c + 1)}.get(mode, (0, COLS))
            row[lo:hi] = [" "] * (hi - lo)
        elif final == "J":
            mode = nums[0] if nums else 0
            if mode == 0:
                row[self.c:] = [" "] * (COLS - self.c)
                for r in range(self.r + 1, ROWS):
                    self.rows[r] = [" "] * COLS
            elif mode == 1:
                row[:self.c + 1] = [" "] * (self.c + 1)
                for r in range(self.r):
                    self.rows[r] = [" "] * COLS
            else:
                self.rows = [[" "] * COLS for _ in range(ROWS)]
        elif final == "X":
            hi = min(COLS, self.c + n)
            row[self.c:hi] = [" "] * (hi - self.c)
        elif final == "b":
            for _ in range(n):
                self.put(self.last)
        elif final == "@":
            row[self.c:self.c] = [" "] * n
            del row[COLS:]
        elif final == "P":
            del row[self.c:self.c + n]
            row.extend([" "] * (COLS - len(row)))
        elif final in "LM" and self.top <= self.r <= self.bottom:
            for _ in range(n):
                if final == "L":
                    del self.rows[self.bottom]
                    self.rows.insert(self.r, [" "] * COLS)
                else:
                    del self.rows[self.r]
                    self.rows.insert(self.bottom, [" "] * COLS)
        elif final in "ST":
            self.scroll(n, up=final == "S")
        elif final == "r":
            self.top = (nums[0] if nums and nums[0] else 1) - 1
            self.bottom = (nums[1] if len(nums) > 1 and nums[1] else ROWS) - 1
            self.r = self.c = 0

    def feed(self, data):
        for ch in self.decode(data):
            if self.state == "text":
                if ch == "\x1b":
                    self.state = "esc"
                elif ch == "\r":
                    self.c, self.wrap = 0, False
                elif ch == "\n":
                    self.wrap = False
                    self.newline()
                elif ch == "\b":
                    self.c, self.wrap = max(0, self.c - 1), False
                elif ch == "\t":
                    self.c = min(COLS - 1, (self.c // 8 + 1) * 8)
                elif ch >= " ":
                    self.put(ch)
            elif self.state == "esc":
                self.state = "text"
                if ch == "[":
                    self.state, self.seq = "csi", ""
                elif ch == "]":
                    self.state = "osc"
                elif ch in "()*+":
                    self.state = "charset"
                elif ch == "M":
                    if self.r == self.top:
                        self.scroll(up=False)
                    elif self.r > 0:
                        self.r -= 1
                elif ch == "D":
                    self.newline()
                elif ch == "E":
                    self.c = 0
                    self.newline()
                elif ch == "7":
                    self.saved = (self.r, self.c)
                elif ch == "8":
                    self.r, self.c = self.saved
            elif self.state == "csi":
                if "@" <= ch <= "~":
                    self.state = "text"
                    self.csi(ch, self.seq)
                else:
                    self.seq += ch
            elif self.state == "osc":
                if ch in "\x07\x1b":
                    self.state = "text" if ch == "\x07" else "esc"
            elif self.state == "charset":
                self.state = "text"


class Pty:
    """One program on a pty of its own."""

    def __init__(self, argv):
        self.master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLS, 0, 0))
        self.start = time.perf_counter()
        self.pid = os.posix_spawn(argv[0], argv, ENV, setsid=True, file_actions=[
            (os.POSIX_SPAWN_DUP2, slave, 0), (os.POSIX_SPAWN_DUP2, slave, 1),
            (os.POSIX_SPAWN_DUP2, slave, 2)])
        os.close(slave)
        self.vt = Vt()
        self.ended = False

    def send(self, data):
        t = time.perf_counter()
        os.write(self.master, data)
        return t

    def settle(self, marker=None, quiet=QUIET, since=None):
        """Reads until the marker came and the output went quiet; the time
        from `since` to the last byte, and the bytes read."""
        since = self.start if since is None else since
        last = since
        count = 0
        deadline = time.perf_counter() + TIMEOUT
        while True:
            now = time.perf_counter()
            seen = marker is None or marker in self.vt.text()
            if seen and (self.ended or now - last >= quiet):
                return last - since, count
            if now > deadline:
                raise Failed(f"no {marker!r} on the screen:\n{self.vt.text()}")
            wait = quiet - (now - last) if seen else 0.1
            ready, _, _ = select.select([self.master], [], [], max(wait, 0.001))
            if not ready:
                continue
            try:
                data = os.read(self.master, 65536)
            except OSError:
                data = b""
            if not data:
                self.ended = True
                if not seen:
                    raise Failed(f"ended without {marker!r}")
                continue
            last = time.perf_counter()
            count += len(data)
            self.vt.feed(data)

    def peak_kb(self):
        # Not the child's rusage: that would count the spawning process's memory too.
        with open(f"/proc/{self.pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        return 0

    def key(self, data, marker=None, quiet=QUIET):
        return self.settle(marker, quiet, self.send(data))

    def wait(self):
        while not self.ended:
            try:
                ready, _, _ = select.select([self.master], [], [], TIMEOUT)
                if not ready or not os.read(self.master, 65536):
                    self.ended = True
            except OSError:
                self.ended = True
        _, status = os.waitpid(self.pid, 0)
        os.close(self.master)
        if os.waitstatus_to_exitcode(status) != 0:
            raise Failed(f"exit status {os.waitstatus_to_exitcode(status)}")


def talvo_enter_budget(p, values):
    """Types the budget's fields (an empty text keeps the field) up to the
    completion dialog."""
    for i, value in enumerate(values):
        for ch in value:
            p.key(ch.encode(), quiet=KEY_QUIET)
        marker = "Completed" if i == len(values) - 1 else None
        p.key(ENTER, marker, quiet=KEY_QUIET if marker is None else QUIET)


FIRST_BUDGET = ["4000", "2000", "", "800", "1200", "400", "200", "150", "300", "250",
                "200", "300", "400", "", "100"]


def prepare_case(talvo, case):
    """Installs a fresh case and saves a budget into it."""
    p = Pty([talvo, case])
    p.settle("Installation")
    p.key(ENTER, "Summary and Management Menu")
    p.key(ENTER, "DataGuide Option")
    p.key(ENTER, "Input All Data Information")
    talvo_enter_budget(p, FIRST_BUDGET)
    p.key(ENTER, "Summary and Management Menu")
    quit_talvo(p)


def quit_talvo(p):
    p.key(b"\x1bx", "Confirm Exit")
    p.send(b"x")
    p.wait()


def run_talvo(talvo, case, n):
    """One session: start, viewer, input page, one edit saved."""
    f = {}
    p = Pty([talvo, case])
    f["start"], f["first screen bytes"] = p.settle("Summary and Management Menu")
    p.key(ENTER, "Option Menu")
    f["switch to viewer"] = p.key(ENTER, "Pg 1 of 5 Pgs")[0]
    p.key(ESC, "Summary and Management Menu")
    p.key(ENTER, "Option Menu")
    p.key(DOWN, quiet=KEY_QUIET)
    f["switch to input"] = p.key(ENTER, "Edit Data Information")[0]
    # A changed amount every run, so that the save has something to write.
    per_key = [p.key(ch.encode(), quiet=KEY_QUIET)[1] for ch in str(4000 + n % 2)]
    f["bytes per key"] = statistics.median(per_key)
    p.key(ENTER, quiet=KEY_QUIET)
    p.key(b"\x1bx", "Save New Data")
    f["save road"] = p.key(b"x", "Summary and Management Menu")[0]
    f["peak rss"] = p.peak_kb()
    quit_talvo(p)
    return f


def run_dialog():
    p = Pty([shutil.which("dialog"), "--infobox", "Working on the case", "5", "40"])
    t, _ = p.settle(None)
    p.wait()
    return t


def run_vim(path):
    p = Pty([shutil.which("vim"), "-u", "NONE", path])
    p.settle(None)
    p.key(b":w", quiet=KEY_QUIET)
    t, _ = p.key(ENTER, "written", quiet=KEY_QUIET)
    p.send(b":q!\r")
    p.wait()
    return t


def first_screen_writes(talvo, case):
    """The write calls before the first read of the keyboard, with strace."""
    strace = shutil.which("strace")
    if strace is None:
        return None
    log = os.path.join(case, "..", "strace.log")
    p = Pty([strace, "-f", "-qq", "-e", "trace=write,read,pselect6,poll,select", "-o", log,
             talvo, case])
    p.settle("Summary and Management Menu", quiet=0.3)
    quit_talvo(p)
    writes = 0
    with open(log) as f:
        for line in f:
            call = line.split(None, 1)[1] if line[0].isdigit() else line
            if call.startswith(("read(0", "poll(", "pselect6(", "select(")):
                break
            if call.startswith("write(1"):
                writes += 1
    return writes


def recompute_us(bench):
    """One budget recompute (median of talvo_bench repetitions), in microseconds."""
    if not os.path.exists(bench):
        return None
    out = subprocess.run([bench, "--benchmark_filter=BM_Recompute/0$", "--benchmark_format=json",
                          "--benchmark_repetitions=9", "--benchmark_report_aggregates_only=true"],
                         capture_output=True, text=True, check=True).stdout
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            return b["real_time"]
    return None


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--runs", type=int, default=31)
    ap.add_argument("--build", default=os.path.join(os.path.dirname(__file__), "..", "build"))
    args = ap.parse_args()
    talvo = os.path.abspath(os.path.join(args.build, "bin", "talvo"))
    for tool in ("dialog", "vim"):
        if shutil.which(tool) is None:
            sys.exit(f"{tool} is needed: apt-get install {tool}")

    work = tempfile.mkdtemp(prefix="talvo-ptybench-")
    try:
        case = os.path.join(work, "case")
        os.mkdir(case)
        prepare_case(talvo, case)
        text = os.path.join(work, "one.txt")
        with open(text, "w") as f:
            f.write("".join(f"line {i} of a short file\n" for i in range(40)))

        talvo_runs, dialog_t, vim_t = [], [], []
        for n in range(args.runs):
            # Interleaved, the order turned each run.
            steps = [lambda: talvo_runs.append(run_talvo(talvo, case, n)),
                     lambda: dialog_t.append(run_dialog()),
                     lambda: vim_t.append(run_vim(text))]
            for step in (steps if n % 2 == 0 else steps[::-1]):
                step()
        writes = first_screen_writes(talvo, case)
        recompute = recompute_us(os.path.abspath(os.path.join(args.build, "talvo_bench")))
    finally:
        shutil.rmtree(work, ignore_errors=True)

    def med(key):
        return statistics.median(r[key] for r in talvo_runs)

    ms = lambda s: f"{s * 1000:6.2f} ms"
    start, dstart = med("start"), statistics.median(dialog_t)
    save, vsave = med("save road"), statistics.median(vim_t)
    print(f"medians of {args.runs} interleaved runs, {COLS} x {ROWS} pty")
    print(f"start to the full Summary      {ms(start)}   dialog --infobox {ms(dstart)}   ratio {start / dstart:.2f}")
    print(f"Summary to the input page      {ms(med('switch to input'))}")
    print(f"Summary to the viewer          {ms(med('switch to viewer'))}")
    print(f"budget save road to Summary    {ms(save)}   vim -u NONE :w   {ms(vsave)}   ratio {save / vsave:.2f}")
    if recompute is not None:
        print(f"one budget recompute           {ms(recompute / 1e6)}   (talvo_bench)")
    print(f"bytes per keystroke            {med('bytes per key'):6.0f}")
    print(f"first screen                   {med('first screen bytes'):6.0f} bytes"
          + (f" in {writes} writes" if writes is not None else ""))
    print(f"peak RSS (VmHWM after a save)  {med('peak rss') / 1024:6.1f} MB")


if __name__ == "__main__":
    main()
