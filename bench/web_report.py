"""Writes the page's report (bench/web_report.sh) into README.md."""
import json
import os
import sys
from pathlib import Path

from readme_section import replace_section

times = json.loads(Path(sys.argv[1]).read_text())
first, transfer, key = times["firstArt"], times["transfer"], times["keystroke"]
goal_seconds, goal_bytes, goal_keystroke = 1.0, 1.5e6, 16.0
report = [
    "<!-- page performance: start -->",
    "",
    f"Made by `bash bench/web_report.sh` on {os.cpu_count()} cores (load average {os.getloadavg()[0]:.1f} as it "
    f"ended), headless Chromium {times['chromium']}, one run; the peer is the JavaScript figlet package doing the "
    "same page work (a text box drawn into the art in the next frame) in the same browser. A keystroke: the median "
    "of 41, the last character of a 20-character text typed to the art changed.",
    "",
    "| The generator page | ÷ figlet's page | ÷ its goal |",
    "|---|---|---|",
    f"| navigation to the first art | {first['punctavo'] / first['figlet']:.2f} "
    f"| {first['punctavo'] / 1000 / goal_seconds:.2f} (goal: 1 s) |",
    f"| the first load's transfer, gzipped, the faces included | {transfer['punctavo'] / transfer['figlet']:.2f} "
    f"| {transfer['punctavo'] / goal_bytes:.2f} (goal: 1.5 MB) |",
    f"| one keystroke to the updated art | {key['punctavo'] / key['figlet']:.2f} "
    f"| {key['punctavo'] / goal_keystroke:.2f} (goal: 16 ms) |",
    "",
    f"The engine's drawing is {key['engine'] / key['punctavo']:.3f} of a keystroke's time; the rest is the page's "
    "wait for the next frame and the browser's own work (style, layout, paint of the page). The CJK face, fetched "
    f"only once a text needs it, is {times['cjkFace'] / transfer['punctavo']:.1f} times the first load gzipped.",
    "",
    "<!-- page performance: end -->",
]
replace_section(Path(sys.argv[2]), report[0], report[-1], report)
