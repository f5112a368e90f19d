"""The module's faces, documentation, stubs and threads."""
import ast
import pathlib
import threading
import time

import punctavo

STUB = pathlib.Path(punctavo.__file__).with_name("__init__.pyi")


def test_fonts_lists_each_family_once_in_order():
    families = [face.family for face in punctavo.fonts()]
    assert "DejaVu Sans" in families
    assert families == sorted(families) and len(set(families)) == len(families)


def test_fonts_carry_localised_names():
    names = {name for face in punctavo.fonts() for name, language in face.names if language.startswith("zh")}
    assert names  # the Song face and the Zen Hei face have Chinese names


def _stub_keywords():
    """Each function's keywords in the stub, with their annotations: its own
    arguments and the fields of the TypedDict its **options unpack."""
    body = ast.parse(STUB.read_text()).body
    classes = {node.name: node for node in body if isinstance(node, ast.ClassDef)}

    def fields(name):
        if name not in classes:
            return []
        node = classes[name]
        inherited = [field for base in node.bases for field in fields(ast.unparse(base))]
        own = [(s.target.id, ast.unparse(s.annotation)) for s in node.body if isinstance(s, ast.AnnAssign)]
        return inherited + own

    keywords = {}
    for f in (node for node in body if isinstance(node, ast.FunctionDef)):
        own = [(a.arg, ast.unparse(a.annotation)) for a in f.args.args[1:]]
        unpacked = ast.unparse(f.args.kwarg.annotation).removeprefix("Unpack[")[:-1] if f.args.kwarg else ""
        keywords[f.name] = own + fields(unpacked)
    return keywords


def test_the_stubs_keywords_are_taken_and_documented():
    keywords = _stub_keywords()
    assert {name for name, _ in keywords["render"]} >= {"font", "size", "width", "pixels", "format", "crlf"}
    for function, named in keywords.items():
        call = getattr(punctavo, function)
        for keyword, annotation in named:
            assert keyword in call.__doc__, f"{function}'s doc does not explain {keyword}"
            if annotation.startswith("Optional["):
                call("Hi", **{keyword: None})  # None: the default


def test_the_stubs_and_the_type_marker_are_installed_beside_the_module():
    assert STUB.is_file() and STUB.with_name("py.typed").is_file()


def test_panel_defaults_to_the_windows_grid():
    rows = punctavo.panel("Hi").split("\r\n")
    assert rows[-1] == "" and len(rows) == 31
    assert {len(row) for row in rows[:-1]} == {100}


def test_drawing_lets_other_threads_run():
    text = "Dot matrix " * 400
    ticks = []
    stop = threading.Event()

    def tick():
        while not stop.is_set():
            ticks.append(time.perf_counter())

    ticker = threading.Thread(target=tick)
    ticker.start()
    try:
        start = time.perf_counter()
        punctavo.render(text, size=48, width=200)
        end = time.perf_counter()
    finally:
        stop.set()
        ticker.join()
    assert end - start > 0.05, "the text drew too fast to tell"
    middle = [t for t in ticks if start + (end - start) / 4 < t < end - (end - start) / 4]
    assert len(middle) > 100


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
