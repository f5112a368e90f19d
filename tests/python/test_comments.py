"""Art in a comment is a comment: read back by each language's own reader (the C
compiler, Python's parser, an HTML parser), whatever the art's symbols, and
trimmed of trailing spaces."""
import ast
import html.parser
import shutil
import subprocess

import pytest

import punctavo

# Symbols that would end or break the comments, as ink and background.
SYMBOLS = [("*", "/"), ("/", "*"), ("-", ">"), ("<", "!-"), ('"', "\\"), ("\\", '"'), ("#", "\\"), ("█", " ")]
SYMBOL_IDS = ["star_slash", "slash_star", "dash_arrow", "html_opening", "quote_backslash", "backslash_quote",
              "hash_backslash", "blocks"]

CC = [shutil.which("cc") or "cc", "-std=c11", "-Wall", "-Wextra", "-pedantic", "-Werror"]


def commented(style, ink, background):
    return punctavo.render("Hi", comment=style, ink=ink, background=background, pixels="full")


@pytest.mark.parametrize("ink,background", SYMBOLS, ids=SYMBOL_IDS)
@pytest.mark.parametrize("style", ["c", "c-line", "framed"])
def test_c_compiles_the_banner_as_a_comment_and_nothing_else(tmp_path, style, ink, background):
    source = tmp_path / "banner.c"
    source.write_text(commented(style, ink, background) + "int main(void) { return 0; }\n")
    subprocess.run([*CC, "-c", "-o", str(tmp_path / "banner.o"), str(source)], check=True, timeout=120)
    preprocessed = subprocess.run([*CC, "-E", "-P", str(source)], capture_output=True, text=True, check=True,
                                  timeout=120).stdout
    assert preprocessed.split() == "int main(void) { return 0; }".split()


@pytest.mark.parametrize("ink,background", SYMBOLS, ids=SYMBOL_IDS)
@pytest.mark.parametrize("style", ["hash", "framed-hash"])
def test_python_reads_hash_comments_as_nothing(style, ink, background):
    assert ast.parse(commented(style, ink, background)).body == []


@pytest.mark.parametrize("ink,background", SYMBOLS, ids=SYMBOL_IDS)
def test_a_docstring_holds_the_lines_inside_it(ink, background):
    art = commented("docstring", ink, background)
    module = ast.parse(art)
    assert len(module.body) == 1
    assert ast.get_docstring(module, clean=False) == "\n" + "".join(art.splitlines(True)[1:-1])


class Parts(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.comments, self.data = [], []

    def handle_comment(self, data):
        self.comments.append(data)

    def handle_data(self, data):
        self.data.append(data)


@pytest.mark.parametrize("ink,background", SYMBOLS, ids=SYMBOL_IDS)
def test_html_reads_one_comment_and_no_text(ink, background):
    parts = Parts()
    parts.feed(commented("html", ink, background))
    parts.close()
    assert len(parts.comments) == 1
    assert "".join(parts.data).strip() == ""
    assert "--" not in parts.comments[0]


@pytest.mark.parametrize("style", [row for row in punctavo.option_table() if row["name"] == "comment"][0]["choices"])
def test_no_line_ends_in_a_space(style):
    art = punctavo.render("Hi you", comment=style, width=20)
    assert all(line == line.rstrip(" ") for line in art.split("\n"))
    assert art.endswith("\n")
