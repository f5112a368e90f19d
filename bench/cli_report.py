#!/usr/bin/python3
"""Times punctavo-cli from start to exit against figlet, toilet and fc-match
(the floor of any program that asks fontconfig for a font), many lines of
standard input and one long wrapped line against figlet and toilet, the cost
of a huge width, of colours without a truecolor terminal and of a large
panel, and writes the ratios, each beside its goal, into README.md between
its markers.
Short runs are timed by hyperfine's median wall time, runs that take seconds
by their processor time; instructions are counted by callgrind, which gives
the same count on a busy machine; peak memory is GNU time's maximum
resident set size, the median of a few runs. Every figure is a ratio to a
baseline measured in the same run, but for the panel's cells a second."""
import json
import os
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

from readme_section import replace_section, verdict

CLI = sys.argv[1]
# The rows of long inputs measure wrapping and streaming, not the bounds on a
# result: the art of a megabyte, or of 100,000 lines, passes the default
# limits on pixels and bytes.
UNBOUNDED_CLI = f"{CLI} --max-pixels 1000000000 --max-bytes 1000000000"
README = Path(sys.argv[2])
RUNS = 41
MEMORY_RUNS = 5
FEW_RUNS = 5  # for the width, colour and panel rows
START = "<!-- banner performance: start -->"
END = "<!-- banner performance: end -->"


def median_seconds(command: str, shell: bool, runs: int = RUNS, warmup: int = 3) -> float:
    """hyperfine's median wall time of `command`; with `shell`, hyperfine takes
    the shell's own start-up off every run."""
    return hyperfine(command, shell, runs, warmup)["median"]


def cpu_seconds(command: str, runs: int = FEW_RUNS, warmup: int = 1) -> float:
    """The processor time (user and system, hyperfine's mean) of `command` run
    by a shell: the cost of a run that takes seconds, which other programs on
    a busy machine stretch far less than its wall time."""
    result = hyperfine(command, True, runs, warmup)
    return result["user"] + result["system"]


def hyperfine(command: str, shell: bool, runs: int, warmup: int) -> dict:
    with tempfile.NamedTemporaryFile(suffix=".json") as export:
        subprocess.run(["hyperfine", "--style=none", f"--warmup={warmup}", f"--runs={runs}",
                        f"--export-json={export.name}",
                        *([] if shell else ["--shell=none"]), command],
                       check=True, stdout=subprocess.DEVNULL)
        return json.load(open(export.name))["results"][0]


def instructions(command: str) -> int:
    """Instructions executed from start to exit, as callgrind counts them."""
    with tempfile.TemporaryDirectory() as directory:
        report = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={directory}/out",
                                 *command.split()], check=True, capture_output=True, text=True).stderr
    return next(int(line.split(":")[1].replace(",", "")) for line in report.splitlines() if "Collected" in line)


def peak_kib(command: str) -> int:
    """Median over a few runs of the largest resident set, in KiB."""
    peaks = []
    for _ in range(MEMORY_RUNS):
        report = subprocess.run(["/usr/bin/time", "-v", "sh", "-c", command + " >/dev/null"], check=True,
                                capture_output=True, text=True).stderr
        peaks.append(next(int(line.split(":")[1]) for line in report.splitlines()
                          if "Maximum resident set size" in line))
    return int(statistics.median(peaks))


def goal_row(name: str, value: float, goal: float, at_most: bool = True) -> str:
    return f"| {name} | {value:.2f} | {'≤' if at_most else '≥'} {goal:g} | {verdict(value, goal, at_most)} |"


GOALS_HEADER = ["| measure | value | goal | result |", "|---|---|---|---|"]


def start_to_exit() -> tuple:
    jobs = [("`punctavo-cli Hello`", f"{CLI} Hello"), ("`figlet Hello`", "figlet Hello"),
            ("`toilet Hello`", "toilet Hello"), ("`fc-match DejaVu`", "fc-match DejaVu")]
    measured = [(name, median_seconds(command, shell=False), instructions(command), peak_kib(command))
                for name, command in jobs]
    base = measured[-1]
    lines = ["| command | start-to-exit time ÷ `fc-match` | instructions ÷ `fc-match` | peak memory ÷ `fc-match` |",
             "|---|---|---|---|"]
    for name, seconds, count, kib in measured:
        lines.append(f"| {name} | {seconds / base[1]:.2f} | {count / base[2]:.2f} | {kib / base[3]:.2f} |")
    return lines, [goal_row("`punctavo-cli Hello`, start-to-exit time ÷ `fc-match DejaVu`'s",
                            measured[0][1] / base[1], 1.2),
                   goal_row("`punctavo-cli Hello`, start-to-exit time ÷ `figlet Hello`'s", measured[0][1] / measured[1][1], 2)]


def streaming(directory: Path) -> list:
    """Each line a banner: the cost of one more line, and memory as lines stream."""
    def lines_file(count: int) -> Path:
        path = directory / f"{count}.txt"
        path.write_text("".join(f"Line {n} of the banners\n" for n in range(1, count + 1)))
        return path

    one, two_hundred, two_thousand = lines_file(1), lines_file(200), lines_file(2000)
    # A further line costs so little beside a start that only processor time, over many lines, shows it.
    single = cpu_seconds(f"{CLI} < {one}", runs=RUNS)
    per_line = (cpu_seconds(f"{CLI} < {two_thousand}", runs=RUNS) - single) / 1999
    memory = {path: peak_kib(f"{CLI} < {path}") for path in (one, two_hundred, two_thousand)}
    return ["| standard input | ratio |", "|---|---|",
            f"| processor time per further banner line ÷ that of a one-line input | {per_line / single:.3f} |",
            f"| peak memory, 200 lines ÷ 1 line | {memory[two_hundred] / memory[one]:.2f} |",
            f"| peak memory, 2,000 lines ÷ 1 line | {memory[two_thousand] / memory[one]:.2f} |"]


def long_lines(directory: Path) -> list:
    """One line of words, wrapped at -w 80 as it is drawn: memory stays flat however long it is."""
    def line_file(size: int) -> Path:
        path = directory / f"line-{size}.txt"
        words = "dot matrix banners wrap word by word "
        path.write_text((words * (size // len(words) + 1))[:size] + "\n")
        return path

    sizes = [("1 kB", 1000), ("100 kB", 100_000), ("1 MB", 1_000_000)]
    memory = {name: peak_kib(f"{UNBOUNDED_CLI} -w 80 < {line_file(size)}") for name, size in sizes}
    return ["| one line wrapped at `-w 80` | peak memory ÷ a 1 kB line |", "|---|---|",
            *(f"| {name} | {memory[name] / memory['1 kB']:.2f} |" for name, _ in sizes)]


PEERS = [("punctavo-cli", UNBOUNDED_CLI), ("figlet", "figlet"), ("toilet", "toilet")]
MANY_LINES = 100_000
MANY_LINES_RUNS = 3


def many_lines(directory: Path) -> tuple:
    """A banner for each of 100,000 lines beside figlet's and toilet's, and the
    cost of one more line once the program has started."""
    numbers = directory / "numbers.txt"
    numbers.write_text("".join(f"{n}\n" for n in range(1, MANY_LINES + 1)))
    words = directory / "words.txt"
    vocabulary = ["dot", "art", "wrap", "the", "fox", "hello", "line", "matrix"]
    words.write_text("".join(f"{vocabulary[n * 7 % len(vocabulary)]}\n" for n in range(MANY_LINES)))
    one = directory / "one.txt"
    one.write_text("1\n")
    start = {name: cpu_seconds(f"{command} < {one}", runs=RUNS) for name, command in PEERS}
    table = [f"| {MANY_LINES:,} lines on standard input | punctavo-cli ÷ toilet | figlet ÷ toilet "
             "| per line after start, punctavo-cli ÷ figlet |", "|---|---|---|---|"]
    goals = []
    for label, path in (("numbers (`seq`)", numbers), ("short words", words)):
        took = {name: cpu_seconds(f"{command} < {path}", runs=MANY_LINES_RUNS) for name, command in PEERS}
        per_line = {name: (took[name] - start[name]) / (MANY_LINES - 1) for name in took}
        ours, theirs = took["punctavo-cli"] / took["toilet"], per_line["punctavo-cli"] / per_line["figlet"]
        table.append(f"| {label} | {ours:.2f} | {took['figlet'] / took['toilet']:.2f} | {theirs:.2f} |")
        goals += [goal_row(f"{MANY_LINES:,} lines of {label}, time ÷ toilet's", ours, 1),
                  goal_row(f"{MANY_LINES:,} lines of {label}, time per line after start ÷ figlet's", theirs, 1)]
    return table, goals


def megabyte_line(directory: Path) -> tuple:
    """One 1 MB line wrapped at -w 80 beside figlet and toilet: one run each, they take seconds."""
    path = directory / "megabyte.txt"
    words = "dot matrix banners wrap word by word "
    path.write_text((words * (1_000_000 // len(words) + 1))[:1_000_000] + "\n")
    took = {name: cpu_seconds(f"{command} -w 80 < {path}", runs=1, warmup=0) for name, command in PEERS}
    table = ["| one 1 MB line at `-w 80` | time ÷ figlet's |", "|---|---|",
             *(f"| {name} | {took[name] / took['figlet']:.2f} |" for name, _ in PEERS)]
    return table, [goal_row("one 1 MB line at `-w 80`, time ÷ figlet's", took["punctavo-cli"] / took["figlet"], 0.5)]


def wide_limits(directory: Path) -> list:
    """A 4 kB line with a limit far wider than the art, or a wide one, costs what no limit costs."""
    path = directory / "four-kilobytes.txt"
    words = "dot matrix banners wrap word by word "
    path.write_text((words * (4000 // len(words) + 1))[:4000] + "\n")
    took = {width: cpu_seconds(f"{CLI} -w {width} < {path}") for width in (0, 5000, 1_000_000)}
    return [goal_row(f"a 4 kB line at `-w {width:,}`, time ÷ at `-w 0`", took[width] / took[0], 1.2)
            for width in (1_000_000, 5000)]


def colour_depths(directory: Path) -> list:
    """Colours without COLORTERM (the 256-colour palette) cost what truecolor costs."""
    path = directory / "colours.txt"
    path.write_text("".join(f"Line {n} of the banners\n" for n in range(1, 2001)))
    goals = []
    for colour in ("red", "rainbow"):
        plain, truecolor = (cpu_seconds(f"env {terminal} {CLI} --color {colour} < {path}")
                            for terminal in ("-u COLORTERM", "COLORTERM=truecolor"))
        goals.append(goal_row(f"2,000 lines in `--color {colour}` without COLORTERM, time ÷ with "
                              "COLORTERM=truecolor", plain / truecolor, 1.2))
    return goals


def panel_cells() -> list:
    """A 3000 x 3000 panel's cells drawn in a second, in millions."""
    seconds = median_seconds(f"{CLI} --panel -r 3000 -c 3000 Ab", shell=False, runs=FEW_RUNS, warmup=1)
    return [goal_row("`--panel -r 3000 -c 3000 Ab`, million cells a second", 9 / seconds, 1000, at_most=False)]


def main() -> None:
    load = os.getloadavg()[0]
    with tempfile.TemporaryDirectory() as directory:
        stream_lines = streaming(Path(directory))
        long_line_lines = long_lines(Path(directory))
        many_table, many_goals = many_lines(Path(directory))
        megabyte_table, megabyte_goals = megabyte_line(Path(directory))
        width_goals = wide_limits(Path(directory))
        colour_goals = colour_depths(Path(directory))
    start_table, start_goals = start_to_exit()
    report = [START, "",
              f"Made by `bash bench/cli_report.sh` on {os.cpu_count()} cores (load average {load:.1f} as it began). "
              f"Start-up and the panel: hyperfine's median wall time of {RUNS} runs ({FEW_RUNS} for the panel), "
              f"instructions counted by callgrind, peak memory from GNU time (median of {MEMORY_RUNS}). Runs that "
              f"take seconds ({MANY_LINES:,} lines, {MANY_LINES_RUNS} runs each; the 1 MB line, one run; widths and "
              f"colours, {FEW_RUNS} runs) by their processor time, user and system (hyperfine's mean), which the "
              "other programs on a busy machine stretch far less than wall time.", "",
              *start_table, "", *stream_lines, "", *long_line_lines, "", *many_table, "", *megabyte_table, "",
              "Each goal beside what this run measured:", "", *GOALS_HEADER,
              *start_goals, *many_goals, *megabyte_goals, *width_goals, *colour_goals, *panel_cells(),
              "", END]
    replace_section(README, START, END, report)


main()
