#!/usr/bin/python3
"""Times punctavo-cli from start to exit against figlet, toilet and fc-match
(the floor of any program that asks fontconfig for a font), a 200-line
standard input and the memory of one long wrapped line, and writes the ratios
into README.md between its markers.
Times are hyperfine's medians; instructions are counted by callgrind, which
gives the same count on a busy machine; peak memory is GNU time's maximum
resident set size, the median of a few runs. Every figure is a ratio to a
baseline measured in the same run."""
import json
import os
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

from readme_section import replace_section

CLI = sys.argv[1]
README = Path(sys.argv[2])
RUNS = 41
MEMORY_RUNS = 5
START = "<!-- banner performance: start -->"
END = "<!-- banner performance: end -->"


def median_seconds(command: str, shell: bool) -> float:
    """hyperfine's median wall time of `command`; with `shell`, hyperfine takes
    the shell's own start-up off every run."""
    with tempfile.NamedTemporaryFile(suffix=".json") as export:
        subprocess.run(["hyperfine", "--style=none", "--warmup=3", f"--runs={RUNS}", f"--export-json={export.name}",
                        *([] if shell else ["--shell=none"]), command],
                       check=True, stdout=subprocess.DEVNULL)
        return json.load(open(export.name))["results"][0]["median"]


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


def start_to_exit() -> list:
    jobs = [("`punctavo-cli Hello`", f"{CLI} Hello"), ("`figlet Hello`", "figlet Hello"),
            ("`toilet Hello`", "toilet Hello"), ("`fc-match DejaVu`", "fc-match DejaVu")]
    measured = [(name, median_seconds(command, shell=False), instructions(command), peak_kib(command))
                for name, command in jobs]
    base = measured[-1]
    lines = ["| command | start-to-exit time ÷ `fc-match` | instructions ÷ `fc-match` | peak memory ÷ `fc-match` |",
             "|---|---|---|---|"]
    for name, seconds, count, kib in measured:
        lines.append(f"| {name} | {seconds / base[1]:.2f} | {count / base[2]:.2f} | {kib / base[3]:.2f} |")
    return lines


def streaming(directory: Path) -> list:
    """Each line a banner: the cost of one more line, and memory as lines stream."""
    def lines_file(count: int) -> Path:
        path = directory / f"{count}.txt"
        path.write_text("".join(f"Line {n} of the banners\n" for n in range(1, count + 1)))
        return path

    one, two_hundred, two_thousand = lines_file(1), lines_file(200), lines_file(2000)
    single = median_seconds(f"{CLI} < {one}", shell=True)
    per_line = (median_seconds(f"{CLI} < {two_hundred}", shell=True) - single) / 199
    memory = {path: peak_kib(f"{CLI} < {path}") for path in (one, two_hundred, two_thousand)}
    return ["| standard input | ratio |", "|---|---|",
            f"| time per further banner line ÷ start-to-exit of a one-line input | {per_line / single:.2f} |",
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
    memory = {name: peak_kib(f"{CLI} -w 80 < {line_file(size)}") for name, size in sizes}
    return ["| one line wrapped at `-w 80` | peak memory ÷ a 1 kB line |", "|---|---|",
            *(f"| {name} | {memory[name] / memory['1 kB']:.2f} |" for name, _ in sizes)]


def main() -> None:
    with tempfile.TemporaryDirectory() as directory:
        stream_lines = streaming(Path(directory))
        long_line_lines = long_lines(Path(directory))
    report = [START, "",
              f"Made by `bash bench/cli_report.sh` on {os.cpu_count()} cores: hyperfine medians of {RUNS} runs, "
              f"instructions counted by callgrind, peak memory from GNU time (median of {MEMORY_RUNS}).", "",
              *start_to_exit(), "", *stream_lines, "", *long_line_lines, "", END]
    replace_section(README, START, END, report)


main()
