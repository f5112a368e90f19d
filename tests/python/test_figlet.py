"""FIGlet and TOIlet fonts through the module, as FIGlet users name them."""
import pytest

import punctavo


def test_a_figlet_font_is_named_as_figlet_users_name_it():
    art = punctavo.render("Hi", font="slant", layout="fitted")
    assert art.splitlines()[1] == "   / / / /(_)"
    assert art != punctavo.render("Hi", font="slant", layout="full")


def test_the_figlet_fonts_are_listed_by_name():
    names = punctavo.figlet_fonts()
    assert {"slant", "standard", "future"} <= set(names)
    assert names == sorted(names)


def test_a_reused_renderer_draws_as_the_one_call():
    renderer = punctavo.Renderer(font="slant", width=60, align="center")
    art = renderer.render("Hi")
    assert art == punctavo.render("Hi", font="slant", width=60, align="center")
    rows = art.splitlines()
    assert all(row.startswith(" " * 20) and len(row) <= 59 for row in rows)


@pytest.mark.parametrize("option, value", [("size", 20), ("bold", True), ("pixels", "full"), ("ink", "#")])
def test_what_only_outline_fonts_do_is_a_value_error(option, value):
    with pytest.raises(ValueError, match=f"{option} applies to outline fonts, and 'slant' is a FIGlet font"):
        punctavo.render("Hi", font="slant", **{option: value})


def test_a_figlet_layout_with_an_outline_font_is_a_value_error():
    with pytest.raises(ValueError, match="layout applies to FIGlet fonts only"):
        punctavo.render("Hi", font="DejaVu Sans", layout="fitted")
