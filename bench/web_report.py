"""Writes the page's report (bench/web_report.sh) into README.md."""
import json
import os
import sys
from pathlib import Path

from readme_section import replace_section

times = json.loads(Path(sys.argv[1]).read_text())
first, slow, transfer, key = times["firstArt"], times["firstArtSlow"], times["transfer"], times["keystroke"]
long_key, scrolling = times["longKeystroke"], times["scrolling"]
goal_ratio, goal_slow_ratio, goal_bytes, goal_keystroke, goal_frame = 1.5, 2.0, 0.5e6, 16.0, 50.0
report = [
    "<!-- page performance: start -->",
    "",
    f"Made by `bash bench/web_report.sh` on {os.cpu_count()} cores (load average {os.getloadavg()[0]:.1f} as it "
    f"ended), headless Chromium {times['chromium']}, the page served from 127.0.0.1 without compression; the peer "
    "is the JavaScript figlet package doing the same page work (a text box drawn into the art in the next frame) "
    f"in the same browser. The first art: the median of {times['navigations']} cold navigations, each in a new "
    "context. The bytes: the files the browser had when the first art showed, each gzipped as a server would send "
    "it. A keystroke: the median of 41, the last character of a text typed to the art changed. The catalogue: "
    "scrolled a card's height a frame, each card drawing the text as it comes into view, its face fetched then.",
    "",
    "| | the generator page | figlet's page | ratio | goal |",
    "|---|---|---|---|---|",
    f"| cold navigation to the first art | {first['punctavo']:.0f} ms | {first['figlet']:.0f} ms "
    f"| {first['punctavo'] / first['figlet']:.2f} | ≤ {goal_ratio} × figlet's |",
    f"| the same over a 10 Mbit/s, 40 ms line, uncompressed | {slow['punctavo']:.0f} ms | {slow['figlet']:.0f} ms "
    f"| {slow['punctavo'] / slow['figlet']:.2f} | ≤ {goal_slow_ratio} × figlet's |",
    f"| bytes before the first art, gzipped | {transfer['punctavo'] / 1e3:.0f} kB | {transfer['figlet'] / 1e3:.0f} kB "
    f"| {transfer['punctavo'] / transfer['figlet']:.1f} | ≤ {goal_bytes / 1e3:.0f} kB |",
    f"| one keystroke to the updated art | {key['punctavo']:.1f} ms | {key['figlet']:.1f} ms "
    f"| {key['punctavo'] / key['figlet']:.2f} | ≤ {goal_keystroke:.0f} ms |",
    f"| one keystroke in a 200-character text | {long_key['punctavo']:.1f} ms | {long_key['figlet']:.1f} ms "
    f"| {long_key['punctavo'] / long_key['figlet']:.2f} | one frame |",
    f"| the longest frame, scrolling through 40 cards of the catalogue | {scrolling:.0f} ms | | | ≤ {goal_frame:.0f} ms |",
    "",
    f"The engine's drawing is {key['engine'] / key['punctavo']:.3f} of a keystroke's time; the rest is the page's "
    "wait for the next frame and the browser's own work (style, layout, paint of the page).",
    "",
    "<!-- page performance: end -->",
]
replace_section(Path(sys.argv[2]), report[0], report[-1], report)
