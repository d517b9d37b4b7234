#!/usr/bin/env python3
"""What a player waits for, measured from outside the game.

Starts the game in a window RUNS times, each on a new data folder (a first launch), and times
from just before the exec to the moment the game reports its first frame presented ("window:
first frame on screen" on stderr). Then asks it to quit (SIGTERM, which SDL turns into a quit
event) and reads its peak resident memory from the kernel. Prints each run and the minimum and
median of every figure.

Run it under a virtual display, e.g.
    xvfb-run -a -s "-screen 0 1920x1080x24" python3 tools/measure_start.py build/falafel-kebab
Extra arguments after `--` go to the game; environment variables set before the command (such
as SDL_RENDER_DRIVER=opengl) reach it unchanged.
"""
import argparse
import os
import re
import resource
import signal
import statistics
import subprocess
import sys
import tempfile
import time

MARKER = re.compile(rb"window: first frame on screen (\d+) ms after start")


def one_run(game, extra, timeout):
    with tempfile.TemporaryDirectory(prefix="fk-start-") as data:
        start = time.monotonic_ns()
        proc = subprocess.Popen([game, "--data-dir", data, *extra], stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        outside = inside = None
        renderer = ""
        deadline = time.monotonic() + timeout
        for line in proc.stderr:
            if line.startswith(b"window: renderer"):
                renderer = line.decode(errors="replace").strip()
            m = MARKER.search(line)
            if m:
                outside = (time.monotonic_ns() - start) / 1e6
                inside = int(m.group(1))
                break
            if time.monotonic() > deadline:
                break
        proc.send_signal(signal.SIGTERM)
        try:
            proc.stderr.read()
        except OSError:
            pass
        _, status, usage = os.wait4(proc.pid, 0)
        proc.returncode = os.waitstatus_to_exitcode(status)
        return outside, inside, usage.ru_maxrss / 1024.0, renderer


def summary(name, values, unit):
    values = [v for v in values if v is not None]
    if not values:
        return f"{name}: no value"
    return (f"{name}: min {min(values):.1f} {unit}, median {statistics.median(values):.1f} {unit}"
            f" ({len(values)} runs)")


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("game", help="path of the falafel-kebab executable")
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--timeout", type=float, default=20.0, help="seconds to wait for a frame")
    parser.add_argument("extra", nargs="*", help="arguments for the game (after --)")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        sys.exit("measure_start: no DISPLAY; run it under xvfb-run (see --help)")
    outside, inside, rss = [], [], []
    for i in range(args.runs):
        o, n, r, renderer = one_run(args.game, args.extra, args.timeout)
        outside.append(o)
        inside.append(n)
        rss.append(r)
        shown = "no frame" if o is None else f"{o:.1f} ms outside, {n} ms in-process"
        print(f"run {i + 1}: {shown}, peak RSS {r:.1f} MB  {renderer}")
    print(summary("exec to first frame (outside)", outside, "ms"))
    print(summary("first frame (the game's own figure)", inside, "ms"))
    print(summary("peak RSS", rss, "MB"))
    return 0 if all(o is not None for o in outside) else 1


if __name__ == "__main__":
    sys.exit(main())
