"""What the level tuners of both restaurants share: the level bot's run, the design file, and the
two tuning steps.

1. `settle_skilled`: the skilled free player plays the designs with an open clock and a token
   goal; a level where it loses a customer is made gentler and the run repeats.
2. `fit_goals`: the slow free player plays all 40 levels (those it loses are opened for it); each
   goal is set so that its margin over the one-star mark follows a `SlowPlan`, within a band of
   the skilled player's income (three stars for it). Goals change what the slow player retries
   and buys, so this repeats until it settles; the round closest to the plan is kept.
"""
import json
import os
import re
import subprocess
import sys
from dataclasses import dataclass

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LEVELS = 40
OPEN_CLOCK, TOKEN_GOAL = 3600, 1

LINE = re.compile(r"level (\d+): stars (\d+)  gold (\d+)/(\d+)  served (\d+)  lost (\d+)  "
                  r"clock (\d+)%.*seconds (\d+)")


def build_levels(build):
    """The bot and the level scenes built from the design files as they are now."""
    subprocess.run(["cmake", "--build", build, "--target", "fk_levels", "fk_bot"], check=True,
                   stdout=subprocess.DEVNULL)


def run_bot(build, *args):
    """One `fk_bot campaign` run on the design files as they are now: a row per level with its
    stars, gold, served and lost customers and seconds."""
    build_levels(build)
    out = subprocess.run([os.path.join(build, "tools", "fk_bot"), "campaign", *args],
                         check=True, capture_output=True, text=True).stdout
    rows = {}
    for m in LINE.finditer(out):
        level, stars, money, goal, served, lost, clock, seconds = map(int, m.groups())
        rows[level] = dict(stars=stars, money=money, served=served, lost=lost, seconds=seconds)
    return rows


def round5(x):
    return max(5, int(round(x / 5.0)) * 5)


def write_design(path, restaurant, level, clock, goal, tutorial, customers):
    """A design file, one customer (a dict, written in its own key order) a line."""
    lines = ["{",
             f'  "restaurant": "{restaurant}",',
             f'  "level": {level},',
             f'  "clockSeconds": {clock},',
             f'  "moneyGoal": {goal},',
             f'  "tutorial": {json.dumps(tutorial)},',
             '  "customers": [']
    lines.append(",\n".join("    " + json.dumps(c, separators=(", ", ": ")) for c in customers))
    lines += ["  ]", "}", ""]
    with open(path, "w") as f:
        f.write("\n".join(lines))


def settle_skilled(build, generate, write, passes, step, bot_args=()):
    """Generates every level (`generate(level, gentle)`), writes it with an open clock and a
    token goal (`write(level, customers, clock, goal)`) and lets the skilled player play them;
    the levels where it loses a customer get `step` more gentleness, up to `passes` runs.
    Returns the designs and the last run's rows."""
    gentle = {level: 1.0 for level in range(1, LEVELS + 1)}
    designs = {}
    for attempt in range(passes):
        for level in range(1, LEVELS + 1):
            designs[level] = generate(level, gentle[level])
            write(level, designs[level], OPEN_CLOCK, TOKEN_GOAL)
        rows = run_bot(build, *bot_args)
        harsh = [lv for lv in range(1, LEVELS + 1) if lv not in rows or rows[lv]["lost"] > 0]
        print(f"pass {attempt + 1}: skilled loses customers in levels {harsh or 'none'}",
              file=sys.stderr)
        if not harsh:
            break
        for lv in harsh:
            gentle[lv] += step
    missing = [lv for lv in range(1, LEVELS + 1) if lv not in rows]
    if missing:
        sys.exit(f"the skilled player did not play levels {missing}; the designs keep an open clock")
    return designs, rows


@dataclass(frozen=True)
class SlowPlan:
    """What the slow player's run should look like, level by level."""
    # Its margin over the one-star mark, in shares of the goal: straight lines between these
    # (level, margin) points.
    margins: tuple
    # From this level on it loses some levels (all its tries), a share that grows by one in
    # eighteen a level; it wins the others.
    fails_from: int
    # How far from the one-star mark a level is set that it is meant to win or to lose: near
    # enough that it is a close call, far enough that it is the same call on every try.
    close_call: float = 0.02
    one_star: float = 0.70
    # The goal stays within these shares of the skilled player's income: three stars for it, and
    # never a goal that a player earns without trying.
    goal_shares: tuple = (0.45, 0.90)
    skilled_clock: float = 0.70  # the largest share of the clock the skilled player may need
    rounds: int = 12

    def planned_margin(self, level):
        for (a, ma), (b, mb) in zip(self.margins, self.margins[1:]):
            if level <= b:
                t = max(0.0, (level - a) / (b - a))
                return ma + (mb - ma) * t
        return self.margins[-1][1]

    def slow_fails(self, level):
        """Whether the slow player is meant to lose this level: the lost levels thicken
        steadily (their count is the running sum of a share that grows by one in eighteen a
        level)."""
        if level < self.fails_from:
            return False

        def lost_up_to(lv):
            return int(sum((k - self.fails_from + 1) / 18.0 for k in range(self.fails_from, lv + 1))
                       + 1e-9)
        return lost_up_to(level) > lost_up_to(level - 1)

    def target_margin(self, level):
        m = self.planned_margin(level)
        return min(m, -self.close_call) if self.slow_fails(level) else max(m, self.close_call)

    def goal_for(self, slow_money, skilled_money, target):
        goal = slow_money / (self.one_star + target)
        lo, hi = self.goal_shares
        return round5(min(hi * skilled_money, max(lo * skilled_money, goal)))

    def miss(self, level, row, goal):
        """How far a slow run of this level is from the plan: a win where a loss is planned (or
        the other way round) counts as a whole level, the margin's distance from its target a
        share."""
        if row is None:
            return 1.0
        won = row["stars"] > 0
        wrong = 1.0 if won == self.slow_fails(level) else 0.0
        return wrong + abs(row["money"] / goal - self.one_star - self.target_margin(level))


def fit_goals(build, plan, skilled, clocks, goals, write_all, first=1, bot_args=()):
    """Sets the goals (and, where no goal can make a level hard enough for the slow player, a
    shorter clock) of levels `first` to 40 so that the slow player's run follows `plan`.
    `write_all(clocks, goals)` writes every design; returns the clocks and goals of the round
    closest to the plan, written."""
    clocks, goals = dict(clocks), dict(goals)
    planned = range(first, LEVELS + 1)
    nudge = {level: 0.0 for level in planned}
    best = None
    for attempt in range(plan.rounds):
        write_all(clocks, goals)
        slow = run_bot(build, *bot_args, "--slow", "--past-walls")
        score = sum(plan.miss(lv, slow.get(lv), goals[lv]) for lv in planned)
        wrong = [lv for lv in planned if lv not in slow or (slow[lv]["stars"] > 0) == plan.slow_fails(lv)]
        print(f"slow round {attempt + 1}: off the plan by {score:.2f}, wrong outcome in levels "
              f"{wrong or 'none'}", file=sys.stderr)
        if best is None or score < best[0]:
            best = (score, dict(clocks), dict(goals))
        if score < 0.3 and not wrong:
            break
        for level in planned:
            row = slow.get(level)
            money = row["money"] if row else 0
            if level in wrong:
                # Won where it should lose (or lost where it should win) on some try: the next
                # round's goal a little further from the mark.
                nudge[level] += -plan.close_call if plan.slow_fails(level) else plan.close_call
            target = plan.target_margin(level) + nudge[level]
            wanted = money / (plan.one_star + target)
            ceiling = plan.goal_shares[1] * skilled[level]["money"]
            if wanted > ceiling:
                # The slow player earns nearly what the skilled one does: no goal can make the
                # level harder for it, a shorter clock can (the skilled player still needs at
                # most `skilled_clock` of it).
                shortest = skilled[level]["seconds"] / plan.skilled_clock
                clocks[level] = int(max(shortest, clocks[level] * ceiling / wanted) / 5) * 5 + 5
            goals[level] = plan.goal_for(money, skilled[level]["money"], target)
    _, clocks, goals = best
    write_all(clocks, goals)
    build_levels(build)  # so that a report run next plays these designs
    return clocks, goals
