"""python3 -m punctavo TEXT... [--option VALUE ...]: the banner of TEXT (or of
standard input) on standard output; the options are the library's."""
import argparse
import sys

import punctavo

# Whether each format writes text, not bytes, and the format of format=None.
TEXT = {entry.name: entry.text for entry in punctavo.formats()}
DEFAULT_FORMAT = next(row["default"] for row in punctavo.keywords(punctavo.BANNER) if row["name"] == "format")


def parser() -> argparse.ArgumentParser:
    made = argparse.ArgumentParser(prog="python3 -m punctavo", description="Dot-matrix text art.")
    made.add_argument("text", nargs="*", help="the text to draw (default: standard input)")
    for row in punctavo.keywords(punctavo.BANNER):
        flag = "--" + row["name"].replace("_", "-")
        help_text = row["help"].replace("%", "%%")
        if row["type"] == "flag":
            made.add_argument(flag, action="store_true", default=None, help=help_text)
        elif row["type"] == "integer" or row["numbered"]:
            choices = [int(c) for c in row["choices"]] or None
            made.add_argument(flag, type=int, choices=choices, metavar=row["value_name"], help=help_text)
        else:
            made.add_argument(flag, metavar=row["value_name"], help=help_text)
    return made


def main(arguments=None) -> int:
    parsed = vars(parser().parse_args(arguments))
    words = parsed.pop("text")
    text = " ".join(words) if words else sys.stdin.read().removesuffix("\n")
    try:
        if TEXT.get(parsed["format"] or DEFAULT_FORMAT, True):  # a name of no format is the library's to refuse
            punctavo.write(text, sys.stdout, **parsed)
        else:
            sys.stdout.flush()
            punctavo.write(text, sys.stdout.buffer, **parsed)
    except punctavo.Error as error:
        print(f"punctavo: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
