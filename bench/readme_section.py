"""Writes a report into README.md between its two marker lines."""
from pathlib import Path


def replace_section(readme: Path, start: str, end: str, report: list) -> None:
    """`report` runs from the start marker to the end marker, both included."""
    text = readme.read_text()
    head, rest = text.split(start, 1)
    readme.write_text(head + "\n".join(report) + rest.split(end, 1)[1])
    print("\n".join(report))
