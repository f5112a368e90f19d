"""Writes the JavaScript report (bench/wasm_report.sh) into README.md."""
import json
import os
import sys
from pathlib import Path

from readme_section import replace_section, verdict

times = json.loads(Path(sys.argv[1]).read_text())
start, size = times["start"], times["size"]
figlet_font = times["figletFont"]["punctavo"] / times["figletFont"]["figlet"]
report = [
    "<!-- javascript performance: start -->",
    "",
    f"Made by `bash bench/wasm_report.sh` on {os.cpu_count()} cores (load average {os.getloadavg()[0]:.1f} as it "
    "ended), Node " + times.get("node", "") + "; per call: the best of 5 timed loops; starts: medians of 9.",
    "",
    "| JavaScript, in one Node process | `punctavo.render` ÷ `figlet.textSync` |",
    "|---|---|",
    f"| \"Hello\", per call after the first | {times['hello']['punctavo'] / times['hello']['figlet']:.2f} |",
    f"| \"Hello\" in FIGlet's standard font (`{{ font: 'standard' }}`, figlet's `'Standard'`), per call "
    f"| {figlet_font:.2f} |",
    f"| a 100-character line at width 80, per call | {times['line']['punctavo'] / times['line']['figlet']:.2f} |",
    f"| a new Node: loading the package and drawing \"Hello\" once | "
    f"{start['punctavo'] / start['figlet']:.2f} |",
    f"| the same, less Node's own start | {(start['punctavo'] - start['node']) / (start['figlet'] - start['node']):.2f} |",
    f"| a new Node's memory (RSS) after 100,000 calls for \"Hello\" | "
    f"{times['memory']['punctavo'] / times['memory']['figlet']:.2f} |",
    "",
    f"After those calls a new Node holds {times['memory']['punctavo'] / 2**20:.0f} MiB with the package and "
    f"{times['memory']['figlet'] / 2**20:.0f} MiB with figlet. "
    f"The package's code for a browser (`.wasm` and JavaScript) is {size['code'] / 1000:.0f} kB gzipped, the `.wasm` "
    f"{size['wasm'] / 1000:.0f} kB of it; the DejaVu faces it ships add {size['fonts'] / 1000:.0f} kB.",
    "",
    "| goal | value | result |",
    "|---|---|---|",
    f"| \"Hello\" in FIGlet's standard font, per call ÷ `figlet.textSync`'s: ≤ 0.5 | {figlet_font:.2f} "
    f"| {verdict(figlet_font, 0.5)} |",
    "",
    "<!-- javascript performance: end -->",
]
replace_section(Path(sys.argv[2]), report[0], report[-1], report)
