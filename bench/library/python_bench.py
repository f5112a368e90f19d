#!/usr/bin/python3
"""The Python module against its peers, in one run: punctavo.render per call
(after the first) for "Hello" and a 100-character line at width 80 against
pyfiglet.figlet_format and a reused pyfiglet.Figlet, "Hello" in FIGlet's
standard font against a reused pyfiglet.Figlet in the same font, the first
call with the import in a fresh interpreter, and two threads drawing "Hello"
and the line against one. Prints JSON of seconds (and, for the threads, calls
a second)."""
import json
import statistics
import subprocess
import sys
import threading
import time
import timeit

LINE = ("Dot matrix art for a terminal greeting, a README header or a chat message: "
        "any font, any script at all")[:100]
TEXTS = {"hello": ("'Hello'", ""), "line": (repr(LINE), "width=80")}
FRESH_RUNS = 15


def per_call(setup: str, call: str) -> float:
    timer = timeit.Timer(call, setup)
    timer.timeit(1)
    number, _ = timer.autorange()
    return min(timer.repeat(repeat=5, number=number)) / number


def calls(text: str, options: str) -> dict:
    figlet_width = "width=80" if options else ""
    return {
        "punctavo": ("import punctavo", f"punctavo.render({text}{', ' + options if options else ''})"),
        "figlet_format": ("import pyfiglet", f"pyfiglet.figlet_format({text}{', ' + figlet_width if figlet_width else ''})"),
        "figlet_reused": (f"import pyfiglet\nf = pyfiglet.Figlet({figlet_width})", f"f.renderText({text})"),
    }


def first_call(setup: str, call: str) -> float:
    program = f"import time\nbegin = time.perf_counter()\n{setup}\n{call}\nprint(time.perf_counter() - begin)"
    runs = [float(subprocess.run([sys.executable, "-c", program], check=True, capture_output=True, text=True).stdout)
            for _ in range(FRESH_RUNS)]
    return statistics.median(runs)


def throughput(text: str, options: dict, threads: int, seconds: float = 2.0) -> float:
    """Calls a second of punctavo.render(text, **options) summed over `threads` threads."""
    import punctavo
    punctavo.render(text, **options)
    counts = [0] * threads
    stop = time.perf_counter() + seconds

    def work(slot: int) -> None:
        while time.perf_counter() < stop:
            punctavo.render(text, **options)
            counts[slot] += 1

    workers = [threading.Thread(target=work, args=(i,)) for i in range(threads)]
    for worker in workers:
        worker.start()
    for worker in workers:
        worker.join()
    return sum(counts) / seconds


result = {name: {peer: per_call(*code) for peer, code in calls(*text).items()} for name, text in TEXTS.items()}
result["figlet_font"] = {
    "punctavo": per_call("import punctavo", "punctavo.render('Hello', font='standard')"),
    "figlet_reused": per_call("import pyfiglet\nf = pyfiglet.Figlet(font='standard')", "f.renderText('Hello')"),
}
result["first_call"] = {peer: first_call(*calls("'Hello'", "")[peer]) for peer in ("punctavo", "figlet_format")}
result["threads"] = {name: {"one": throughput(text, options, 1), "two": throughput(text, options, 2)}
                     for name, text, options in (("hello", "Hello", {}), ("line", LINE, {"width": 80}))}
print(json.dumps(result))
