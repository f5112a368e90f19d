"""add_font(): a font file's bytes or path, found by font= in every thread."""
import concurrent.futures
import os
import pathlib
import threading

import pytest

import punctavo

FIGLET = pathlib.Path(__file__).resolve().parents[2] / "fonts" / "figlet"
DEJAVU_SANS = pathlib.Path("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")  # fonts-dejavu-core, from the set-up


class FontPath(os.PathLike):
    def __init__(self, path):
        self.path = path

    def __fspath__(self):
        return self.path


def slant_at(folder, name):
    """slant.flf copied to folder/name, a file of a name no other test adds."""
    copy = folder / name
    copy.write_bytes((FIGLET / "slant.flf").read_bytes())
    return copy


# (name, how the font is given as add_font's arguments, the name it returns)
GIVEN = [
    ("bytes", lambda folder: ((FIGLET / "slant.flf").read_bytes(), "given-bytes"), "given-bytes"),
    ("bytearray", lambda folder: (bytearray((FIGLET / "slant.flf").read_bytes()), "given-array"), "given-array"),
    ("memoryview", lambda folder: (memoryview((FIGLET / "slant.flf").read_bytes()), "given-view"), "given-view"),
    ("str_path", lambda folder: (str(slant_at(folder, "given-str.flf")),), "given-str"),
    ("pathlib_path", lambda folder: (slant_at(folder, "given-path.flf"),), "given-path"),
    ("path_like", lambda folder: (FontPath(str(slant_at(folder, "given-like.flf"))),), "given-like"),
    ("path_and_name", lambda folder: (slant_at(folder, "given.flf"), "given-named"), "given-named"),
]


@pytest.mark.parametrize("case, given, name", GIVEN, ids=[g[0] for g in GIVEN])
def test_a_figlet_font_added_draws_as_its_file_under_the_name_returned(case, given, name, tmp_path):
    assert punctavo.add_font(*given(tmp_path)) == name
    assert punctavo.render("Hi", font=name) == punctavo.render("Hi", font=str(FIGLET / "slant.flf"))
    assert name in punctavo.figlet_fonts()


def test_the_figlet_fonts_stay_sorted_with_fonts_added():
    punctavo.add_font((FIGLET / "small.flf").read_bytes(), "aaa-first-added")
    names = punctavo.figlet_fonts()
    assert "aaa-first-added" in names and "standard" in names
    assert names == sorted(names)


def test_an_outline_font_added_draws_as_its_file_under_its_name():
    assert punctavo.add_font(DEJAVU_SANS.read_bytes(), "my face") == "my face"
    assert punctavo.render("Hi", font="my face", size=20) == punctavo.render("Hi", font=str(DEJAVU_SANS), size=20)
    assert "my face" not in punctavo.figlet_fonts()


def test_a_font_added_in_one_thread_draws_in_every_thread():
    drew_before = threading.Event()
    added = threading.Event()
    drawn = {}

    def early_thread():
        punctavo.render("Hi")  # its context opened before the font is added
        drew_before.set()
        added.wait()
        drawn["early"] = punctavo.render("Hi", font="threaded")

    early = threading.Thread(target=early_thread)
    early.start()
    drew_before.wait()
    with concurrent.futures.ThreadPoolExecutor(1) as pool:
        assert pool.submit(punctavo.add_font, (FIGLET / "slant.flf").read_bytes(), "threaded").result() == "threaded"
    added.set()
    early.join()
    expected = punctavo.render("Hi", font=str(FIGLET / "slant.flf"))
    assert drawn["early"] == expected
    assert punctavo.render("Hi", font="threaded") == expected
    with concurrent.futures.ThreadPoolExecutor(1) as pool:
        assert pool.submit(punctavo.render, "Hi", font="threaded").result() == expected


def test_the_same_font_again_adds_nothing_and_another_takes_the_name(tmp_path, monkeypatch):
    monkeypatch.setenv("TMPDIR", str(tmp_path))  # where an outline font added is kept
    for _ in range(2):
        assert punctavo.add_font(DEJAVU_SANS.read_bytes(), "kept once") == "kept once"
    assert len(list(tmp_path.iterdir())) == 1
    punctavo.add_font((FIGLET / "slant.flf").read_bytes(), "swapped")
    punctavo.add_font((FIGLET / "standard.flf").read_bytes(), "swapped")
    assert punctavo.render("Hi", font="swapped") == punctavo.render("Hi", font=str(FIGLET / "standard.flf"))
    with concurrent.futures.ThreadPoolExecutor(1) as pool:  # a new thread adds them in the same order
        assert pool.submit(punctavo.render, "Hi", font="swapped").result() == punctavo.render("Hi", font="swapped")


# (name, add_font's arguments, the exception, a part of its message)
BAD = [
    ("no_font", (b"no font at all", "nothing"), punctavo.FontFileError, "the bytes given for 'nothing' hold no font"),
    ("empty", (b"", "empty"), punctavo.FontFileError, "hold no font"),
    ("broken_figlet", (b"flf2a$ 6 5 20 15 0\n", "broken"), punctavo.FontFileError, "font 'broken', line 1: "),
    ("missing_path", ("/no/such/font.flf",), FileNotFoundError, "/no/such/font.flf"),
    ("folder", (str(FIGLET),), IsADirectoryError, str(FIGLET)),
    ("bytes_without_name", (b"flf2a", None), TypeError, "add_font() needs name= for a font given as bytes"),
    ("name_not_str", (b"flf2a", 3), TypeError, "name must be a str, not int"),
    ("data_not_bytes", (3, "three"), TypeError, "add_font() needs a font file's bytes or path, not int"),
    ("empty_name", (b"flf2a", ""), ValueError, "a font's name must be a file name without '/', not ''"),
    ("name_with_slash", (b"flf2a", "a/b"), ValueError, "not 'a/b'"),
    ("parent_name", (b"flf2a", ".."), ValueError, "not '..'"),
]


@pytest.mark.parametrize("case, arguments, kind, message", BAD, ids=[b[0] for b in BAD])
def test_what_is_no_font_or_no_name_raises_the_usual_exception(case, arguments, kind, message):
    with pytest.raises(kind) as raised:
        punctavo.add_font(*arguments)
    assert message in str(raised.value)


def test_a_font_refused_is_not_added():
    with pytest.raises(ValueError):
        punctavo.add_font(b"no font at all", "refused")
    with pytest.raises(punctavo.FontNotFound):
        punctavo.render("Hi", font="refused")
