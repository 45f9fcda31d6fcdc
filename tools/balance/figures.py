#!/usr/bin/env python3
"""Sums up campaign runs as the balance targets read them, one line per run.

Usage: figures.py RUN.txt... where each RUN.txt is what `playtest` prints for a `campaign` step. A return shows in
the rows as a wave lower than the one before. Columns: the first wave's length; the shortest and longest of waves
2 to 9; whether every one of the first ten matches was followed by a purchase; the wave of the first loss; the
most tries any wave took before the first return; when the first return came; and, for each return, the minutes
the climb before it took to its best wave against the minutes the climb after it took to reach that wave again,
with the share of the first in brackets, then the share of the time the game first took from its start to that
wave, and a + when it then went higher; when wave 30 was first won and the
stages won by then; the stages won in the whole run; and when the first champion fell.
"""
import re
import sys

ROW = re.compile(r"^\s*(\d+)\s+(\d+):(\d\d):(\d\d)\s+(\d+)s\s+(\d+)\s+(?:([SC])(\d+):)?(won|lost)\s+\S+\s+\S+\s+(\d+)")
DOOR = re.compile(r"^(\w+) opened at (\d+):(\d\d):(\d\d)")


def minutes(h, m, s):
    return (int(h) * 3600 + int(m) * 60 + int(s)) / 60


def read(path):
    rows, doors, fights = [], {}, []
    with open(path, encoding="utf-8") as text:
        for line in text:
            if match := ROW.match(line):
                _, h, m, s, length, wave, kind, number, outcome, bought = match.groups()
                row = {"at": minutes(h, m, s), "length": int(length), "wave": int(wave),
                       "lost": outcome == "lost", "bought": int(bought)}
                # A champion fight is no wave of the castle; a stage is, but its loss is no lost wave.
                if kind == "C":
                    fights.append(row)
                    continue
                row["stage"] = int(number) if kind == "S" else 0
                rows.append(row)
            elif match := DOOR.match(line):
                doors[match.group(1)] = minutes(*match.groups()[1:])
    return rows, doors, fights


def climbs(rows):
    """The rows split at each return."""
    parts, current = [], []
    for row in rows:
        if current and row["wave"] < current[-1]["wave"]:
            parts.append(current)
            current = []
        current.append(row)
    return parts + [current] if current else parts


def stages_won(rows, until):
    """The stages won up to the play time given, as a range from the first."""
    won = sorted({r["stage"] for r in rows if r["stage"] and not r["lost"] and r["at"] <= until})
    return f"1-{won[-1]}" if won else "none"


def summary(rows, doors, fights):
    first_try = {}
    for row in rows:
        first_try.setdefault(row["wave"], row)
    early = [first_try[w]["length"] for w in range(2, 10) if w in first_try]
    bought = all(rows[i + 1]["bought"] > 0 for i in range(min(10, len(rows) - 1)))
    first_loss = next((r["wave"] for r in rows if r["lost"] and not r["stage"]), None)
    parts = climbs(rows)
    tries, most = {}, 0
    for row in parts[0]:
        tries[row["wave"]] = tries.get(row["wave"], 0) + 1
        most = max(most, tries[row["wave"]])
    returns = []
    start = 0.0
    for before, after in zip(parts, parts[1:]):
        best = max(r["wave"] for r in before if not r["lost"])
        reached = next((r for r in before if r["wave"] == best and not r["lost"]), None)
        again = next((r for r in after if r["wave"] >= best and not r["lost"]), None)
        back = before[-1]["at"]
        went_on = any(r["wave"] > best and not r["lost"] for r in after)
        climbed = reached["at"] - start
        first = next(r for r in rows if r["wave"] >= best and not r["lost"])["at"]
        took = "-"
        if again and climbed:
            took = f"{again['at'] - back:.0f} ({(again['at'] - back) / climbed:.0%}; {(again['at'] - back) / first:.0%} of {first:.0f})"
        returns.append(f"{best}:{climbed:.0f}->{took}{'+' if went_on else ''}")
        start = back
    first_return = f"{parts[0][-1]['at']:.0f}" if len(parts) > 1 else "-"
    wave30 = next((r["at"] for r in rows if r["wave"] >= 30 and not r["lost"]), None)
    by30 = f"{wave30:.0f}min stages={stages_won(rows, wave30)}" if wave30 else f"- stages={stages_won(rows, 1e9)}"
    champion = next((f"{f['at']:.0f}min" for f in fights if not f["lost"]), "-")
    opened = " ".join(f"{k}={v:.1f}" for k, v in doors.items())
    return (f"wave1={rows[0]['length']}s early={min(early, default=0)}-{max(early, default=0)}s "
            f"buys10={'yes' if bought else 'no'} firstloss={first_loss} maxtries={most} "
            f"return={first_return}min climbs[best:before->after min]={' '.join(returns) or '-'} "
            f"wave30={by30} stages_all={stages_won(rows, 1e9)} champion={champion} "
            f"last={rows[-1]['wave']}@{rows[-1]['at']:.0f}min | {opened}")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    for path in sys.argv[1:]:
        rows, doors, fights = read(path)
        print(f"{path}: " + (summary(rows, doors, fights) if rows else "no rows"))


if __name__ == "__main__":
    main()
