#!/usr/bin/env python3
"""Fits the goals and clocks of one restaurant's 40 levels to three free players at once.

    python3 tools/levels/three_players.py hummus|grill [--build build] [--rounds N]

The customers of every design stay as the generator made them (hummus_levels.py,
grill_levels.py); only `moneyGoal` and `clockSeconds` move. Each round the level bot plays the
campaign from a new save, in parallel: the skilled player (0.35 s a gesture), the casual one
(0.8 s), the slow one (about 1.5 s, slips, late cash) and the slow one with the Relaxed setting
on, the last three with several seeds (SEEDS; a level counts its worst run). Each level's goal is then the highest that keeps

    skilled: three stars          (its gold at least the goal, with a safety share)
    casual:  two stars            (at least 0.85 of the goal), three in levels 1 to 15
    slow:    one star             (at least 0.70 of the goal)
    relaxed slow: two stars,
    a new player's menu: three stars within reach (the customers' bills at base prices),

and no higher than the plan: the slow player's margin over the one-star mark falling from
SLOW_MARGIN[0] at level 1 to SLOW_MARGIN[1] at level 40, the casual one's from CASUAL_MARGIN[0]
to CASUAL_MARGIN[1] (whichever gives the higher goal, within the limits above). Where the slow
player is held back by the clock (it ran out and its star is the tightest limit), that level's
clock grows by 15 %, up to MAX_CLOCK_GROWTH times what it was when the tuner started; where
instead its customers give up (LOST_FOR_PATIENCE or more), their patience grows by a tenth, up
to MAX_PATIENCE_GROWTH times. The hummus levels up to GENTLE_UNTIL keep at most their goal (the
first levels stay generous, their tutorials too). Goals change what the players buy, so this
repeats; the round with the fewest levels off (then the nearest to the plan) is kept.
"""
import argparse
import concurrent.futures
import copy
import json
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tuning import ROOT, round5, write_design  # noqa: E402

LEVELS = 40
LINE = re.compile(r"level (\d+): stars (\d+)  gold (\d+)/(\d+)  served (\d+)  lost (\d+)  "
                  r"clock (\d+)%( \(ran out\))?.*seconds (\d+)")
PLAYERS = {"skilled": [], "casual": ["--casual"], "slow": ["--slow"], "relaxed": ["--slow", "--relaxed"]}
# The casual and the slow player's hands vary from run to run (their reaction times and slips
# come from a seed): each plays with these seeds, and a level counts what its worst run got.
SEEDS = {"skilled": [1], "casual": [1, 2], "slow": [1, 2, 3, 4], "relaxed": [1, 2]}

# Shares of the goal a player's gold must reach, with room for a try that goes a little worse.
THREE_STARS_SKILLED = 1.03
TWO_STARS_CASUAL = 0.88
THREE_STARS_CASUAL = 1.02
ONE_STAR_SLOW = 0.74
TWO_STARS_RELAXED = 0.92
CASUAL_THREE_STARS_UNTIL = 15
SLOW_MARGIN = (0.55, 0.08)
CASUAL_MARGIN = (0.60, 0.18)
GENTLE_UNTIL = {"hummus": 18, "grill": 0}
PINNED = {"hummus": {1}, "grill": set()}
# After those levels the clock gives the skilled player this much of the time it needs to serve
# everyone, from the first of them to level 40: the clock ends the level for a player slower
# than that, so the casual player loses its third star in a growing share of the levels. It
# needs customers who come in at a calm pace (hummus_levels.py): with the grill's rush the slow
# player would earn a third of what the casual one does, so the grill keeps the rules below.
CLOCK_ROOM = {"hummus": (1.10, 0.92), "grill": None}
CLOCK_ROUNDS = 2
MAX_CLOCK_GROWTH = 2.5
LOST_FOR_PATIENCE = 3
MAX_PATIENCE_GROWTH = 1.5
DEFAULT_PATIENCE = 30  # a customer without "patience" in its design waits this long


def folder(restaurant):
    return os.path.join(ROOT, "scenes", "levels", restaurant)


def path_of(restaurant, level):
    return os.path.join(folder(restaurant), f"level{level:02d}.json")


def load(restaurant):
    designs = {}
    for level in range(1, LEVELS + 1):
        with open(path_of(restaurant, level)) as f:
            designs[level] = json.load(f)
    return designs


def save(restaurant, designs):
    for level, d in designs.items():
        if level in PINNED[restaurant]:
            continue
        write_design(path_of(restaurant, level), d["restaurant"], level, d["clockSeconds"],
                     d["moneyGoal"], d.get("tutorial", ""), d["customers"])


def play(build, restaurant, args):
    grill = ["--grill"] if restaurant == "grill" else []
    out = subprocess.run([os.path.join(build, "tools", "fk_bot"), "campaign", *grill, *args, "--past-walls"],
                         check=True, capture_output=True, text=True).stdout
    rows = {}
    for m in LINE.finditer(out):
        level, stars, money, goal, served, lost, clock, out_, seconds = m.groups()
        rows[int(level)] = dict(stars=int(stars), money=int(money), goal=int(goal), lost=int(lost),
                                clock=int(clock), ranOut=bool(out_), seconds=int(seconds))
    return rows


def play_all(build, restaurant):
    subprocess.run(["cmake", "--build", build, "--target", "fk_levels", "fk_bot"], check=True,
                   stdout=subprocess.DEVNULL)
    jobs = [(who, seed) for who in PLAYERS for seed in SEEDS[who]]
    with concurrent.futures.ThreadPoolExecutor(6) as pool:
        done = {job: pool.submit(play, build, restaurant, PLAYERS[job[0]] + ["--seed", str(job[1])])
                for job in jobs}
        results = {job: r.result() for job, r in done.items()}
    runs = {}
    for who in PLAYERS:
        worst = {}
        for seed in SEEDS[who]:
            for level, row in results[(who, seed)].items():
                if level not in worst or row["money"] < worst[level]["money"]:
                    worst[level] = dict(row, ranOut=row["ranOut"] or worst.get(level, {}).get("ranOut", False))
        runs[who] = worst
    return runs


def along(pair, level):
    t = (level - 1) / (LEVELS - 1)
    return pair[0] + (pair[1] - pair[0]) * t


def along_late(pair, level):
    """From pair[0] after the levels where the casual player wins three stars to pair[1] at 40."""
    t = (level - CASUAL_THREE_STARS_UNTIL - 1) / (LEVELS - CASUAL_THREE_STARS_UNTIL - 1)
    return pair[0] + (pair[1] - pair[0]) * t


def fits(level, runs, goal):
    """What is wrong with this goal for the players' last run (empty when nothing is)."""
    wrong = []
    s, c, w, r = (runs[p].get(level) for p in ("skilled", "casual", "slow", "relaxed"))
    if not s or s["money"] < goal:
        wrong.append("skilled < 3")
    if not c or c["money"] < 0.85 * goal:
        wrong.append("casual < 2")
    if not w or w["money"] < 0.70 * goal:
        wrong.append("slow < 1")
    if not r or r["money"] < 0.85 * goal:
        wrong.append("relaxed < 2")
    return wrong


def base_incomes(build, restaurant):
    """What each level's customers pay at a new player's prices: three stars must be within
    reach of a menu without upgrades."""
    out = subprocess.run([os.path.join(build, "tools", "fk_bot"), "income"], check=True,
                         capture_output=True, text=True).stdout
    return {int(m.group(1)): int(m.group(2))
            for m in re.finditer(rf"{restaurant} level (\d+): income (\d+)", out)}


def fit(restaurant, designs, runs, original, incomes):
    changed = 0
    for level in range(1, LEVELS + 1):
        if level in PINNED[restaurant]:
            continue
        s, c, w, r = (runs[p].get(level) for p in ("skilled", "casual", "slow", "relaxed"))
        if not (s and c and w and r):
            continue
        d = designs[level]
        limits = {"skilled": s["money"] / THREE_STARS_SKILLED, "casual": c["money"] / TWO_STARS_CASUAL,
                  "slow": w["money"] / ONE_STAR_SLOW, "relaxed": r["money"] / TWO_STARS_RELAXED}
        if level <= CASUAL_THREE_STARS_UNTIL:
            limits["casual"] = min(limits["casual"], c["money"] / THREE_STARS_CASUAL)
        limits["menu"] = incomes[level]
        if level <= GENTLE_UNTIL[restaurant]:
            limits["gentle"] = original[level]["moneyGoal"]
        plan = max(w["money"] / (0.70 + along(SLOW_MARGIN, level)),
                   c["money"] / (0.70 + along(CASUAL_MARGIN, level)))
        tightest = min(limits, key=limits.get)
        goal = round5(min(plan, limits[tightest]) - 2.4)  # rounded down to a multiple of 5
        if CLOCK_ROOM[restaurant] and level > CASUAL_THREE_STARS_UNTIL:
            # The clock follows the skilled player's time: room times what it needed to serve
            # everyone. Below 1 the clock ends its level too; it stays while the skilled
            # player still wins three stars, and grows when it does not.
            room = along_late(CLOCK_ROOM[restaurant], level)
            before = d["clockSeconds"]
            if not s["ranOut"]:
                d["clockSeconds"] = round5(before * s["clock"] / 100.0 * room)
            elif s["money"] < THREE_STARS_SKILLED * d["moneyGoal"]:
                d["clockSeconds"] = round5(before * 1.1)
            changed += d["clockSeconds"] != before
        elif tightest == "slow" and w["ranOut"] and plan > limits["slow"] and \
                d["clockSeconds"] < MAX_CLOCK_GROWTH * original[level]["clockSeconds"]:
            d["clockSeconds"] = int(round(d["clockSeconds"] * 1.15 / 5.0)) * 5
            changed += 1
        elif tightest == "slow" and not w["ranOut"] and w["lost"] >= LOST_FOR_PATIENCE and plan > limits["slow"]:
            # The clock is not what holds the slow player back: its customers give up.
            for customer, before in zip(d["customers"], original[level]["customers"]):
                most = MAX_PATIENCE_GROWTH * before.get("patience", DEFAULT_PATIENCE)
                grown = min(most, round(customer.get("patience", DEFAULT_PATIENCE) * 1.1))
                if grown != customer.get("patience", DEFAULT_PATIENCE):
                    customer["patience"] = grown
                    changed += 1
        if goal != d["moneyGoal"]:
            d["moneyGoal"] = goal
            changed += 1
    return changed


def distance(runs, level):
    """How far the slow and the casual player's margins are from the plan at this level."""
    w, c = runs["slow"].get(level), runs["casual"].get(level)
    if not (w and c):
        return 1.0
    return (abs(w["money"] / w["goal"] - 0.70 - along(SLOW_MARGIN, level)) +
            abs(c["money"] / c["goal"] - 0.70 - along(CASUAL_MARGIN, level)))


def report(restaurant, runs, round_):
    bad = {lv: fits(lv, runs, runs["skilled"][lv]["goal"]) for lv in range(1, LEVELS + 1)
           if lv in runs["skilled"]}
    bad = {lv: why for lv, why in bad.items() if why}
    off = sum(distance(runs, lv) for lv in range(1, LEVELS + 1)) / LEVELS
    print(f"{restaurant} round {round_}: {off:.3f} from the plan a level; levels off {bad or 'none'}",
          file=sys.stderr)
    return len(bad), off


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("restaurant", choices=["hummus", "grill"])
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--rounds", type=int, default=8)
    args = ap.parse_args()
    designs = load(args.restaurant)
    original = copy.deepcopy(designs)
    incomes = base_incomes(args.build, args.restaurant)
    best = None
    for round_ in range(1, args.rounds + 1):
        runs = play_all(args.build, args.restaurant)
        score = report(args.restaurant, runs, round_)
        # The first rounds move the late levels' clocks to the skilled player's time; a goal
        # fitted before they settle belongs to another clock.
        settled = round_ > CLOCK_ROUNDS or not CLOCK_ROOM[args.restaurant]
        if settled and (best is None or score < best[0]):
            best = (score, copy.deepcopy(designs))
        if fit(args.restaurant, designs, runs, original, incomes) == 0 and settled:
            break
        save(args.restaurant, designs)
    # A goal only ever comes down to the menu's reach: that makes no star harder for anyone.
    for level, d in best[1].items():
        d["moneyGoal"] = min(d["moneyGoal"], round5(incomes[level] - 2.4))
    save(args.restaurant, best[1])
    subprocess.run(["cmake", "--build", args.build, "--target", "fk_levels"], check=True,
                   stdout=subprocess.DEVNULL)
    print(f"{args.restaurant}: kept the round with {best[0][0]} levels off, {best[0][1]:.3f} from the plan",
          file=sys.stderr)


if __name__ == "__main__":
    main()
