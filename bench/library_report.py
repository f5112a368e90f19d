#!/usr/bin/python3
"""Writes the library's speed report into README.md between its markers: the C
API per call against one start of punctavo-cli, and the Python module per call
and on its first call against pyfiglet. Every figure is a ratio of two times
measured in the same run."""
import json
import os
import subprocess
import sys
from pathlib import Path

BUILD = Path(sys.argv[1])
README = Path(sys.argv[2])
HERE = Path(__file__).resolve().parent
START = "<!-- library performance: start -->"
END = "<!-- library performance: end -->"


def api_section() -> list:
    out = subprocess.run([str(BUILD / "bench/library_bench"), "--benchmark_format=json",
                          "--benchmark_min_time=0.5"], check=True, capture_output=True, text=True).stdout
    times = {b["name"].split("/")[0]: b["real_time"] * {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b["time_unit"]]
             for b in json.loads(out)["benchmarks"]}
    call, start = times["BM_ApiRenderAndPack"], times["BM_CliStart"]
    return ["| C, drawing \"Hello\" | ratio |", "|---|---|",
            f"| `punctavo_render` + `punctavo_pack` per call on an open context ÷ one start of "
            f"`punctavo-cli Hello` | {call / start:.4f} |",
            f"| one start of `punctavo-cli Hello` ÷ one such call | {start / call:.0f} |"]


def python_section() -> list:
    env = dict(os.environ, PYTHONPATH=str(BUILD / "python"))
    out = subprocess.run(["/usr/bin/python3", str(HERE / "library/python_bench.py")], check=True,
                         capture_output=True, text=True, env=env).stdout
    t = json.loads(out)
    ours, theirs = t["punctavo"], t["pyfiglet"]
    return ["| Python, drawing \"Hello\" | `punctavo.render` ÷ `pyfiglet.figlet_format` |", "|---|---|",
            f"| per call, after the first | {ours['per_call'] / theirs['per_call']:.3f} |",
            f"| first call, with the import and the opening of the fonts | "
            f"{ours['first_call'] / theirs['first_call']:.2f} |"]


def main() -> None:
    report = [START, "", f"Made by `bash bench/library_report.sh` on {os.cpu_count()} cores (load average "
              f"{os.getloadavg()[0]:.1f} as it started), Release build.", "",
              *api_section(), "", *python_section(), "", END]
    text = README.read_text()
    head, rest = text.split(START, 1)
    README.write_text(head + "\n".join(report) + rest.split(END, 1)[1])
    print("\n".join(report))


main()
