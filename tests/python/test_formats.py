"""The table of formats: what each format writes, as render(), write() and python3 -m punctavo give it."""
import io
import subprocess
import sys

import pytest

import punctavo

FORMATS = punctavo.formats()
IDS = [entry.name for entry in FORMATS]


def test_the_formats_are_the_format_options_choices():
    row = next(row for row in punctavo.option_table() if row["name"] == "format")
    assert [entry.name for entry in FORMATS] == list(row["choices"])
    assert all(isinstance(entry, punctavo.Format) for entry in FORMATS)


def test_a_format_tells_its_file():
    by_name = {entry.name: entry for entry in FORMATS}
    assert (by_name["svg"].extension, by_name["svg"].media_type) == ("svg", "image/svg+xml")
    assert (by_name["png"].text, by_name["text"].text, by_name["text"].color) == (False, True, False)
    assert all(entry.help for entry in FORMATS)


def test_the_list_is_the_callers_own():
    formats = punctavo.formats()
    formats.clear()
    assert punctavo.formats() == FORMATS


@pytest.mark.parametrize("entry", FORMATS, ids=IDS)
def test_render_gives_a_str_for_a_text_format_and_bytes_for_the_others(entry):
    art = punctavo.render("Hi", format=entry.name)
    assert type(art) is (str if entry.text else bytes)
    assert type(punctavo.Renderer(format=entry.name).render("Hi")) is type(art)


@pytest.mark.parametrize("entry", FORMATS, ids=IDS)
def test_write_hands_over_pieces_of_the_same_kind(entry):
    file = io.StringIO() if entry.text else io.BytesIO()
    punctavo.write("Dot matrix " * 20, file, format=entry.name)
    assert file.getvalue() == punctavo.render("Dot matrix " * 20, format=entry.name)


@pytest.mark.parametrize("entry", FORMATS, ids=IDS)
def test_the_command_line_prints_each_format(entry):
    ran = subprocess.run([sys.executable, "-m", "punctavo", "--format", entry.name, "Hi"], capture_output=True,
                         timeout=120)
    art = punctavo.render("Hi", format=entry.name)
    assert (ran.returncode, ran.stdout) == (0, art.encode() if entry.text else art)


# Each trait against what the format takes: (trait, options only a format with it takes)
TRAITS = [("color", {"color": "red"}), ("line_ends", {"crlf": True}), ("scaled", {"scale": 2})]


@pytest.mark.parametrize("trait,options", TRAITS, ids=[t[0] for t in TRAITS])
@pytest.mark.parametrize("entry", FORMATS, ids=IDS)
def test_the_traits_say_which_options_a_format_takes(entry, trait, options):
    if getattr(entry, trait):
        punctavo.render("Hi", format=entry.name, **options)
    else:
        with pytest.raises(punctavo.OptionError):
            punctavo.render("Hi", format=entry.name, **options)


@pytest.mark.parametrize("entry", FORMATS, ids=IDS)
def test_a_format_of_every_pixel_takes_no_border(entry):
    if entry.every_pixel:
        with pytest.raises(punctavo.OptionError):
            punctavo.render("Hi", format=entry.name, border=True)
    else:
        punctavo.render("Hi", format=entry.name, border=True)
