#!/usr/bin/env python3
"""Damage per gold from the balance tables: for every hero, troop and tower, the damage a second it adds with one
level bought at level 1, divided by that level's price.

Usage: damage_per_gold.py [CONTENT_DATA_DIR]   (default: content/data/main)

A level adds the growth row's PerAttackDamage to every blow; a unit strikes AttackMaxCount targets every
AttackDelay seconds. The price is the first step of the unit's curve in UpgradeDt: its own row for the troops
(BowMan, FootMan, BombMan, Catapult), the shared Hero and Tower rows for the others. It reads the tables only and
leaves out skills, criticals, splash and the monsters' armour, so it compares kinds, not matches.
"""
import csv
import sys

TROOP_CURVES = {"MinionHumanBow": "BowMan", "MinionHumanSword": "FootMan", "MinionHumanBomb": "BombMan",
                "MinionCatapult": "Catapult"}


def rows(path):
    with open(path, encoding="utf-8", newline="") as table:
        return {row["Key"]: row for row in csv.DictReader(table, delimiter="\t")}


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "content/data/main"
    basic, growth = rows(f"{data}/CharacterBasicDt.tsv"), rows(f"{data}/CharacterGrowthDt.tsv")
    curves = {row["CostKind"]: row for row in rows(f"{data}/UpgradeDt.tsv").values()}
    print(f"{'kind':<20}{'type':<12}{'dps':>8}{'dps/level':>11}{'price':>7}{'per 100 gold':>14}")
    for key, row in basic.items():
        kind = row["Type"]
        if kind == "Hero":
            curve = "Hero"
        elif kind == "Minion":
            curve = TROOP_CURVES.get(key)
        elif kind.startswith("Tower"):
            curve = "Tower"
        else:
            continue
        if curve not in curves or key not in growth:
            continue
        rate = float(row["AttackMaxCount"]) / float(row["AttackDelay"])
        dps = float(row["AttackDamage"]) * rate
        per_level = float(growth[key]["PerAttackDamage"]) * rate
        price = float(curves[curve]["CostFirst"])
        print(f"{key:<20}{kind:<12}{dps:>8.1f}{per_level:>11.2f}{price:>7.0f}{100 * per_level / price:>14.2f}")


if __name__ == "__main__":
    main()
