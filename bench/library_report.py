#!/usr/bin/python3
"""Writes the library's speed report into README.md between its markers: the C
API per call against one start of punctavo-cli, and the Python module per call,
on its first call and in two threads against pyfiglet and the JavaScript FIGlet
library. Every figure is a ratio of two times measured in the same run."""
import json
import os
import subprocess
import sys
from pathlib import Path

from readme_section import replace_section, verdict

BUILD = Path(sys.argv[1])
README = Path(sys.argv[2])
HERE = Path(__file__).resolve().parent
START = "<!-- library performance: start -->"
END = "<!-- library performance: end -->"
REPETITIONS = 9


def api_section() -> list:
    out = subprocess.run([str(BUILD / "bench/api_bench"), "--benchmark_format=json", "--benchmark_min_time=0.3",
                          f"--benchmark_repetitions={REPETITIONS}", "--benchmark_report_aggregates_only=true"],
                         check=True, capture_output=True, text=True).stdout
    times = {b["run_name"]: b["real_time"] * {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b["time_unit"]]
             for b in json.loads(out)["benchmarks"] if b["aggregate_name"] == "median"}
    call, start = times["BM_DrawHello"], times["BM_PunctavoCliHello"]
    first = times["BM_OpenContextAndDrawHello"]
    return ["| C, drawing the banner of \"Hello\" | ratio |", "|---|---|",
            f"| `punctavo_draw_banner` per call on an open context ÷ one start of `punctavo-cli Hello` "
            f"| {call / start:.4f} |",
            f"| one start of `punctavo-cli Hello` ÷ one such call | {start / call:.0f} |",
            f"| opening a context and drawing once ÷ one start of `punctavo-cli Hello` | {first / start:.2f} |"]


def figlet_js() -> dict:
    """The JavaScript FIGlet library's times, installed from npm into the build folder."""
    work = BUILD / "figlet-js"
    work.mkdir(exist_ok=True)
    for name in ("package.json", "package-lock.json", "figlet_bench.mjs"):
        (work / name).write_bytes((HERE / "library/node" / name).read_bytes())
    subprocess.run(["npm", "ci", "--no-audit", "--no-fund", "--silent"], cwd=work, check=True)
    return json.loads(subprocess.run(["node", "figlet_bench.mjs"], cwd=work, check=True, capture_output=True,
                                     text=True).stdout)


def python_section() -> list:
    env = dict(os.environ, PYTHONPATH=str(BUILD / "python"))
    out = subprocess.run(["/usr/bin/python3", str(HERE / "library/python_bench.py")], check=True,
                         capture_output=True, text=True, env=env).stdout
    t = json.loads(out)
    js = figlet_js()
    rows = ["| Python, per call after the first | `punctavo.render` ÷ `pyfiglet.figlet_format` "
            "| ÷ a reused `pyfiglet.Figlet` | ÷ `figlet.textSync` (Node) |", "|---|---|---|---|"]
    for name, label in (("hello", '"Hello"'), ("line", "a 100-character line at width 80")):
        ours = t[name]["punctavo"]
        rows.append(f"| {label} | {ours / t[name]['figlet_format']:.3f} | {ours / t[name]['figlet_reused']:.3f} "
                    f"| {ours / js[name]:.3f} |")
    first = t["first_call"]
    rows.append(f"| first call of \"Hello\", with the import and the opening of the fonts "
                f"| {first['punctavo'] / first['figlet_format']:.2f} | | |")
    figlet_font = t["figlet_font"]["punctavo"] / t["figlet_font"]["figlet_reused"]
    rows += ["", "| Python, \"Hello\" in FIGlet's standard font, per call after the first | ratio | goal | result |",
             "|---|---|---|---|",
             f"| `punctavo.render(\"Hello\", font=\"standard\")` ÷ a reused "
             f"`pyfiglet.Figlet(font=\"standard\").renderText(\"Hello\")` | {figlet_font:.3f} | ≤ 0.2 "
             f"| {verdict(figlet_font, 0.2)} |"]
    threads = t["threads"]
    return rows + ["", "| Python, two threads drawing at once: calls a second with two threads ÷ with one | ratio |",
                   "|---|---|"] + [f"| {label} | {threads[name]['two'] / threads[name]['one']:.2f} |"
                                   for name, label in (("hello", '"Hello"'), ("line", "a 100-character line at width 80"))]


def main() -> None:
    report = [START, "", f"Made by `bash bench/library_report.sh` on {os.cpu_count()} cores (load average "
              f"{os.getloadavg()[0]:.1f} as it started), Release build; C: medians of {REPETITIONS} runs.", "",
              *api_section(), "", *python_section(), "", END]
    replace_section(README, START, END, report)


main()
