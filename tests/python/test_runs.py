"""runs(): the banner as rows of runs of cells, each with its colours."""
import pytest

import punctavo


def lines(rows: list) -> str:
    """The rows' texts joined, each row a line."""
    return "".join("".join(run.text for run in row) + "\n" for row in rows)


# (name, the text, the options both calls take)
PLAIN = [
    ("word", "Hi", {}),
    ("two_lines", "Hi\nthere", {}),
    ("wrapped_right", "Dot matrix art", {"width": 30, "align": "right"}),
    ("border", "Hi", {"border": True}),
    ("quadrant", "Hi", {"pixels": "quadrant"}),
    ("braille_flipped", "Hi", {"pixels": "braille", "flip": True}),
    ("symbols", "Hi", {"ink": "#", "background": "."}),
    ("wide_symbols", "点阵", {"size": 9, "ink": "##"}),
    ("turned", "Hi", {"angle": 300, "spacing": 2}),
]


@pytest.mark.parametrize("name,text,options", PLAIN, ids=[p[0] for p in PLAIN])
def test_the_runs_joined_are_the_plain_banner(name, text, options):
    assert lines(punctavo.runs(text, **options)) == punctavo.render(text, **options)


def test_the_runs_of_a_coloured_banner_are_its_symbols():
    assert lines(punctavo.runs("Hi", color="rainbow", background_color="navy")) == punctavo.render("Hi")


def test_runs_are_named_tuples_of_the_cells():
    rows = punctavo.runs("Hi")
    run = rows[0][0]
    assert isinstance(run, punctavo.Run) and run == (run.text, run.ink, run.color, run.background_color)
    assert all(type(run.text) is str and type(run.ink) is bool for row in rows for run in row)


def test_ink_and_background_cells_are_apart():
    for row in punctavo.runs("Hi there", ink="#", background="."):
        for run in row:
            assert set(run.text) <= ({"#"} if run.ink else {".", " "})


def test_neighbouring_runs_differ():
    for row in punctavo.runs("Hi there", color="rainbow", width=20):
        looks = [(run.ink, run.color, run.background_color) for run in row]
        assert all(a != b for a, b in zip(looks, looks[1:]))


def test_without_colours_no_run_has_one():
    runs = [run for row in punctavo.runs("Hi") for run in row]
    assert {(run.color, run.background_color) for run in runs} == {(None, None)}


COLOURS = [("named", "red", (255, 0, 0)), ("short", "#f80", (255, 136, 0)), ("long", "#123456", (0x12, 0x34, 0x56))]


@pytest.mark.parametrize("name,color,rgb", COLOURS, ids=[c[0] for c in COLOURS])
def test_the_ink_carries_its_colour(name, color, rgb):
    runs = [run for row in punctavo.runs("Hi", color=color) for run in row]
    assert {run.color for run in runs if run.ink} == {rgb}
    assert {run.color for run in runs if not run.ink} == {None}


def test_every_cell_carries_the_background_colour():
    runs = [run for row in punctavo.runs("Hi", background_color="navy") for run in row]
    assert {run.background_color for run in runs} == {(0, 0, 128)}
    assert {run.color for run in runs} == {None}


def test_a_gradient_runs_from_one_colour_to_the_other():
    row = punctavo.runs("Hello", color="red:blue")[-1]  # the bottom row: H and o, at both ends
    inked = [run.color for run in row if run.ink]
    assert inked[0][0] > inked[0][2] and inked[-1][2] > inked[-1][0]
    assert all(0 <= part <= 255 for colour in inked for part in colour)


def test_a_vertical_rainbow_colours_each_row_alike():
    for row in punctavo.runs("Hi", color="rainbow", gradient="vertical"):
        assert len({run.color for run in row if run.ink}) == 1


def test_an_empty_text_has_no_rows():
    assert punctavo.runs("") == []


def test_the_keywords_are_the_runs_calls():
    names = {row["name"] for row in punctavo.keywords(punctavo.RUNS)}
    assert {"font", "width", "pixels", "color", "background_color"} <= names
    assert not {"format", "color_depth", "crlf", "scale", "rows"} & names
