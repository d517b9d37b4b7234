#!/usr/bin/env python3
"""Instructions per call of one function, from a callgrind run that collected only inside it.

    valgrind --tool=callgrind --callgrind-out-file=cg.out --toggle-collect='*measuredFrame*' \\
        build/bench/fk_bench --benchmark_filter='BusyHummusLevelFrame$'
    python3 tools/instructions_per_call.py cg.out measuredFrame World::frame

prints the collected instructions divided by the calls that CALLER made to CALLEE (the calls of
the measured function itself are not recorded, as collection starts inside it).
"""
import re
import sys


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    path, caller, callee = sys.argv[1:]
    lines = open(path, encoding="utf-8", errors="replace").read().split("\n")
    names, total, calls, current = {}, None, 0, ""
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
    if not total or not calls:
        sys.exit("no collected instructions or no such calls in " + path)
    print(f"{total} instructions over {calls} calls: {total / calls:.0f} per call")


if __name__ == "__main__":
    main()
