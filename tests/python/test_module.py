"""The module's faces, keywords, documentation, stubs, presets and threads."""
import ast
import inspect
import io
import os
import pathlib
import subprocess
import sys
import threading

import numpy
import pytest

import punctavo

SOURCE = pathlib.Path(__file__).resolve().parent.parent.parent / "python"
STUB = pathlib.Path(punctavo.__file__).with_name("__init__.pyi")
CHECKED_IN_STUB = SOURCE / "punctavo" / "__init__.pyi"
sys.path.append(str(SOURCE))
import make_stubs  # noqa: E402

# Each function and the calls whose options it takes.
FUNCTIONS = [("render", punctavo.BANNER), ("bitmap", punctavo.RENDER), ("panel", punctavo.PANEL),
             ("runs", punctavo.RUNS), ("write", punctavo.BANNER)]


def test_fonts_lists_each_family_once_in_order():
    families = [face.family for face in punctavo.fonts()]
    assert "DejaVu Sans" in families
    assert families == sorted(families) and len(set(families)) == len(families)


def test_fonts_carry_localised_names():
    names = {name for face in punctavo.fonts() for name, language in face.names if language.startswith("zh")}
    assert names  # the Song face and the Zen Hei face have Chinese names


@pytest.mark.parametrize("function,calls", FUNCTIONS, ids=[f[0] for f in FUNCTIONS])
def test_the_keywords_are_the_tables_documented_and_none_by_default(function, calls):
    call = getattr(punctavo, function)
    parameters = inspect.signature(call).parameters.values()
    keywords = [p for p in parameters if p.kind is inspect.Parameter.KEYWORD_ONLY]
    assert [p.name for p in keywords] == [row["name"] for row in punctavo.option_table() if row["calls"] & calls]
    assert all(p.default is None for p in keywords)
    for row in punctavo.keywords(calls):
        assert f"  {row['name']} (" in call.__doc__ and row["help"] in call.__doc__


def test_pixel_size_is_only_in_the_tables_keywords():
    assert "pixel_size" in inspect.signature(punctavo.render).parameters
    assert "rows" not in inspect.signature(punctavo.render).parameters


def test_none_leaves_every_option_at_its_default():
    everything = {name: None for name in inspect.signature(punctavo.render).parameters if name != "text"}
    assert punctavo.render("Hi", **everything) == punctavo.render("Hi")


class Index:
    """An integer of a kind of its own, as numpy's are to Python: it has __index__."""

    def __init__(self, value):
        self.value = value

    def __index__(self):
        return self.value


class FacePath(os.PathLike):
    def __init__(self, path):
        self.path = path

    def __fspath__(self):
        return self.path


DEJAVU_SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"  # fonts-dejavu-core, from the set-up

# (name, keywords, the same as the values the table names)
KEYWORD_KINDS = [
    ("numpy_int", {"width": numpy.int64(40)}, {"width": 40}),
    ("index", {"size": Index(20)}, {"size": 20}),
    ("numpy_bool", {"italic": numpy.bool_(True), "flip": numpy.bool_(False)}, {"italic": True, "flip": False}),
    ("path", {"font": pathlib.Path(DEJAVU_SANS)}, {"font": DEJAVU_SANS}),
    ("path_like", {"font": FacePath(DEJAVU_SANS)}, {"font": DEJAVU_SANS}),
    ("numbered_choice_by_name", {"color": "red", "color_depth": "256"}, {"color": "red", "color_depth": 256}),
]


@pytest.mark.parametrize("name,given,plain", KEYWORD_KINDS, ids=[k[0] for k in KEYWORD_KINDS])
def test_a_keyword_takes_any_integer_numpys_bools_and_a_path_for_the_font(name, given, plain):
    assert punctavo.render("Hi there", **plain) != punctavo.render("Hi there", color=plain.get("color"))
    assert punctavo.render("Hi there", **given) == punctavo.render("Hi there", **plain)
    assert punctavo.Renderer(**given).render("Hi there") == punctavo.render("Hi there", **plain)


def test_the_stubs_are_made_from_the_table():
    assert make_stubs.stub_text(punctavo) == CHECKED_IN_STUB.read_text(), \
        "run PYTHONPATH=BUILD/python python3 -P python/make_stubs.py python/punctavo/__init__.pyi"


def test_the_stubs_and_the_type_marker_are_installed_beside_the_module():
    assert STUB.read_text() == CHECKED_IN_STUB.read_text()
    assert STUB.with_name("py.typed").is_file()


def test_the_stubs_keywords_are_the_functions():
    functions = {node.name: node for node in ast.parse(STUB.read_text()).body if isinstance(node, ast.FunctionDef)}
    for name, _ in FUNCTIONS:
        stubbed = [a.arg for a in functions[name].args.kwonlyargs]
        assert stubbed == list(inspect.signature(getattr(punctavo, name)).parameters)[-len(stubbed):]


def test_panel_defaults_to_the_windows_grid():
    rows = punctavo.panel("Hi").split("\r\n")
    assert rows[-1] == "" and len(rows) == 31
    assert {len(row) for row in rows[:-1]} == {100}


# (name, the size in pixels, the same size in points at 96 dpi)
PIXEL_SIZES = [("twenty", 20, 15), ("forty", 40, 30), ("twelve", 12, 9)]


@pytest.mark.parametrize("name,pixels,points", PIXEL_SIZES, ids=[p[0] for p in PIXEL_SIZES])
def test_pixel_size_draws_as_the_same_size_in_points(name, pixels, points):
    by_pixels = numpy.asarray(punctavo.bitmap("Hi", pixel_size=pixels))
    assert (by_pixels == numpy.asarray(punctavo.bitmap("Hi", size=points))).all()
    assert punctavo.render("Hi", pixel_size=pixels) == punctavo.render("Hi", size=points)
    assert punctavo.panel("Hi", pixel_size=pixels) == punctavo.panel("Hi", size=points)


def test_a_larger_pixel_size_draws_taller():
    heights = [punctavo.bitmap("Hi", pixel_size=n).height for n in (10, 20, 40)]
    assert heights == sorted(heights) and len(set(heights)) == 3


def taken(function, options: dict) -> dict:
    """The options that `function` takes."""
    return {k: v for k, v in options.items() if k in inspect.signature(function).parameters}


PRESETS = [
    ("quadrant", {"size": 20, "pixels": "quadrant"}),
    ("svg", {"format": "svg", "scale": 2, "color": "red"}),
    ("png", {"format": "png"}),
    ("wrapped", {"width": 20, "align": "right", "flip": True}),
]


@pytest.mark.parametrize("name,options", PRESETS, ids=[p[0] for p in PRESETS])
def test_a_renderer_draws_as_the_functions_with_its_options(name, options):
    renderer = punctavo.Renderer(**options)
    assert renderer.render("Hello there") == punctavo.render("Hello there", **options)
    drawn = renderer.bitmap("Hello there")
    assert (numpy.asarray(drawn) == numpy.asarray(punctavo.bitmap("Hello there", **taken(punctavo.bitmap, options)))).all()
    assert renderer.runs("Hello there") == punctavo.runs("Hello there", **taken(punctavo.runs, options))


def test_a_renderer_keeps_the_options_given():
    renderer = punctavo.Renderer(size=20, bold=True, ink=None)
    assert renderer.options == {"size": 20, "bold": True}
    renderer.options["size"] = 1
    assert renderer.options == {"size": 20, "bold": True}
    assert "size" in inspect.signature(punctavo.Renderer).parameters


def test_a_renderers_options_cannot_be_set():
    renderer = punctavo.Renderer(width=20)
    with pytest.raises(AttributeError, match="options are fixed when it is made"):
        renderer.width = 10
    with pytest.raises(AttributeError):
        renderer.options = {"width": 10}
    assert renderer.options == {"width": 20}
    assert renderer.render("Hello there") == punctavo.render("Hello there", width=20)


def test_a_renderer_is_generic_in_what_it_draws():
    assert punctavo.Renderer[bytes](format="png").render("Hi") == punctavo.render("Hi", format="png")


# Refused when the renderer is made, not when it draws.
BAD_PRESETS = [
    ("out_of_range", {"scale": 0}, punctavo.OptionError),
    ("conflict", {"scale": 3}, punctavo.OptionError),
    ("unknown_face", {"font": "No Such Face"}, punctavo.FontNotFound),
    ("wrong_type", {"size": "12"}, TypeError),
    ("not_a_banner_option", {"rows": 3}, TypeError),
]


@pytest.mark.parametrize("name,options,error", BAD_PRESETS, ids=[b[0] for b in BAD_PRESETS])
def test_a_renderer_checks_its_options_when_made(name, options, error):
    with pytest.raises(error):
        punctavo.Renderer(**options)


@pytest.mark.parametrize("options", [{}, {"format": "html"}, {"width": 20, "color": "red"}],
                         ids=["text", "html", "ansi"])
def test_write_hands_the_file_the_banner_in_pieces(options):
    text = "Dot matrix " * 40
    file = io.StringIO()
    punctavo.write(text, file, **options)
    assert file.getvalue() == punctavo.render(text, **options)


def test_write_gives_a_png_as_bytes():
    file = io.BytesIO()
    punctavo.write("Hi", file, format="png")
    assert file.getvalue() == punctavo.render("Hi", format="png")


def test_a_png_of_no_ink_is_an_image_too():
    assert punctavo.render(" ", format="png").startswith(b"\x89PNG\r\n\x1a\n")


def test_an_exception_of_the_file_stops_write():
    class Full(io.StringIO):
        def write(self, piece):
            raise OSError("no space left")

    with pytest.raises(OSError, match="no space left"):
        punctavo.write("Dot matrix " * 40, Full())


def test_a_short_render_does_not_wait_for_another_threads_long_one():
    drawing, done = threading.Event(), threading.Event()
    order = []

    class Paused:
        """Holds its thread inside the drawing until the other thread is done."""

        def write(self, piece):
            drawing.set()
            if not done.is_set():
                done.wait(timeout=120)  # only so that a failure does not hang the run
                order.append("long")

    long = threading.Thread(target=punctavo.write, args=("Dot matrix " * 100, Paused()), kwargs={"width": 60})
    long.start()
    try:
        assert drawing.wait(timeout=120)
        punctavo.render("Hi", size=20)
        order.append("short")
    finally:
        done.set()
        long.join()
    assert order == ["short", "long"]


def test_threads_draw_at_once_as_one_alone():
    texts = [f"Thread {n}" for n in range(8)]
    alone = [punctavo.render(text, width=60) for text in texts]
    results = [None] * len(texts)

    def draw(n):
        for _ in range(5):
            results[n] = punctavo.render(texts[n], width=60)

    threads = [threading.Thread(target=draw, args=(n,)) for n in range(len(texts))]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    assert results == alone


# A daemon thread drawing over and over while the script ends.
DAEMONS = {
    "render": 'punctavo.render("Dot matrix " * 4)',
    "bitmap": 'punctavo.bitmap("Hi")',
    "panel": 'punctavo.panel("Hi")',
    "runs": 'punctavo.runs("Dot matrix " * 4, color="rainbow")',
    "fonts": "punctavo.fonts()",
    "write": 'punctavo.write("Dot matrix " * 4, io.StringIO())',
}


@pytest.mark.parametrize("call", DAEMONS.values(), ids=DAEMONS.keys())
def test_a_script_ends_cleanly_while_a_daemon_thread_draws(call):
    script = f"""
import io, sys, threading, time
import punctavo

class Lingers:
    # Torn down once the interpreter is ending: the thread's drawing ends meanwhile.
    def __del__(self, sleep=time.sleep):
        sleep(0.3)

sys.lingers = Lingers()
drew = threading.Event()

def draw():
    while True:
        {call}
        drew.set()

threading.Thread(target=draw, daemon=True).start()
drew.wait(60)
sys.exit(0)
"""
    ended = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True, timeout=120)
    assert (ended.returncode, ended.stderr) == (0, "")
