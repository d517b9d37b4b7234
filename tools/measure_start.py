#!/usr/bin/env python3
"""What a player waits for, measured from outside the game.

Starts the game in a window RUNS times, each on a new data folder (a first launch), and times
from just before the exec to the moment the game reports its first frame presented ("window:
first frame on screen" on stderr). Then asks it to quit (SIGTERM, which SDL turns into a quit
event) and reads its peak resident memory from the kernel. Prints each run and the minimum and
median of every figure.

--peer PROGRAM times a peer the same way, its runs taking turns with the game's so that both see
the same machine load: the bare SDL2 program built beside the game (build/tools/fk_bare_window,
tools/peer/bare_window.c: a window, the software renderer, one 1920x1080 picture presented), or
with a Godot 3 runner (e.g. godot3-runner) an empty Godot 3 2D project (tools/peer/godot-empty).
The ratio of the game's median to the peer's is printed too. --before GAME times another build of the game (the previous one, say) in the
same turns, for a before/after on one machine load. --size WxH opens both windows at that size (the game's is remembered in its new
data folder before the run).

Run it under a virtual display, e.g.
    xvfb-run -a -s "-screen 0 1920x1080x24" python3 tools/measure_start.py build/falafel-kebab
Extra arguments after `--` go to the game; environment variables set before the command (such
as SDL_RENDER_DRIVER=opengl) reach it unchanged.
"""
import argparse
import os
import re
import signal
import statistics
import subprocess
import sys
import tempfile
import time

MARKER = re.compile(rb"first frame on screen (\d+) ms after start")
PEER_PROJECT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "peer", "godot-empty")


def remember_window_size(game, data, size):
    """Writes the window size the game opens at into its (new) data folder."""
    w, h = size
    script = f"pref set int WindowWidth {w}\npref set int WindowHeight {h}\n"
    subprocess.run([game, "--headless", "--script", "-", "--data-dir", data], input=script.encode(),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)


def timed_run(command, env, timeout, describe):
    """Exec to the first-frame line on stderr; then SIGTERM. (outside ms, inside ms, MB, note)."""
    start = time.monotonic_ns()
    proc = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, env=env)
    output = proc.stderr
    outside = inside = None
    note = ""
    deadline = time.monotonic() + timeout
    for line in output:
        note = describe(line) or note
        m = MARKER.search(line)
        if m:
            outside = (time.monotonic_ns() - start) / 1e6
            inside = int(m.group(1))
            break
        if time.monotonic() > deadline:
            break
    proc.send_signal(signal.SIGTERM)
    try:
        output.read()
    except OSError:
        pass
    _, status, usage = os.wait4(proc.pid, 0)
    proc.returncode = os.waitstatus_to_exitcode(status)
    return outside, inside, usage.ru_maxrss / 1024.0, note


def game_run(game, extra, size, timeout):
    with tempfile.TemporaryDirectory(prefix="fk-start-") as data:
        if size:
            remember_window_size(game, data, size)
        def describe(line):
            return line.decode(errors="replace").strip() if line.startswith(b"window: renderer") else ""
        return timed_run([game, "--data-dir", data, *extra], None, timeout, describe)


def peer_run(runner, size, timeout):
    if "godot" not in os.path.basename(runner):
        command = [runner] + ([f"{size[0]}x{size[1]}"] if size else [])
        return timed_run(command, None, timeout, lambda line: "")
    with tempfile.TemporaryDirectory(prefix="fk-peer-") as data:
        command = [runner, "--path", PEER_PROJECT]
        if size:
            command += ["--resolution", f"{size[0]}x{size[1]}"]
        # Its user folder in the new directory too: a first launch, like the game's.
        env = dict(os.environ, XDG_DATA_HOME=data, XDG_CONFIG_HOME=data, XDG_CACHE_HOME=data)
        return timed_run(command, env, timeout, lambda line: "")


def summary(name, values, unit):
    values = [v for v in values if v is not None]
    if not values:
        return f"{name}: no value"
    return (f"{name}: min {min(values):.1f} {unit}, median {statistics.median(values):.1f} {unit}"
            f" ({len(values)} runs)")


def median_ratio(mine, theirs):
    mine, theirs = [v for v in mine if v is not None], [v for v in theirs if v is not None]
    if not mine or not theirs:
        return None
    return statistics.median(mine) / statistics.median(theirs)


class Figures:
    def __init__(self, name):
        self.name, self.outside, self.inside, self.rss = name, [], [], []

    def add(self, i, run):
        o, n, r, note = run
        self.outside.append(o)
        self.inside.append(n)
        self.rss.append(r)
        shown = "no frame" if o is None else f"{o:.1f} ms outside, {n} ms in-process"
        print(f"{self.name} run {i + 1}: {shown}, peak RSS {r:.1f} MB  {note}", flush=True)

    def report(self):
        print(summary(f"{self.name}: exec to first frame (outside)", self.outside, "ms"))
        print(summary(f"{self.name}: first frame (its own figure)", self.inside, "ms"))
        print(summary(f"{self.name}: peak RSS", self.rss, "MB"))
        return all(o is not None for o in self.outside)


def window_size(text):
    try:
        w, h = (int(v) for v in text.lower().split("x"))
    except ValueError:
        raise argparse.ArgumentTypeError(f"expected WIDTHxHEIGHT, not {text}")
    return w, h


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("game", help="path of the falafel-kebab executable")
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--timeout", type=float, default=20.0, help="seconds to wait for a frame")
    parser.add_argument("--size", type=window_size, help="window size WIDTHxHEIGHT")
    parser.add_argument("--peer", metavar="PROGRAM",
                        help="also time a peer: the bare SDL2 program, or a Godot 3 runner")
    parser.add_argument("--before", metavar="GAME", help="also time another build of the game")
    parser.add_argument("extra", nargs="*", help="arguments for the game (after --)")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        sys.exit("measure_start: no DISPLAY; run it under xvfb-run (see --help)")
    game = Figures("game")
    before = Figures("before") if args.before else None
    peer = Figures("peer") if args.peer else None
    for i in range(args.runs):
        if before:
            before.add(i, game_run(args.before, args.extra, args.size, args.timeout))
        game.add(i, game_run(args.game, args.extra, args.size, args.timeout))
        if peer:
            peer.add(i, peer_run(args.peer, args.size, args.timeout))
    ok = True
    for figures in (before, game, peer):
        if figures:
            ok = figures.report() and ok
    for other in (before, peer):
        ratio = other and median_ratio(game.outside, other.outside)
        if ratio:
            print(f"game / {other.name}: {ratio:.2f} (medians, exec to first frame)")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
