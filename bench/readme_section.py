"""Writes a report into README.md between its two marker lines, its goals met or missed."""
from pathlib import Path


def replace_section(readme: Path, start: str, end: str, report: list) -> None:
    """`report` runs from the start marker to the end marker, both included."""
    text = readme.read_text()
    head, rest = text.split(start, 1)
    readme.write_text(head + "\n".join(report) + rest.split(end, 1)[1])
    print("\n".join(report))


def verdict(value: float, goal: float, at_most: bool = True) -> str:
    """"met", or by how much of the goal the value misses it."""
    short = value / goal - 1 if at_most else 1 - value / goal
    return "met" if short <= 0 else f"missed by {short:.0%}"
