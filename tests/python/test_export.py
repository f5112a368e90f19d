"""export_font(): a face's characters as a font file, refused as the library refuses them.

Its files are punctavo-cli's, byte for byte: test_golden.py replays its export rows."""
import pytest

import punctavo

MONO = {"font": "DejaVu Sans Mono", "pixel_size": 12}

REFUSALS = [
    ("reversed_range", {"chars": "126-32"}, punctavo.OptionError, "chars: the range 126-32 runs backwards"),
    ("empty_list", {"chars": ","}, punctavo.OptionError, "chars names no characters (write a list such as 32-126,0xA9)"),
    ("no_code_point", {"chars": "A-Z"}, punctavo.OptionError, "chars: 'A' is no code point (write 65, 0x41 or U+0041)"),
    ("beyond_unicode", {"chars": "U+110000"}, punctavo.OptionError, "chars: U+110000 is no Unicode character"),
    ("missing_characters", {"chars": "65,0x4E00-0x4E02"}, punctavo.OptionError,
     "DejaVu Sans Mono lacks U+4E00, U+4E01, U+4E02 (allow_missing leaves them out)"),
    ("none_of_the_characters", {"chars": "0x4E00", "allow_missing": True}, punctavo.OptionError,
     "DejaVu Sans Mono has none of the characters of chars"),
    ("no_pixel_size", {"pixel_size": None}, punctavo.OptionError, "export_font needs pixel_size, 1 to 127 pixels"),
    ("pixel_size_beyond_the_range", {"pixel_size": 128}, punctavo.OptionError,
     "pixel_size needs 1 to 127 pixels with export_font, got 128"),
    ("name_of_bdf", {"export_font": "bdf", "name": "font"}, punctavo.OptionError, "export_font bdf does not take name"),
    ("name_no_identifier", {"name": "2fast"}, punctavo.OptionError, "name needs a C identifier"),
    ("figlet_font", {"font": "standard"}, punctavo.OptionError,
     "export_font draws outline fonts, and 'standard' is a FIGlet font"),
    ("beyond_gfx_offsets", {"font": "AR PL UMing CN", "pixel_size": 40, "chars": "0x4E00-0x4FFF"}, punctavo.OptionError,
     "the glyph of U+4FA0 starts 65592 bytes into the bitmap, past the 65535 a GFX font's offsets reach"),
    ("unknown_face", {"font": "Nonesuch"}, punctavo.FontNotFound, "unknown font face 'Nonesuch'"),
    ("unknown_layout", {"export_font": "ttf"}, punctavo.OptionError, "export_font"),
]


@pytest.mark.parametrize("given, kind, message", [case[1:] for case in REFUSALS], ids=[case[0] for case in REFUSALS])
def test_refuses_with_the_librarys_message(given, kind, message):
    with pytest.raises(kind) as raised:
        punctavo.export_font(**{**MONO, **given})
    assert message in str(raised.value)


def test_takes_only_the_options_the_export_reads():
    with pytest.raises(TypeError, match="unexpected keyword argument 'width'"):
        punctavo.export_font(width=20, **MONO)


def test_is_a_gfx_header_named_after_the_face_by_default():
    header = punctavo.export_font(chars="65", **MONO)
    assert "const GFXfont DejaVuSansMono12px PROGMEM" in header
