#!/usr/bin/env python3
"""Judges month-long balance runs (brackwyn_balance CSVs) against the
catalogue's goals and prints one row per run.

    python3 tools/balance/judge_runs.py greedy1.csv greedy2.csv ... plain3.csv
"""

import csv
import json
import statistics
import sys
from pathlib import Path

SETTLED_HOURS = 10 / 60
HOURS_PER_DAY = 2
DAILY_SPENT_GOAL = 0.6
ITEMS_PATH = Path(__file__).resolve().parents[2] / "content" / "items.json"


def tier_levels():
    return sorted({it["min_lvl"] for it in json.loads(ITEMS_PATH.read_text(encoding="utf-8"))["items"]})


def largest_tier_gap(levels, reached):
    """The widest span between two tiers' first levels a player of the reached
    level has lived through (the open span up to that level included)."""
    spans = [(min(b, reached) - a, a, b) for a, b in zip(levels, levels[1:]) if a <= reached]
    gap, first, following = max(spans)
    return "%d (%d-%d)" % (gap, first, following)


def reach(rows, level):
    return next((r["play_hours"] for r in rows if r["level"] >= level), None)


def judge(path):
    rows = [{k: float(v) for k, v in r.items()} for r in csv.DictReader(open(path))]
    settled = [r for r in rows if r["play_hours"] >= SETTLED_HOURS]
    frontier = sum(1 for r in settled if r["frontier_level"] > 1.3 * r["level"] + 10)
    one_hit = sum(1 for r in settled if r["one_hit_level"] > r["level"] + 10)
    hours = {}
    for r in settled:
        hours.setdefault(int(r["play_hours"]), []).append(r)
    hits = [statistics.median(r["hits_at_level"] for r in h) for h in hours.values()]
    wins = [statistics.median(r["win_rate_at_level"] for r in h) for h in hours.values()]
    win_out = sum(1 for w in wins if not 0.6 <= w <= 0.98)
    # Level times against the ten before them.
    reached, last = [], 0
    for r in rows:
        while r["level"] > last:
            last += 1
            reached.append(r["play_hours"])
    worst, worst_level = 0, 0
    for i in range(11, len(reached)):
        spans = [reached[j] - reached[j - 1] for j in range(i - 10, i)]
        average = sum(spans) / 10
        if average > 0 and (reached[i] - reached[i - 1]) / average > worst:
            worst, worst_level = (reached[i] - reached[i - 1]) / average, i + 1
    days, short, start = [], [], {"gold_earned": 0, "gold_spent": 0}
    # Only whole days: the run's closing sample opens a day it does not play.
    for day in range(int(rows[-1]["play_hours"] // HOURS_PER_DAY)):
        inside = [r for r in rows if day * HOURS_PER_DAY <= r["play_hours"] < (day + 1) * HOURS_PER_DAY]
        end = inside[-1]
        earned = end["gold_earned"] - start["gold_earned"]
        spent = end["gold_spent"] - start["gold_spent"]
        days.append(spent / earned if earned > 0 else 1)
        if days[-1] < DAILY_SPENT_GOAL:
            short.append("%d: %.2f (%d-%d)" % (day + 1, days[-1], inside[0]["level"], end["level"]))
        start = end
    return {
        "run": path.rsplit("/", 1)[-1].rsplit(".", 1)[0],
        "level": int(rows[-1]["level"]),
        "lvl10 h": reach(rows, 10),
        "lvl100 h": reach(rows, 100),
        "frontier over": frontier,
        "one-hit over": one_hit,
        "min hourly hits": min(hits) if hits else 0,
        "hourly win range": "%.0f-%.0f%%" % (100 * min(wins), 100 * max(wins)) if wins else "-",
        "hours win outside": "%d/%d" % (win_out, len(wins)),
        "worst level ratio": worst,
        "at level": worst_level,
        "min daily spent": min(days) if days else 0,
        "days spent >= 60 %": "%d/%d" % (sum(1 for d in days if d >= DAILY_SPENT_GOAL), len(days)),
        "days below (levels)": ", ".join(short) or "-",
        "month spent": rows[-1]["gold_spent"] / max(1.0, rows[-1]["gold_earned"]),
        "largest tier gap": largest_tier_gap(tier_levels(), int(rows[-1]["level"])),
    }


def main():
    results = [judge(p) for p in sys.argv[1:]]
    if not results:
        print(__doc__)
        return 2
    keys = list(results[0])
    print("| " + " | ".join(keys) + " |")
    print("|" + "---|" * len(keys))
    for r in results:
        cells = []
        for k in keys:
            v = r[k]
            if v is None:
                cells.append("not reached")
            elif isinstance(v, float):
                cells.append("%.2f" % v)
            else:
                cells.append(str(v))
        print("| " + " | ".join(cells) + " |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
