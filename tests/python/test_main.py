"""python3 -m punctavo: the banner on standard output, its options from the table."""
import subprocess
import sys

import pytest

import punctavo


def run(*arguments, stdin=b""):
    return subprocess.run([sys.executable, "-m", "punctavo", *arguments], input=stdin, capture_output=True,
                          timeout=120)


# (name, the arguments, the same call's keywords)
CALLS = [
    ("plain", ["Hi"], {}),
    ("words", ["Hi", "there", "--width", "40", "--align", "right"], {"width": 40, "align": "right"}),
    ("flags", ["--bold", "--flip", "Hi"], {"bold": True, "flip": True}),
    ("dashes", ["--pixel-size", "20", "--ambiguous-width", "2", "Hi"], {"pixel_size": 20, "ambiguous_width": 2}),
    ("colour", ["--color", "red", "--color-depth", "256", "Hi"], {"color": "red", "color_depth": 256}),
    ("png", ["--format", "png", "Hi"], {"format": "png"}),
]


@pytest.mark.parametrize("name,arguments,options", CALLS, ids=[c[0] for c in CALLS])
def test_prints_what_render_gives(name, arguments, options):
    ran = run(*arguments)
    assert ran.returncode == 0, ran.stderr
    art = punctavo.render(" ".join(a for a in arguments if not a.startswith("-") and a not in map(str, options.values())),
                          **options)
    assert ran.stdout == (art if isinstance(art, bytes) else art.encode())


def test_draws_standard_input_without_words():
    ran = run(stdin="Hi\n".encode())
    assert (ran.returncode, ran.stdout) == (0, punctavo.render("Hi").encode())


@pytest.mark.parametrize("arguments,message", [(["--scale", "0", "--format", "svg", "Hi"],
                                               b"punctavo: option scale needs 1 to 1024 pixels, got '0'\n"),
                                              (["--font", "No Such Face", "Hi"],
                                               b"punctavo: unknown font face 'No Such Face'\n")],
                         ids=["range", "face"])
def test_a_refused_option_says_why_and_fails(arguments, message):
    ran = run(*arguments)
    assert (ran.returncode, ran.stdout, ran.stderr) == (1, b"", message)


def test_every_banner_option_is_an_argument():
    page = run("--help").stdout.decode()
    for row in punctavo.keywords(punctavo.BANNER):
        assert "--" + row["name"].replace("_", "-") in page


def test_a_format_no_table_names_is_refused_by_the_library():
    ran = run("--format", "pdf", "Hi")
    assert (ran.returncode, ran.stdout) == (1, b"")
    assert ran.stderr.startswith(b"punctavo: option format needs ") and ran.stderr.endswith(b"got 'pdf'\n")
