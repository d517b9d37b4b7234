#!/usr/bin/env python3
"""Writes the 40 grill level designs, scenes/levels/grill/level01.json .. level40.json.

    python3 tools/grill_levels.py [OUT_DIR]

The designs follow one rule (docs/levels.md, "The grill designs"), the same for every level and
deterministic: run it again and the files come out byte for byte the same. Change the rule here
and regenerate; do not edit the files by hand.
"""
import json
import math
import os
import random
import sys

LEVELS = 40

# Plate content codes by what they hold: (code, meat, vegetables). Meats: K(abab), F (koftah),
# S(heesh); vegetables: o(nions), p(eppers), t(omatoes). The codes are fixed numbers.
PLATES = [
    (1, "K", ""), (2, "F", ""), (3, "S", ""),
    (4, "", "o"), (5, "", "p"), (6, "", "t"),
    (11, "K", "o"), (12, "K", "p"), (13, "K", "t"),
    (21, "F", "o"), (22, "F", "p"), (23, "F", "t"),
    (31, "S", "o"), (32, "S", "p"), (33, "S", "t"),
    (45, "", "op"), (46, "", "ot"), (56, "", "pt"),
    (111, "K", "ot"), (112, "K", "op"), (113, "K", "opt"), (141, "K", "pt"),
    (211, "F", "ot"), (212, "F", "op"), (213, "F", "opt"), (241, "F", "pt"),
    (311, "S", "ot"), (312, "S", "op"), (313, "S", "opt"), (341, "S", "pt"),
    (456, "", "opt"),
]
COLA = 10

# The level from which the grill offers each item (its dispenser unlocks): kabab and onions from
# the start, koftah and peppers from 4, sheesh and tomatoes from 18.
OPENS = {"K": 1, "o": 1, "F": 4, "p": 4, "S": 18, "t": 18}

# Base prices: a plate 8, each meat 10, each vegetable 8; a cola 8.
PLATE_PRICE, MEAT_PRICE, VEG_PRICE, COLA_PRICE = 8, 10, 8, 8

LOOKS = ["m1H", "m2H", "m3H", "m4H", "m5H", "m6H", "m7H", "m8H", "m10H", "m11H", "m12H",
         "w1H", "w2H", "w3H", "w4H", "w5H", "w6H", "w7H", "w8H"]


def offered(level):
    """The plate codes whose every item is on offer at this level."""
    return [p for p in PLATES if all(OPENS[i] <= level for i in p[1] + p[2])]


def price(code):
    if code == COLA:
        return COLA_PRICE
    _, meat, veg = next(p for p in PLATES if p[0] == code)
    return PLATE_PRICE + MEAT_PRICE * len(meat) + VEG_PRICE * len(veg)


def plate_weight(plate, level):
    """How often a plate is ordered: plates of about the level's typical size, and (strongly)
    plates with an item that opened in the last three levels."""
    _, meat, veg = plate
    size = len(meat) + len(veg)
    t = (level - 1) / (LEVELS - 1)
    typical = 1.3 + 1.2 * t
    w = math.exp(-((size - typical) ** 2) / 1.2)
    if any(0 <= level - OPENS[i] < 3 and OPENS[i] > 1 for i in meat + veg):
        w *= 3.0
    return w


def items(code):
    """(meats, vegetables) on a plate; a cola has neither."""
    p = next((p for p in PLATES if p[0] == code), None)
    return (0, 0) if p is None else (len(p[1]), len(p[2]))


def design(level):
    rng = random.Random(7000 + level)
    t = (level - 1) / (LEVELS - 1)
    plates = offered(level)
    weights = [plate_weight(p, level) for p in plates]
    count = 5 + level // 4

    def pick_plate():
        return rng.choices(plates, weights)[0][0]

    # How many customers order two or three things: a share that grows with the level, dealt
    # out over the customers at random (the first customer of a level orders one thing).
    doubles = round(count * (0.2 + 0.35 * t))
    triples = 0 if level < 8 else round(count * 0.25 * (level - 8) / (LEVELS - 8))
    sizes = [3] * triples + [2] * doubles + [1] * (count - triples - doubles)
    rng.shuffle(sizes)
    if sizes[0] != 1:
        sizes[sizes.index(1)], sizes[0] = sizes[0], 1
    orders = []
    for slots in sizes:
        order = [pick_plate()]
        for _ in range(slots - 1):
            order.append(COLA if rng.random() < 0.3 and COLA not in order else pick_plate())
        rng.shuffle(order)
        orders.append(order)
    if level == 1:
        orders[0] = [1]  # the very first order: one kabab on a plate
    if not any(COLA in o for o in orders):
        # Every level pours at least one cola: the first two-thing order takes one.
        multi = next((o for o in orders if len(o) > 1), orders[-1])
        if len(multi) == 1:
            multi.append(COLA)
        else:
            multi[-1] = COLA

    # The first four customers come in one after another (seats are free at the start, and the
    # grill cooks slowly at first); the later ones step in soon after a seat frees.
    gap = 9.0 - 7.0 * t
    customers = []
    for i, order in enumerate(orders):
        wait = i * gap + rng.uniform(0.5, 1.5) if i < 4 else rng.uniform(0.3, 2.5 - 2.0 * t)
        look = rng.choice(LOOKS)
        customers.append({
            "order": order,
            "waitTime": round(wait, 1),
            "patience": round(40 - 10 * t),
            "look": look,
            "gender": "male" if look[0] == "m" else "female",
        })

    # The clock: the busier grill (meat or vegetables) sets the pace, 12 s an item at level 1
    # (one place, no upgrade) falling to 3 s at level 40 (more places, shorter cooking); then
    # 2.5 s to carry each item to its plate, 3 s to take and serve each plate, 2 s a cola.
    codes = [c for o in orders for c in o]
    meats = sum(items(c)[0] for c in codes)
    vegs = sum(items(c)[1] for c in codes)
    colas = codes.count(COLA)
    clock = (30 + (12 - 9 * t) * max(meats, vegs) + 2.5 * (meats + vegs) +
             3 * (len(codes) - colas) + 2 * colas)
    income = sum(price(c) for c in codes)
    return {
        "restaurant": "MashawiRestLevel",
        "level": level,
        "clockSeconds": int(5 * round(clock / 5)),
        "moneyGoal": int(5 * round(0.85 * income / 5)),
        "tutorial": "",
        "customers": customers,
    }


def write(level, path):
    d = design(level)
    lines = ["{"]
    for key in ("restaurant", "level", "clockSeconds", "moneyGoal", "tutorial"):
        lines.append(f'  "{key}": {json.dumps(d[key])},')
    lines.append('  "customers": [')
    rows = [json.dumps(c, separators=(", ", ": ")) for c in d["customers"]]
    lines.append(",\n".join("    " + r for r in rows))
    lines.append("  ]")
    lines.append("}")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "scenes", "levels", "grill")
    os.makedirs(out, exist_ok=True)
    for level in range(1, LEVELS + 1):
        write(level, os.path.join(out, f"level{level:02d}.json"))


if __name__ == "__main__":
    main()
