#!/usr/bin/python3
"""punctavo.render("Hello") against pyfiglet.figlet_format("Hello"): the time per
call after the first, and the first call with the import (and, for punctavo,
the opening of the fonts) in a fresh interpreter. Prints JSON of seconds."""
import json
import statistics
import subprocess
import sys
import timeit

CALLS = {"punctavo": ("import punctavo", "punctavo.render('Hello')"),
         "pyfiglet": ("import pyfiglet", "pyfiglet.figlet_format('Hello')")}
FRESH_RUNS = 15


def per_call(setup: str, call: str) -> float:
    timer = timeit.Timer(call, setup)
    timer.timeit(1)
    number, _ = timer.autorange()
    return min(timer.repeat(repeat=5, number=number)) / number


def first_call(setup: str, call: str) -> float:
    program = (f"import time\nbegin = time.perf_counter()\n{setup}\n{call}\n"
               "print(time.perf_counter() - begin)")
    runs = [float(subprocess.run([sys.executable, "-c", program], check=True, capture_output=True, text=True).stdout)
            for _ in range(FRESH_RUNS)]
    return statistics.median(runs)


print(json.dumps({name: {"per_call": per_call(*code), "first_call": first_call(*code)}
                  for name, code in CALLS.items()}))
