#!/usr/bin/env python3
"""Instructions per call of one function, from a callgrind run that collected only inside it.

    valgrind --tool=callgrind --callgrind-out-file=cg.out --toggle-collect='*measuredFrame*' \\
        build/bench/fk_bench --benchmark_filter='BusyHummusLevelFrame$'
    python3 tools/instructions_per_call.py cg.out measuredFrame World::frame

prints the collected instructions divided by the calls that CALLER made to CALLEE (the calls of
the measured function itself are not recorded, as collection starts inside it).

    python3 tools/instructions_per_call.py cg.out World::frame 'runFrame()::{lambda()#1}' --minus

counts per call of CALLEE as before, but first takes away what the calls to CALLEE cost
(inclusive): a window run collected in World::frame, whose drawing is the host's lambda called
once a frame, gives the logic's instructions per frame.
"""
import re
import sys


def main():
    args = [a for a in sys.argv[1:] if a != "--minus"]
    minus = "--minus" in sys.argv[1:]
    if len(args) != 3:
        sys.exit(__doc__)
    path, caller, callee = args
    lines = open(path, encoding="utf-8", errors="replace").read().split("\n")
    names, total, calls, inclusive, current = {}, None, 0, 0, ""
    for line in lines:
        m = re.match(r"^c?fn=\((\d+)\)(?: (.*))?", line)
        if m and m.group(2):
            names[m.group(1)] = m.group(2)
        m = re.match(r"^(?:summary|totals): (\d+)", line)
        if m and total is None:
            total = int(m.group(1))
    for i, line in enumerate(lines):
        m = re.match(r"^fn=\((\d+)\)", line)
        if m:
            current = names.get(m.group(1), "")
        m = re.match(r"^cfn=\((\d+)\)", line)
        if m and callee in names.get(m.group(1), "") and caller in current:
            c = re.match(r"calls=(\d+)", lines[i + 1])
            calls += int(c.group(1)) if c else 0
            # The line after "calls=" is "<position> <inclusive cost of these calls>".
            cost = lines[i + 2].split()
            inclusive += int(cost[1]) if c and len(cost) > 1 else 0
    if not total or not calls:
        sys.exit("no collected instructions or no such calls in " + path)
    if minus:
        left = total - inclusive
        print(f"{total} instructions, {inclusive} of them in {calls} calls of {callee}: "
              f"{left / calls:.0f} per call outside them")
    else:
        print(f"{total} instructions over {calls} calls: {total / calls:.0f} per call")


if __name__ == "__main__":
    main()
