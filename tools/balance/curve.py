#!/usr/bin/env python3
"""Draws the balance curve: the wave each match was fought at against the play time, one line per campaign run.

Usage: curve.py OUT.svg RUN.txt... where each RUN.txt is what `playtest` prints for a `campaign` step. A file
whose name holds "never" is drawn as a player who never buys (dashed); the others as a player who buys.
"""
import re
import sys

WIDTH, HEIGHT = 760, 420
LEFT, RIGHT, TOP, BOTTOM = 60, 170, 30, 50
COLOURS = ["#d9480f", "#1c7ed6", "#2b8a3e", "#ae3ec9", "#f08c00"]
ROW = re.compile(r"^\s*(\d+)\s+(\d+):(\d\d):(\d\d)\s+\d+s\s+(\d+)\s+(?:S\d+:)?(won|lost)\b")


def read_rows(path):
    """(minutes played, wave, lost) for every match of a run."""
    rows = []
    with open(path, encoding="utf-8") as text:
        for line in text:
            match = ROW.match(line)
            if match:
                _, h, m, s, wave, outcome = match.groups()
                rows.append(((int(h) * 3600 + int(m) * 60 + int(s)) / 60, int(wave), outcome == "lost"))
    return rows


def nice_step(span, marks=6):
    for step in (1, 2, 5, 10, 15, 20, 30, 60, 120, 300):
        if span / step <= marks:
            return step
    return span / marks


def draw(out, runs):
    longest = max((r[-1][0] for _, r in runs if r), default=1)
    highest = max((max(w for _, w, _ in r) for _, r in runs if r), default=1)
    plot_w, plot_h = WIDTH - LEFT - RIGHT, HEIGHT - TOP - BOTTOM
    x = lambda minutes: LEFT + plot_w * minutes / longest
    y = lambda wave: TOP + plot_h * (1 - wave / highest)
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" font-family="sans-serif" '
             f'font-size="12"><rect width="100%" height="100%" fill="#fffaf0"/>']
    for minutes in range(0, int(longest) + 1, nice_step(longest)):
        parts.append(f'<line x1="{x(minutes):.1f}" y1="{TOP}" x2="{x(minutes):.1f}" y2="{TOP + plot_h}" '
                     f'stroke="#e9dcc4"/><text x="{x(minutes):.1f}" y="{TOP + plot_h + 16}" '
                     f'text-anchor="middle">{minutes}</text>')
    for wave in range(0, highest + 1, nice_step(highest)):
        parts.append(f'<line x1="{LEFT}" y1="{y(wave):.1f}" x2="{LEFT + plot_w}" y2="{y(wave):.1f}" '
                     f'stroke="#e9dcc4"/><text x="{LEFT - 6}" y="{y(wave) + 4:.1f}" text-anchor="end">{wave}</text>')
    parts.append(f'<text x="{LEFT + plot_w / 2}" y="{HEIGHT - 12}" text-anchor="middle">minutes played</text>'
                 f'<text x="16" y="{TOP + plot_h / 2}" transform="rotate(-90 16 {TOP + plot_h / 2})" '
                 f'text-anchor="middle">wave</text>')
    for index, (name, rows) in enumerate(runs):
        colour = COLOURS[index % len(COLOURS)] if "never" not in name else "#495057"
        dash = ' stroke-dasharray="5 4"' if "never" in name else ""
        points = " ".join(f"{x(m):.1f},{y(w):.1f}" for m, w, _ in rows)
        parts.append(f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="2"{dash}/>')
        for m, w, lost in rows:
            if lost:
                parts.append(f'<circle cx="{x(m):.1f}" cy="{y(w):.1f}" r="3" fill="{colour}"/>')
        label_y = TOP + 16 * index
        parts.append(f'<line x1="{LEFT + plot_w + 12}" y1="{label_y}" x2="{LEFT + plot_w + 32}" y2="{label_y}" '
                     f'stroke="{colour}" stroke-width="2"{dash}/><text x="{LEFT + plot_w + 38}" y="{label_y + 4}">'
                     f'{name}</text>')
    parts.append("</svg>\n")
    with open(out, "w", encoding="utf-8") as svg:
        svg.write("".join(parts))


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    runs = []
    for path in sys.argv[2:]:
        name = path.rsplit("/", 1)[-1].rsplit(".", 1)[0]
        runs.append((name, read_rows(path)))
    draw(sys.argv[1], runs)


if __name__ == "__main__":
    main()
