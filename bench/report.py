#!/usr/bin/python3
"""Runs the benchmarks and command timings and writes the performance report
into README.md between its report markers. Every figure is a ratio to a
baseline measured in the same run, since absolute times on a shared machine
say little."""
import json
import os
import statistics
import subprocess
import sys
import time
from pathlib import Path

BUILD = Path(sys.argv[1])
README = Path(sys.argv[2])
HERE = Path(__file__).resolve().parent
WORD = "Punctavo"
# The window benchmark's text.
TEXT = "点阵 Ab"
RUNS = 15
START = "<!-- performance report: start -->"
END = "<!-- performance report: end -->"


def google_benchmark(program: Path, pattern: str) -> dict:
    out = subprocess.run([str(program), f"--benchmark_filter={pattern}", "--benchmark_format=json",
                          "--benchmark_min_time=0.2"], check=True, capture_output=True, text=True).stdout
    return {b["name"]: b for b in json.loads(out)["benchmarks"]}


def seconds(bench: dict) -> float:
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[bench["time_unit"]]
    return bench["real_time"] * scale


def run_once(command: list) -> tuple:
    """Wall time and peak resident memory (KiB) of one run of `command`."""
    begin = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    elapsed = time.perf_counter() - begin
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit(f"failed: {' '.join(command)}")
    return elapsed, usage.ru_maxrss


def timed(command: list) -> tuple:
    runs = [run_once(command) for _ in range(RUNS)]
    return statistics.median(r[0] for r in runs), max(r[1] for r in runs)


def engine_section() -> list:
    results = google_benchmark(BUILD / "bench/engine_bench", "Composer|Memcpy")
    lines = ["| grid | composer cells/s | memcpy of the same bytes, cells/s | composer time ÷ memcpy time | goal |",
             "|---|---|---|---|---|"]
    goals = {(30, 50): "≤ 50", (300, 500): "", (3000, 3000): "≤ 10"}
    for (rows, columns), goal in goals.items():
        suffix = f"/rows:{rows}/columns:{columns}"
        composer, copy = results["BM_Composer" + suffix], results["BM_MemcpyBaseline" + suffix]
        lines.append(f"| {rows} × {columns} | {composer['cells'] / 1e6:.0f} M | {copy['cells'] / 1e6:.0f} M"
                     f" | {composer['x_memcpy']:.1f} | {goal} |")
    return lines


def find(results: dict, prefix: str):
    return next((b for n, b in results.items() if n.startswith(prefix)), None)


def window_section() -> list:
    program = BUILD / "bench/ui_bench"
    if not program.exists():
        return ["(the window benchmark was not built)"]
    # The big grid runs in a process of its own, so that the window's size
    # before it is that of a fresh window.
    results = {**google_benchmark(program, "-rows:10000"), **google_benchmark(program, "rows:10000")}
    cli = str(BUILD / "cli/punctavo-cli")
    lines = ["| grid | window ÷ engine alone | window ÷ `punctavo-cli --panel`, same job | window, seconds (goal) |",
             "|---|---|---|---|"]
    goals = {(3000, 3000): 0.3, (10000, 10000): 3.0}
    for rows, columns in [(30, 50), (300, 500), (1000, 1000), (3000, 3000), (10000, 10000)]:
        suffix = f"/rows:{rows}/columns:{columns}"
        window = find(results, "BM_WindowDraw" + suffix)
        engine = find(results, "BM_EngineDraw" + suffix)
        if not (window and engine):
            continue
        by_cli, wall = "", ""
        if (rows, columns) in goals:
            panel = [cli, "--panel", "-r", str(rows), "-c", str(columns), TEXT]
            cli_time = statistics.median(run_once(panel)[0] for _ in range(5))
            by_cli = f"{seconds(window) / cli_time:.1f}"
            wall = f"{seconds(window):.2f} (≤ {goals[(rows, columns)]})"
        lines.append(f"| {rows} × {columns} | {seconds(window) / seconds(engine):.1f} | {by_cli} | {wall} |")
    big = find(results, "BM_WindowDraw/rows:10000/columns:10000")
    if big:
        lines += ["", f"Peak memory of the window drawing 10000 × 10000, above its size before the draw: "
                      f"{big['memory_x_art']:.2f} × the art's bytes (goal ≤ 2.5)."]
    return lines


def commands_section() -> list:
    cli = str(BUILD / "cli/punctavo-cli")
    jobs = [
        ("`punctavo-cli --panel`, the window's job (30 × 50)", [cli, "--panel", WORD]),
        ("`punctavo-cli` banner (`--fit --pixels full`)", [cli, "--fit", "--pixels", "full", WORD]),
        ("Python + Pillow script, same job (30 × 50)", ["/usr/bin/python3", str(HERE / "pillow_render.py"), WORD]),
    ]
    measured = [(name, *timed(command)) for name, command in jobs]
    base_time, base_memory = measured[0][1], measured[0][2]
    lines = ["| command | start-to-exit time ÷ window's job | peak memory ÷ window's job |", "|---|---|---|"]
    for name, elapsed, memory in measured:
        lines.append(f"| {name} | {elapsed / base_time:.2f} | {memory / base_memory:.2f} |")
    return lines


def main() -> None:
    report = [START, "",
              f"Made by `bash bench/report.sh` on {os.cpu_count()} cores; medians of {RUNS} runs for commands.", "",
              "Engine: composing into memory, against copying the same number of output bytes with memcpy.", "",
              *engine_section(), "",
              "Window: from the click on 开始绘画 to the art in the output box, against the engine alone and"
              " against `punctavo-cli --panel` doing the same job in the same run (start to exit, output to"
              " /dev/null).", "",
              *window_section(), "",
              f"Command line, drawing \"{WORD}\" (the window's job is 1):", "",
              *commands_section(), "", END]
    text = README.read_text()
    if START in text:
        head, rest = text.split(START, 1)
        text = head + "\n".join(report) + rest.split(END, 1)[1]
    else:
        text = text.rstrip("\n") + "\n\n## Performance\n\n" + "\n".join(report) + "\n"
    README.write_text(text)
    print("\n".join(report))


main()
